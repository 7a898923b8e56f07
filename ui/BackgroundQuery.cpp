#include "BackgroundQuery.h"

#include "ListHistory.h"
#include "ListSteps.h"
#include "ServiceList.h"
#include "WorkerThread.h"

#include <QProgressDialog>
#include <QWidget>

BackgroundQuery::BackgroundQuery(QWidget* window, const ServiceList& list, Work work,
                                 std::function<void()> take)
    : QObject(window),
      m_worker(std::make_unique<WorkerThread>([this, work = std::move(work)] { work(m_cancelled); })),
      m_take(std::move(take)), m_list(list), m_listChanges(list.changeCount())
{
}

BackgroundQuery::~BackgroundQuery()
{
    m_cancelled = true; // the window is going: its list must not be read any longer
    m_worker->wait();
}

void BackgroundQuery::run(QWidget* window, const ServiceList& list, const QString& label, Work work,
                          std::function<void()> take)
{
    auto* query = new BackgroundQuery(window, list, std::move(work), std::move(take));
    query->m_worker->start(query, [query] { query->finish(); });
    // Input meanwhile waits in the queue, and a modal box holds it off afterwards.
    if (query->m_worker->wait(waitMs)) {
        query->finish();
        return;
    }
    query->showProgress(label);
}

QProgressDialog* BackgroundQuery::progressBox(QWidget* window, const QString& label, const QString& name)
{
    auto* box = new QProgressDialog(label, tr("Cancel"), 0, 0, window);
    box->setObjectName(name);
    box->setWindowModality(Qt::WindowModal);
    box->setMinimumDuration(0);
    box->setAutoClose(false);
    box->setAutoReset(false);
    disconnect(box, &QProgressDialog::canceled, box, &QProgressDialog::cancel);
    return box;
}

void BackgroundQuery::pushMade(QWidget* window, ListHistory& history, const QString& label, MakeStep make)
{
    auto step = std::make_shared<std::unique_ptr<ListStep>>();
    run(
        window, history.list(), label,
        [step, make = std::move(make)](const std::atomic<bool>& cancelled) { step->reset(make(cancelled)); },
        [&history, step] {
            if (*step) history.push(step->release());
        });
}

void BackgroundQuery::showProgress(const QString& label)
{
    m_progress = progressBox(qobject_cast<QWidget*>(parent()), label, QStringLiteral("queryProgress"));
    connect(m_progress, &QProgressDialog::canceled, this, &BackgroundQuery::cancel);
    m_progress->show();
}

void BackgroundQuery::cancel()
{
    // The query looks at the flag often; until it has returned the box stays, so nothing can
    // change the list it reads.
    m_cancelled = true;
    m_worker->wait();
    finish();
}

void BackgroundQuery::finish()
{
    if (!m_take) return; // taken already: the worker's end arrives after a wait saw it
    const std::function<void()> take = std::exchange(m_take, {});
    if (m_progress) m_progress->deleteLater();
    deleteLater();
    if (!m_cancelled && m_list.changeCount() == m_listChanges) take();
}
