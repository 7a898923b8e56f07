#pragma once

#include "CheckSettings.h"
#include "LinkChecker.h"
#include "ProbeTarget.h"

#include <QObject>
#include <QTimer>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

class WorkerThread;

// A check on a thread of its own. The thread that owns the job collects what the check found a
// few times a second, so even a large list costs it a few short signals and never a wait.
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
    // Once finished: why the check stopped early for a fault on this machine's side, or empty.
    QString stopReason() const;

signals:
    void resultsReady(const CheckJob::Batch& batch);
    void progress(int done, int total);
    void finished(bool completed);

private:
    void collect();
    void end();

    std::vector<ProbeTarget> m_targets;
    LinkChecker m_checker;
    std::unique_ptr<WorkerThread> m_thread;
    QTimer m_collectTimer;
    int m_reportedDone = -1;
    mutable std::mutex m_mutex; // guards the four below, shared with the check's thread
    Batch m_batch;
    int m_done = 0;
    bool m_completed = false;
    QString m_stopReason;
};
