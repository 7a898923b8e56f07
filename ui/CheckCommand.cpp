/*
 * Drives one stream check from start to final question. start creates a job and a progress box;
 * the job's signals feed results into m_results, which the grid's delegate reads when it paints.
 * When the job ends, end drops it and waits for the window to be browsing before it shows the
 * report or the reason for stopping. m_job marks a running check and m_offerWaiting one whose
 * final box is still due, and either keeps a new check from starting.
 */
#include "CheckCommand.h"

#include "CheckDelegate.h"
#include "ListHistory.h"
#include "ListSteps.h"
#include "Prompts.h"
#include "ServiceList.h"
#include "ShownCount.h"
#include "WindowMode.h"

#include <QProgressDialog>
#include <QTableView>

CheckCommand::CheckCommand(Prompts& prompts, ListHistory& history, WindowMode& mode, QTableView* grid)
    : QObject(grid), m_prompts(prompts), m_history(history), m_mode(mode), m_list(history.list()),
      m_grid(grid)
{
    m_delegate = new CheckDelegate(m_results, m_list, grid);
    grid->setItemDelegate(m_delegate);
    connect(&m_list, &ServiceList::replaced, this, &CheckCommand::clearResults);
}

CheckCommand::~CheckCommand()
{
    // The job is also a child of this object, but QObject would delete it only after m_results and
    // the other members were gone.
    delete m_job; // waits for its thread
}

void CheckCommand::start()
{
    if (m_job || m_offerWaiting) return;
    m_results.clear();
    m_grid->viewport()->update();
    m_job = new CheckJob(distinctTargets(m_list.services()), CheckSettings{}, this);
    connect(m_job, &CheckJob::resultsReady, this, &CheckCommand::takeResults);
    connect(m_job, &CheckJob::progress, this, &CheckCommand::showProgress);
    connect(m_job, &CheckJob::finished, this, &CheckCommand::end);

    m_dialog = new QProgressDialog(m_grid->window());
    m_dialog->setWindowTitle(tr("Check streams"));
    m_dialog->setCancelButtonText(tr("Cancel"));
    m_dialog->setWindowModality(Qt::NonModal); // the grid stays usable meanwhile
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setMinimumDuration(0);
    connect(m_dialog, &QProgressDialog::canceled, this, &CheckCommand::cancel);
    showProgress(0, m_job->total());
    m_dialog->show();
    m_job->start();
}

void CheckCommand::cancel()
{
    if (m_job) m_job->cancel();
}

void CheckCommand::clearResults()
{
    // dropJob disconnects the job first, so end does not run for a check that is stopped here.
    dropJob();
    // The rows the offer was about are gone with the list they belonged to.
    if (std::exchange(m_offerWaiting, false)) emit finished();
    m_results.clear();
    m_grid->viewport()->update();
}

void CheckCommand::takeResults(const CheckJob::Batch& batch)
{
    // target is an index into the job's own target list, so results can be recorded only while
    // m_job is set.
    for (const auto& [target, result] : batch)
        m_results.record(m_job->targets()[size_t(target)], result);
    m_grid->viewport()->update();
}

void CheckCommand::showProgress(int done, int total)
{
    if (!m_dialog) return;
    // A maximum of 0 would turn the bar into a busy indicator, so an empty list gets 0 of 1.
    m_dialog->setMaximum(std::max(1, total));
    m_dialog->setValue(done);
    m_dialog->setLabelText(tr("Checked %1 of %2").arg(done).arg(ShownCount::links(total)));
}

void CheckCommand::end(bool completed)
{
    // Must be read before dropJob, which sets m_job to null.
    const QString stopReason = m_job->stopReason();
    dropJob();
    if (!completed) {
        emit finished();
        return;
    }
    m_offerWaiting = true;
    m_mode.whenBrowsing(this, [this, stopReason] {
        // clearResults may have withdrawn the offer during the wait and already emitted finished;
        // the cleared flag then makes this call do nothing.
        if (!std::exchange(m_offerWaiting, false)) return;
        // Verdicts from a check that could not reach the network are none to delete by.
        if (stopReason.isEmpty())
            askAboutDead();
        else
            m_prompts.error(stopReason);
        emit finished();
    });
}

void CheckCommand::dropJob()
{
    if (m_job) {
        // Disconnecting before cancel keeps a late result or end signal from reaching this object
        // once m_job is null.
        m_job->disconnect(this);
        m_job->cancel();
        m_job->deleteLater(); // not in the middle of its own signal
        m_job = nullptr;
    }
    if (m_dialog) {
        m_dialog->disconnect(this);
        m_dialog->hide();
        m_dialog->deleteLater();
        m_dialog = nullptr;
    }
}

void CheckCommand::askAboutDead()
{
    const StatusCounts c = m_results.streamCounts(m_list);
    // The first number is the sum of the four others: 7 alive, 2 dead, 1 blocked and 0 unchecked
    // make 10 checked.
    const QString report = tr("Streams checked : %1\r\nAlive     : %2\r\nDead      : %3\r\n"
                              "Blocked   : %4\r\nUnchecked : %5")
                               .arg(c.alive + c.dead + c.blocked + c.unchecked)
                               .arg(c.alive)
                               .arg(c.dead)
                               .arg(c.blocked)
                               .arg(c.unchecked);
    if (c.dead == 0) {
        m_prompts.information(report);
        return;
    }
    if (!m_prompts.confirm(
            report + tr("\r\n\r\nDelete the %1 whose stream is dead ?").arg(ShownCount::services(c.dead))))
        return;
    m_history.push(RowsStep::removal(m_history, tr("Delete dead streams"), m_results.deadRows(m_list)));
    m_list.setSelectedRow(0);
}
