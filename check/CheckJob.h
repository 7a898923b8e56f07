#pragma once

#include "CheckSettings.h"
#include "LinkChecker.h"
#include "ProbeTarget.h"

#include <QObject>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

// A check on a thread of its own. It reports to the thread that owns the job in batches a few
// times a second, so even a large list costs that thread a few short signals and never a wait.
class CheckJob : public QObject
{
    Q_OBJECT
public:
    using Batch = std::vector<std::pair<int, ProbeResult>>; // target index, result

    explicit CheckJob(std::vector<ProbeTarget> targets, const CheckSettings& settings = {},
                      QObject* parent = nullptr);
    ~CheckJob() override; // cancels the check and waits for its thread

    const std::vector<ProbeTarget>& targets() const { return m_targets; }
    int total() const { return int(m_targets.size()); }

    void start();
    // The check stops soon; finished(false) follows unless every target was already decided.
    void cancel();

signals:
    void resultsReady(const CheckJob::Batch& batch);
    void progress(int done, int total);
    void finished(bool completed);

private:
    // On the check's thread.
    void take(int target, const ProbeResult& result);
    void post(std::optional<bool> completed);

    std::vector<ProbeTarget> m_targets;
    LinkChecker m_checker;
    std::thread m_thread;
    std::mutex m_mutex; // guards the three below
    Batch m_batch;
    int m_done = 0;
    std::chrono::steady_clock::time_point m_lastPost;
};
