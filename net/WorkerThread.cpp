#include "WorkerThread.h"

#include <QDeadlineTimer>
#include <QThread>

WorkerThread::WorkerThread(std::function<void()> work) : m_thread(QThread::create(std::move(work))) {}

WorkerThread::~WorkerThread()
{
    wait();
}

void WorkerThread::start(QObject* context, std::function<void()> done)
{
    // QThread::finished comes from the worker; the context object makes the call queued.
    QObject::connect(m_thread.get(), &QThread::finished, context, std::move(done));
    m_thread->start();
}

bool WorkerThread::isRunning() const
{
    return m_thread->isRunning();
}

void WorkerThread::wait()
{
    m_thread->wait();
}

bool WorkerThread::wait(int ms)
{
    return m_thread->wait(QDeadlineTimer(ms));
}
