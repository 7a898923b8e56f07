#include "WorkerThread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QThread>
#include <QTimer>

namespace {

// The abandoned threads, as its children until each has ended. It looks for ended ones now and
// then rather than being told by them: an abandoned thread posts nothing to the thread that
// abandoned it. Whatever still runs when the application object goes is waited for then, so
// no thread outlives the program's objects.
class Abandoned : public QObject
{
public:
    explicit Abandoned(QObject* parent) : QObject(parent)
    {
        m_sweep.setInterval(100);
        QObject::connect(&m_sweep, &QTimer::timeout, this, &Abandoned::sweep);
    }
    ~Abandoned() override
    {
        for (QThread* thread : threads())
            thread->wait();
    }

    void take(QThread* thread)
    {
        thread->setParent(this);
        m_sweep.start();
    }

    // The application object's one, made when first needed; null without one.
    static Abandoned* instance()
    {
        static QPointer<Abandoned> keeper;
        if (!keeper && QCoreApplication::instance()) keeper = new Abandoned(QCoreApplication::instance());
        return keeper;
    }

private:
    QList<QThread*> threads() const { return findChildren<QThread*>(Qt::FindDirectChildrenOnly); }

    void sweep()
    {
        for (QThread* thread : threads())
            if (thread->wait(0)) delete thread;
        if (threads().isEmpty()) m_sweep.stop();
    }

    QTimer m_sweep;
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
    *worker->m_current = false; // for an end already on its way to the owner
    Abandoned* keeper = Abandoned::instance();
    if (!keeper) return; // no event loop to release it later: the destructor waits
    QThread* thread = worker->m_thread.release();
    QObject::disconnect(thread, &QThread::finished, nullptr, nullptr);
    keeper->take(thread);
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
