/*
 * Runs the wait window through its life with ShowWaitMsg, checking its place and size, its closing
 * and its reuse. Each test passes in a Global and a widget: while WaitBusy is set the window stays
 * up, the widget is disabled and the wait cursor shows. Form_WaitMsg() gives the one current
 * window, or null once it has gone. As that window is shared, each test ends its wait before
 * returning, so the next one starts without it.
 */
#include "Global.h"
#include "HeaderPanel.h"
#include "Unit_waitmsg.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class WaitMsgTest : public QObject
{
    Q_OBJECT

    // Ends a wait the way the caller does and lets the window go.
    static void finish(Global& g)
    {
        // Clearing the flag closes nothing by itself; the window's timer has to see it, so the
        // event loop must run here.
        g.WaitBusy = false;
        QTRY_VERIFY_WITH_TIMEOUT(!Form_WaitMsg(), 10000);
    }

private slots:
    void sizedByTheMessageAndCentredOnTheArea_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("short") << "Wait";
        QTest::newRow("download") << " Loading list from remote server .....";
        QTest::newRow("long") << "A much longer message than the download's own, to widen the window";
    }
    void sizedByTheMessageAndCentredOnTheArea()
    {
        QFETCH(QString, message);
        Global g;
        QWidget control;
        // The area is given as top, left, height, width.
        ShowWaitMsg(g, 50, 100, 507, 729, "Kivora", message, &control);
        TForm_WaitMsg* w = Form_WaitMsg();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->nxLa_message->text(), message);
        QCOMPARE(w->NxHP_Main->caption(), QStringLiteral("Kivora"));
        QCOMPARE(w->width(), w->nxLa_message->width() + 100);
        QCOMPARE(w->height(), 85);
        // Each half is cut to a whole number by itself: a window 301 wide gives 100 + 364 - 150 =
        // 314.
        QCOMPARE(w->x(), 100 + 729 / 2 - w->width() / 2);
        QCOMPARE(w->y(), 261); // 50 + 253 - 42
        QCOMPARE(w->nxLa_message->pos(), QPoint(86, 38));
        QCOMPARE(w->Image1->geometry(), QRect(6, 26, 53, 53));
        QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(w->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(!control.isEnabled());
        QVERIFY(g.WaitBusy);
        QCOMPARE(g.WaitLockedControl.data(), &control);
        // Qt returns null when no override cursor is set, so this comes before reading the shape.
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        finish(g);
    }

    void aLongerMessageMakesAWiderWindow()
    {
        Global g;
        QWidget control;
        ShowWaitMsg(g, 0, 0, 500, 700, "Kivora", "Short", &control);
        const int narrow = Form_WaitMsg()->width();
        ShowWaitMsg(g, 0, 0, 500, 700, "Kivora", "Short, and then a good deal longer", &control);
        QVERIFY(Form_WaitMsg()->width() > narrow);
        QCOMPARE(Form_WaitMsg()->height(), 85);
        finish(g);
    }

    void staysWhileBusyAndGoesAtTheNextTickAfter()
    {
        Global g;
        QWidget control;
        ShowWaitMsg(g, 0, 0, 500, 700, "Kivora", "Wait", &control);
        // Turns null when the window is deleted, so its end can be seen without touching a dead
        // object.
        QPointer<TForm_WaitMsg> w = Form_WaitMsg();
        QCOMPARE(w->Timer1->interval(), 100);
        QVERIFY(w->Timer1->isActive());
        // Several ticks pass while the flag is set; the window stays.
        QSignalSpy ticks(w->Timer1, &QTimer::timeout);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 3, 10000);
        QVERIFY(w);
        QVERIFY(!control.isEnabled());

        g.WaitBusy = false;
        // No event loop has run since the flag was cleared.
        QVERIFY(w); // only a tick closes it
        QTRY_VERIFY_WITH_TIMEOUT(!w, 10000);
        QVERIFY(!Form_WaitMsg());
        QVERIFY(control.isEnabled());
        QVERIFY(!QApplication::overrideCursor());
    }

    void aSecondShowReusesTheWindowAndRemembersOnlyTheNewControl()
    {
        Global g;
        QWidget first;
        QWidget second;
        ShowWaitMsg(g, 0, 0, 500, 700, "One", "First", &first);
        TForm_WaitMsg* w = Form_WaitMsg();
        ShowWaitMsg(g, 100, 100, 500, 700, "Two", "Second", &second);
        QCOMPARE(Form_WaitMsg(), w);
        QCOMPARE(w->NxHP_Main->caption(), QStringLiteral("Two"));
        QCOMPARE(g.WaitLockedControl.data(), &second);
        finish(g);
        QVERIFY(second.isEnabled());
        // The second show replaced the remembered control, so the first stays disabled after the
        // wait.
        QVERIFY(!first.isEnabled());
        // Shown twice, yet one wait: the hourglass is gone with the window.
        QVERIFY(!QApplication::overrideCursor());
    }
};

QTEST_MAIN(WaitMsgTest)
#include "WaitMsgTest.moc"
