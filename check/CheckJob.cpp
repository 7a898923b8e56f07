#include "CheckJob.h"

namespace {
constexpr std::chrono::milliseconds kPostInterval{100};
}

CheckJob::CheckJob(std::vector<ProbeTarget> targets, const CheckSettings& settings, QObject* parent)
    : QObject(parent), m_targets(std::move(targets)), m_checker(settings)
{
}

CheckJob::~CheckJob()
{
    m_checker.cancel();
    if (m_thread.joinable()) m_thread.join();
}

void CheckJob::start()
{
    if (m_thread.joinable()) return;
    m_lastPost = std::chrono::steady_clock::now();
    m_thread = std::thread([this] {
        const bool completed =
            m_checker.run(m_targets, [this](int target, const ProbeResult& result) { take(target, result); });
        const std::lock_guard lock(m_mutex);
        post(completed);
    });
}

void CheckJob::cancel()
{
    m_checker.cancel();
}

void CheckJob::take(int target, const ProbeResult& result)
{
    const std::lock_guard lock(m_mutex);
    m_batch.emplace_back(target, result);
    ++m_done;
    if (std::chrono::steady_clock::now() - m_lastPost >= kPostInterval) post(std::nullopt);
}

void CheckJob::post(std::optional<bool> completed)
{
    Batch batch;
    batch.swap(m_batch);
    m_lastPost = std::chrono::steady_clock::now();
    // Runs on the owner's thread; dropped unrun if the job is gone by then.
    QMetaObject::invokeMethod(
        this,
        [this, batch = std::move(batch), done = m_done, completed] {
            if (!batch.empty()) emit resultsReady(batch);
            emit progress(done, total());
            if (completed) emit finished(*completed);
        },
        Qt::QueuedConnection);
}
