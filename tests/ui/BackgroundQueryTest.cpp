/*
 * Checks how BackgroundQuery::run treats a query that is quick, slow, cancelled or overtaken by
 * the closing of its window. The slow queries wait on atomic flags, so it is the test and not the
 * clock that decides when they end. What counts is whether the last callback, which takes the
 * answer, runs, and that a cancelled query has ended before the test goes on.
 */
#include "BackgroundQuery.h"
#include "ListEdit.h"
#include "ServiceList.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <thread>

namespace {

// Holds the query's thread until flag is set, far past the window's wait.
void holdUntil(const std::atomic<bool>& flag)
{
    while (!flag)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Null when there is no box, which is how the tests tell that it is gone.
QProgressDialog* progressOf(QWidget& window)
{
    return window.findChild<QProgressDialog*>(QStringLiteral("queryProgress"));
}

} // namespace

class BackgroundQueryTest : public QObject
{
    Q_OBJECT

private slots:
    void aQuickQueryIsTakenBeforeRunReturnsWithoutABox()
    {
        QWidget window;
        window.show();
        ServiceList list;
        int answer = 0;
        bool taken = false;
        // taken becomes true just when the answer is already 42, so this also checks that the
        // query ran before the callback.
        BackgroundQuery::run(
            &window, list, QStringLiteral("Working"), [&answer](const std::atomic<bool>&) { answer = 42; },
            [&] { taken = answer == 42; });
        QVERIFY(taken);
        QVERIFY(!progressOf(window));
    }

    void aLongQueryLeavesTheWindowWithAModalBoxThenIsTaken_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::newRow("the list as it was") << false;
        // The answer would be about services that are no longer there.
        QTest::newRow("the list changed meanwhile") << true;
    }
    void aLongQueryLeavesTheWindowWithAModalBoxThenIsTaken()
    {
        QFETCH(bool, changed);
        QWidget window;
        window.show();
        ServiceList list;
        // Atomic, as the test sets it while the query's thread reads it.
        std::atomic<bool> release = false;
        bool taken = false;
        BackgroundQuery::run(
            &window, list, QStringLiteral("Working"),
            [&release](const std::atomic<bool>&) { holdUntil(release); }, [&taken] { taken = true; });
        QProgressDialog* box = progressOf(window);
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        QCOMPARE(box->labelText(), QStringLiteral("Working"));
        QVERIFY(!taken);
        // The list changes after the query has started and before it ends, so its answer must be
        // dropped.
        if (changed) ListEdit(list).append(Service{"New", "http://new", {}, false});
        release = true;
        QTRY_VERIFY(!progressOf(window));
        // Gives a callback that is still queued the chance to run before taken is checked.
        QCoreApplication::processEvents();
        QCOMPARE(taken, !changed);
    }

    void cancelEndsTheQueryAndNothingIsTaken()
    {
        QWidget window;
        window.show();
        ServiceList list;
        std::atomic<bool> sawCancel = false;
        bool taken = false;
        BackgroundQuery::run(
            &window, list, QStringLiteral("Working"),
            [&sawCancel](const std::atomic<bool>& cancelled) {
                // Waits on the flag that run hands to the query, so nothing but a cancel can end
                // it.
                holdUntil(cancelled);
                sawCancel = true;
            },
            [&taken] { taken = true; });
        QProgressDialog* box = progressOf(window);
        QVERIFY(box);
        auto* cancel = box->findChild<QPushButton*>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        QTest::mouseClick(cancel, Qt::LeftButton);
        // The query has returned by the time the box lets the window go.
        QVERIFY(sawCancel);
        QTRY_VERIFY(!progressOf(window));
        QCoreApplication::processEvents();
        QVERIFY(!taken);
    }

    void aWindowClosedMeanwhileEndsTheQueryFirst()
    {
        // Held by pointer so that the window can be destroyed in the middle of the test.
        auto window = std::make_unique<QWidget>();
        window->show();
        ServiceList list;
        std::atomic<bool> sawCancel = false;
        BackgroundQuery::run(
            window.get(), list, QStringLiteral("Working"),
            [&sawCancel](const std::atomic<bool>& cancelled) {
                holdUntil(cancelled);
                sawCancel = true;
            },
            [] { QFAIL("a query of a closed window was taken"); });
        // Destroying the window has to cancel the query and wait for it: the flag is checked at
        // once afterwards, and the query's thread writes to a local variable of this test.
        window.reset();
        QVERIFY(sawCancel);
    }
};

QTEST_MAIN(BackgroundQueryTest)
#include "BackgroundQueryTest.moc"
