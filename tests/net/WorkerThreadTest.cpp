#include "WorkerThread.h"

#include <QObject>
#include <QSemaphore>
#include <QTest>
#include <atomic>
#include <memory>

namespace {

// What the work holds; the test keeps it too, to see whether the work has let it go.
struct Gate
{
    QSemaphore mayEnd;
    QSemaphore ended;
};

} // namespace

class WorkerThreadTest : public QObject
{
    Q_OBJECT

private slots:
    void finishedWorkIsReportedOnTheOwnersThread()
    {
        QObject context;
        int value = 0;
        bool done = false;
        WorkerThread worker([&value] { value = 42; });
        worker.start(&context, [&] { done = QThread::currentThread() == context.thread(); });
        QTRY_VERIFY(done);
        worker.wait();
        QCOMPARE(value, 42);
    }

    // An abandoned worker is not waited for: the owner goes on while the work still runs, and
    // goes away before it ends. The work keeps what it holds until it returns, then lets it
    // go; its end is reported to no one.
    void abandonedWorkEndsOnItsOwnAndIsNeverReported()
    {
        auto gate = std::make_shared<Gate>();
        std::weak_ptr<Gate> held = gate;
        std::atomic<int> reported = 0;
        {
            auto context = std::make_unique<QObject>();
            auto worker = std::make_unique<WorkerThread>([gate] {
                gate->mayEnd.tryAcquire(1, 30000);
                gate->ended.release();
            });
            worker->start(context.get(), [&reported] { ++reported; });
            WorkerThread::abandon(std::move(worker));
            // Nothing waited: the work is still blocked, and its owner goes now.
            QCOMPARE(gate->ended.available(), 0);
        }
        const std::shared_ptr<Gate> keep = gate;
        gate.reset();
        keep->mayEnd.release();
        QVERIFY(keep->ended.tryAcquire(1, 30000));
        QTRY_COMPARE(held.use_count(), 1); // only ours is left: the work has let go of it
        QCoreApplication::processEvents();
        QCOMPARE(reported.load(), 0);
    }

    // Abandoned after its end was already on its way to the owner: still not reported.
    void workThatEndedBeforeItWasAbandonedIsNotReportedEither()
    {
        QObject context;
        int reported = 0;
        auto worker = std::make_unique<WorkerThread>([] {});
        worker->start(&context, [&reported] { ++reported; });
        worker->wait();
        WorkerThread::abandon(std::move(worker));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(reported, 0);
    }
};

QTEST_GUILESS_MAIN(WorkerThreadTest)
#include "WorkerThreadTest.moc"
