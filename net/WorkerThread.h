#pragma once

#include <functional>
#include <memory>

class QObject;
class QThread;

// One piece of blocking work on a thread of its own, which ends when the work returns. The
// network code runs everything that may wait this way, so nothing outlives its owner.
class WorkerThread
{
public:
    explicit WorkerThread(std::function<void()> work);
    // Waits for the work to return: the owner first makes it end (cancel, deadline).
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Starts the work; done then runs on context's thread by a queued call, unless context has
    // gone by then.
    void start(QObject* context, std::function<void()> done);
    bool isRunning() const;
    void wait();
    // Waits at most ms; true when the work has returned.
    bool wait(int ms);

private:
    std::unique_ptr<QThread> m_thread;
};
