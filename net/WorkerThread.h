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
    // gone or the worker was abandoned by then.
    void start(QObject* context, std::function<void()> done);
    // Leaves the work to end on its own, for an owner that must not wait for it: done never
    // runs, and the thread and the work (with what it holds) are released once it has
    // returned. Work still running when the application object goes is waited for then. The
    // owner tells the work to end first. Call it on the thread that made the worker.
    static void abandon(std::unique_ptr<WorkerThread> worker);
    bool isRunning() const;
    void wait();
    // Waits at most ms; true when the work has returned.
    bool wait(int ms);

private:
    std::unique_ptr<QThread> m_thread;
    std::shared_ptr<bool> m_current = std::make_shared<bool>(true); // false once abandoned
};
