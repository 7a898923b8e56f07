#include "WorkerThread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QThread>

namespace {

// The abandoned threads, as its children until each is released: whatever still runs when the
// application object goes is waited for then, so no thread outlives the program's objects.
class Abandoned : public QObject
{
public:
    using QObject::QObject;
    ~Abandoned() override
    {
        for (QThread* thread : findChildren<QThread*>(Qt::FindDirectChildrenOnly))
            thread->wait();
    }

    // The application object's one, made when first needed; null without one.
    static Abandoned* instance()
    {
        static QPointer<Abandoned> keeper;
        if (!keeper && QCoreApplication::instance()) keeper = new Abandoned(QCoreApplication::instance());
        return keeper;
    }
};

} // namespace

WorkerThread::WorkerThread(std::function<void()> work) : m_thread(QThread::create(std::move(work))) {}

WorkerThread::~WorkerThread()
{
    if (m_thread) m_thread->wait(); // none once abandoned
}

void WorkerThread::start(QObject* context, std::function<void()> done)
{
    // QThread::finished comes from the worker; the context object makes the call queued.
    QObject::connect(m_thread.get(), &QThread::finished, context,
                     [current = m_current, done = std::move(done)] {
                         if (*current) done();
                     });
    m_thread->start();
}

void WorkerThread::abandon(std::unique_ptr<WorkerThread> worker)
{
    *worker->m_current = false;
    Abandoned* keeper = Abandoned::instance();
    if (!keeper) return; // no event loop to release it later: the destructor waits
    QThread* thread = worker->m_thread.release();
    thread->setParent(keeper);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // A thread that has ended already sends no more finished; deleting twice later is safe.
    if (thread->isFinished()) thread->deleteLater();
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
