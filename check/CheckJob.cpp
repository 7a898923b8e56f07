/*
 * Runs a link check on a worker thread and relays its findings to the owner's thread. The worker
 * appends results to a batch under the mutex; a timer swaps that batch out and emits it as
 * signals. When the worker ends, a last collection runs before finished is emitted, so no result
 * arrives after it.
 */
#include "CheckJob.h"

#include "WorkerThread.h"

namespace {
constexpr int kCollectIntervalMs = 100;
}

CheckJob::CheckJob(std::vector<ProbeTarget> targets, const CheckSettings& settings, QObject* parent)
    : QObject(parent), m_targets(std::move(targets)), m_checker(settings)
{
    m_collectTimer.setInterval(kCollectIntervalMs);
    connect(&m_collectTimer, &QTimer::timeout, this, &CheckJob::collect);
}

CheckJob::~CheckJob()
{
    // Cancelling first keeps the wait below short; otherwise it would last until the check ended
    // by itself.
    m_checker.cancel();
    m_thread.reset(); // waits for it
}

void CheckJob::start()
{
    // The thread is kept after it ends, so a job runs once and later calls do nothing.
    if (m_thread) return;
    m_collectTimer.start();
    m_thread = std::make_unique<WorkerThread>([this] {
        const bool completed = m_checker.run(m_targets, [this](int target, const ProbeResult& result) {
            const std::lock_guard lock(m_mutex);
            m_batch.emplace_back(target, result);
            ++m_done;
        });
        const std::lock_guard lock(m_mutex);
        m_completed = completed;
        m_stopReason = m_checker.stopReason();
    });
    // Runs on the owner's thread; dropped unrun if the job is gone by then.
    m_thread->start(this, [this] { end(); });
}

void CheckJob::cancel()
{
    m_checker.cancel();
}

QString CheckJob::stopReason() const
{
    const std::lock_guard lock(m_mutex);
    return m_stopReason;
}

void CheckJob::collect()
{
    Batch batch;
    int done = 0;
    {
        const std::lock_guard lock(m_mutex);
        batch.swap(m_batch);
        done = m_done;
    }
    // Emitted with the mutex released: a slot that calls stopReason() would otherwise deadlock,
    // and the worker would wait on slow slots.
    if (!batch.empty()) emit resultsReady(batch);
    if (done != m_reportedDone) {
        m_reportedDone = done;
        emit progress(done, total());
    }
}

void CheckJob::end()
{
    m_collectTimer.stop();
    collect();
    bool completed = false;
    {
        const std::lock_guard lock(m_mutex);
        completed = m_completed;
    }
    emit finished(completed);
}
