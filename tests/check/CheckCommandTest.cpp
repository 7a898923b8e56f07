/*
 * Starts the stream check from the main window as a user would, against servers on the loopback
 * interface, and looks at what it changes. A test fills the document, triggers the action and
 * waits for the finished signal; then it compares the recorded boxes, the services left in the
 * list and the colours and tooltips that the check's delegate gives for the cells. Probes run
 * while the window's event loop turns, so a test must keep events flowing until the signal comes.
 * Results belong to the list as it was checked, and reading it again or clearing them also stops a
 * running check.
 */
#include "CheckCommand.h"
#include "CheckDelegate.h"
#include "Global.h"
#include "HostileServer.h"
#include "IsolatedNetwork.h"
#include "ListBuilders.h"
#include "ListDocument.h"
#include "ListFormat.h"
#include "LoopbackHttpServer.h"
#include "RecordingPrompts.h"
#include "ServiceList.h"
#include "TestEnvironment.h"
#include "Unit_Main.h"
#include "VeltaFile.h"

#include <QAction>
#include <QBrush>
#include <QBuffer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <memory>

namespace {

// An upper limit and not a delay: a wait ends as soon as its signal or condition comes.
constexpr int kCheckBoundMs = 60000; // generous: the machine may be busy

// Red stands for dead, amber for blocked and grey for unchecked. An alive stream gets no
// background at all.
const QColor kRed(255, 196, 196), kAmber(255, 222, 150), kGrey(216, 216, 216);

// The main window with a list of services, as the user sees it.
struct Window
{
    // The services go into the document only after the window is complete, and the check is looked
    // up among the window's children. That is why check starts as null and is set here.
    explicit Window(std::initializer_list<Service> services)
    {
        readServices(w.document(), services);
        check = w.findChild<CheckCommand*>();
    }
    ServiceList& list() { return w.services(); }
    // Asks the delegate directly, without painting. An invalid QVariant means that the check has
    // nothing to say about the cell.
    QVariant cell(int row, int column, int role) const
    {
        return check->delegate()->checkData(w.grid()->model()->index(row, column), role);
    }
    // Returns false if the check doesn't finish within the bound. The tests read the boxes and the
    // list right after this, so the question about deletion must be asked and acted on before
    // finished is emitted.
    bool runCheck()
    {
        // The spy must exist before the action is triggered. wait() counts only signals that
        // arrive while it runs, so finished has to come from the event loop and not from inside
        // trigger().
        QSignalSpy finished(check, &CheckCommand::finished);
        w.action("actCheckStreams")->trigger();
        return finished.wait(kCheckBoundMs);
    }

    Global g;
    RecordingPrompts prompts;
    // Built from g and prompts, so it must stay declared below them: members are constructed in
    // order and destroyed in reverse.
    TForm_Main w{g, prompts, {}};
    CheckCommand* check = nullptr;
};

// The text of the box for the given counts. The first line is their sum: report(2, 1, 1, 2) starts
// with "Streams checked : 6". Lines end in CR LF, and the comparison is exact.
QString report(int alive, int dead, int blocked, int unchecked)
{
    return QStringLiteral(
               "Streams checked : %1\r\nAlive     : %2\r\nDead      : %3\r\nBlocked   : %4\r\nUnchecked : %5")
        .arg(alive + dead + blocked + unchecked)
        .arg(alive)
        .arg(dead)
        .arg(blocked)
        .arg(unchecked);
}

} // namespace

class CheckCommandTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<LoopbackHttpServer> server;

    QString url(const QString& path) const { return server->url(path); }
    // A URL on a port that accepts a probe but never answers it, which keeps a check running. The
    // number makes each URL different, so that every service needs a probe of its own.
    QString silent(int n) const
    {
        return QStringLiteral("http://127.0.0.1:%1/live/%2").arg(server->silentPort()).arg(n);
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        server = std::make_unique<LoopbackHttpServer>();
    }
    // Runs after each test and each data row, also when one failed or was skipped. The server goes
    // first, in the reverse order of init().
    void cleanup()
    {
        server.reset();
        env.reset();
    }

    void ctrlKStartsItAndTheGridsContextMenuOffersIt()
    {
        Window win({{"One", url("/live/1"), "", false}});
        QCOMPARE(win.w.action("actCheckStreams")->text(), QStringLiteral("Check streams"));
        QCOMPARE(win.w.action("actCheckStreams")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
        QCOMPARE(win.w.grid()->contextMenuPolicy(), Qt::ActionsContextMenu);
        // With the ActionsContextMenu policy, Qt builds the menu from the widget's own actions, so
        // both the policy and the action in the grid are needed.
        QVERIFY(win.w.grid()->actions().contains(win.w.action("actCheckStreams")));

        win.w.show();
        // A shortcut fires only in an active window, so the key must not be sent earlier.
        QVERIFY(QTest::qWaitForWindowActive(&win.w));
        QSignalSpy finished(win.check, &CheckCommand::finished);
        QTest::keyClick(win.w.grid(), Qt::Key_K, Qt::ControlModifier);
        QVERIFY(finished.wait(kCheckBoundMs));
        // With nothing dead there is nothing to ask, and the report comes as plain information
        // instead of a question.
        QCOMPARE(win.prompts.boxes, (QList<RecordingPrompts::Box>{{"information", report(1, 0, 0, 0)}}));
    }

    void resultsColourTheRowsAndTheTooltipsGiveTheReasons()
    {
        Window win({
            {"Live", url("/live/1"), url("/picon/png"), false},
            {"Gone", url("/status/404"), "", false},
            {"Locked", url("/status/403"), "", false},
            {"Radio", "rtmp://127.0.0.1/radio", "", false},
            {"No logo", url("/live/2"), url("/picon/html"), false},
            {"Busy", url("/status/503"), "", false},
        });
        // Answers no to the deletion, so the list must come out equal to the copy taken below and
        // remain unmodified.
        win.prompts.confirmAnswers = {false};
        const std::vector<Service> before = win.list().services();
        QVERIFY(win.runCheck());

        // Live and No logo are alive, Gone is dead, Locked is blocked, and Radio and Busy are
        // unchecked: 2, 1, 1 and 2. The dead picon of No logo counts nowhere in the report, and
        // the 503 is not held against the stream.
        QCOMPARE(
            win.prompts.boxes,
            (QList<RecordingPrompts::Box>{
                {"confirm", report(2, 1, 1, 2) + "\r\n\r\nDelete the 1 service whose stream is dead ?"}}));
        QVERIFY(win.list().services() == before);
        QVERIFY(!win.w.document().ListModified());

        struct Expected
        {
            int row;
            int column;
            QVariant background;
            QString tooltip;
        };
        // The stream's state colours the cells of its row, whichever column is asked. A dead picon
        // reddens the picon cell alone, as row 4 shows: its Name cell has no background, yet both
        // cells carry the same tooltip.
        const Expected cells[] = {
            {0, ServiceList::ColName, {}, "Stream: alive\nPicon: alive"},
            {1, ServiceList::ColName, QBrush(kRed), "Stream: dead, HTTP 404"},
            {1, ServiceList::ColAdult, QBrush(kRed), "Stream: dead, HTTP 404"},
            {2, ServiceList::ColIptv, QBrush(kAmber), "Stream: blocked, HTTP 403"},
            {3, ServiceList::ColNo, QBrush(kGrey), "Stream: unchecked, rtmp is not checked"},
            {4, ServiceList::ColName, {}, "Stream: alive\nPicon: dead, not a picture"},
            {4, ServiceList::ColPicon, QBrush(kRed), "Stream: alive\nPicon: dead, not a picture"},
            {5, ServiceList::ColName, QBrush(kGrey), "Stream: unchecked, server error: HTTP 503"},
        };
        for (const Expected& e : cells) {
            const QByteArray where = QByteArray::number(e.row) + ',' + QByteArray::number(e.column);
            QVERIFY2(win.cell(e.row, e.column, Qt::BackgroundRole) == e.background, where);
            QVERIFY2(win.cell(e.row, e.column, Qt::ToolTipRole).toString() == e.tooltip, where);
        }

        // What the grid paints: the empty right part of the Name cells.
        win.w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&win.w));
        QTableView* grid = win.w.grid();
        const QImage shot = grid->viewport()->grab().toImage();
        // 180 pixels into the Name column lies to the right of these short names, so the sampled
        // pixel is background and not text.
        const int x = grid->columnViewportPosition(ServiceList::ColName) + 180;
        auto colourOfRow = [&](int row) { return shot.pixelColor(x, grid->rowViewportPosition(row) + 7); };
        QCOMPARE(colourOfRow(1), kRed);
        QCOMPARE(colourOfRow(2), kAmber);
        QCOMPARE(colourOfRow(3), kGrey);
        QCOMPARE(colourOfRow(4), grid->palette().color(QPalette::Base)); // alive, and not selected
        QCOMPARE(colourOfRow(5), kGrey);
    }

    // The window's own thread and the check's in a namespace without a network: the rows stay
    // unchecked, one box says why, and nothing is offered for deletion.
    void aCheckWithoutANetworkEndsWithAnErrorAndOffersNoDelete()
    {
        Window win({{"One", url("/live/1"), "", false},
                    {"Two", "http://127.0.0.2:8080/live", "", false},
                    {"Three", "http://127.0.0.3:8080/live", "", false}});
        bool ran = false;
        {
            // The isolation lasts only for this block. Boxes and cells are examined after it, with
            // the normal network back.
            const IsolatedNetwork net;
            // Where the isolation can't be set up the test is skipped with the reason, because the
            // check would then reach the server and prove nothing.
            if (!net.made()) QSKIP(qPrintable(net.whyNot()));
            ran = win.runCheck();
        }
        QVERIFY(ran);
        // The error replaces the report and the question; it doesn't come in addition to them.
        QCOMPARE(win.prompts.boxes.size(), 1);
        QCOMPARE(win.prompts.boxes[0].kind, QStringLiteral("error"));
        QVERIFY2(win.prompts.boxes[0].text.startsWith("The check stopped early: network unreachable for "),
                 qPrintable(win.prompts.boxes[0].text));
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(win.cell(row, ServiceList::ColName, Qt::BackgroundRole), QVariant(QBrush(kGrey)));
            QCOMPARE(win.cell(row, ServiceList::ColName, Qt::ToolTipRole).toString(),
                     QStringLiteral("Stream: unchecked, network unreachable"));
        }
        QCOMPARE(win.list().RowCount(), 3);
    }

    // A stream started on demand: headers at once, no byte of it within the probe's 8 s. The
    // window leaves it unchecked, as kivora-cli does, and offers no delete.
    void aStreamThatStartsLateIsNotOfferedForDeletion()
    {
        // Declared before the window, so it goes on serving until the window and its check are
        // gone. It sends complete headers for a video stream and no body.
        HostileServer late({"HTTP/1.1 200 OK\r\nContent-Type: video/mp2t\r\n\r\n", {}, 0, 0});
        Window win({{"Live", url("/live/1"), "", false}, {"On demand", late.url("/live/2"), "", false}});
        QVERIFY(win.runCheck());
        // The late stream counts as unchecked and not as dead, which is why the box is an
        // information and not a question.
        QCOMPARE(win.prompts.boxes, (QList<RecordingPrompts::Box>{{"information", report(1, 0, 0, 1)}}));
        QCOMPARE(win.cell(1, ServiceList::ColName, Qt::BackgroundRole), QVariant(QBrush(kGrey)));
        QCOMPARE(win.cell(1, ServiceList::ColName, Qt::ToolTipRole).toString(),
                 QStringLiteral("Stream: unchecked, no data in time"));
        QCOMPARE(win.list().RowCount(), 2);
    }

    void yesDeletesTheDeadServicesSetsListModifiedAndSelectsRowZero()
    {
        // A and C share a live URL. B answers 410, nothing listens on D's port, and E uses the
        // reserved .invalid domain, which never resolves. That makes 2 alive and 3 dead.
        Window win({
            {"A", url("/live/a"), "", false},
            {"B", url("/status/410"), "", false},
            {"C", url("/live/a"), url("/picon/html"), true}, // its dead picon does not make it dead
            {"D", QStringLiteral("http://127.0.0.1:%1/x").arg(server->closedPort()), "", false},
            {"E", "http://e.invalid/", "", false},
        });
        // Row 3 is D, one of the services to be deleted, so the old selection can't simply
        // survive.
        win.list().setSelectedRow(3);
        win.prompts.confirmAnswers = {true};
        QVERIFY(win.runCheck());
        QCOMPARE(win.prompts.boxes.size(), 1);
        // Three of five is more than half the list. The window still deletes them after a yes,
        // unlike the command line's --drop-dead.
        QVERIFY(win.prompts.boxes[0].text.startsWith(report(2, 3, 0, 0) + "\r\n\r\nDelete the 3 services"));
        QStringList names;
        for (const Service& s : win.list().services())
            names << s.name;
        QCOMPARE(names, (QStringList{"A", "C"}));
        QVERIFY(win.w.document().ListModified());
        QCOMPARE(win.list().SelectedRow(), 0);
    }

    void cancelMidWayLeavesTheListUntouched()
    {
        Window win({{"Live", url("/live/1"), "", false},
                    {"Silent 1", silent(1), "", false},
                    {"Silent 2", silent(2), "", true},
                    {"Silent 3", silent(3), "", false}});
        const std::vector<Service> before = win.list().services();
        QSignalSpy finished(win.check, &CheckCommand::finished);
        win.w.action("actCheckStreams")->trigger();
        // The window goes on serving events while the silent servers hold their probes.
        QTRY_VERIFY_WITH_TIMEOUT(win.check->progressDialog() && win.check->progressDialog()->isVisible() &&
                                     win.check->progressDialog()->value() == 1,
                                 kCheckBoundMs);
        QVERIFY(win.check->isRunning());
        // The only push button looked for in the dialog is its cancel button, clicked as a user
        // would.
        QTest::mouseClick(win.check->progressDialog()->findChild<QPushButton*>(), Qt::LeftButton);
        // A cancelled check also emits finished, but it shows neither a report nor a question.
        QVERIFY(finished.wait(kCheckBoundMs));

        QVERIFY(win.prompts.boxes.isEmpty());
        QVERIFY(win.list().services() == before);
        QVERIFY(!win.w.document().ListModified());
        QVERIFY(!win.check->isRunning());
        QVERIFY(!win.check->progressDialog());
        // What was found before the cancel is kept. The services not settled have no result at
        // all, which differs from being unchecked.
        QCOMPARE(win.cell(0, ServiceList::ColName, Qt::ToolTipRole).toString(),
                 QStringLiteral("Stream: alive"));
        QVERIFY(!win.cell(1, ServiceList::ColName, Qt::ToolTipRole).isValid());
    }

    void readingOrSavingTheListForgetsTheCheck_data()
    {
        QTest::addColumn<bool>("read");
        QTest::addColumn<bool>("running");
        QTest::newRow("read after a check") << true << false;
        QTest::newRow("read during a check") << true << true;
        QTest::newRow("save after a check") << false << false;
        QTest::newRow("save during a check") << false << true;
    }
    void readingOrSavingTheListForgetsTheCheck()
    {
        QFETCH(bool, read);
        QFETCH(bool, running);
        // For the running rows the second service is silent. The first one gets its result while
        // the check is still held open by the second.
        Window win({{"Gone", url("/status/404"), "", false},
                    {"Live", running ? silent(1) : url("/live/1"), "", false}});
        if (running) {
            win.w.action("actCheckStreams")->trigger();
            // Waits for the first result, so that there is something to forget while the job is
            // still at work.
            QTRY_VERIFY_WITH_TIMEOUT(win.cell(0, ServiceList::ColName, Qt::BackgroundRole).isValid(),
                                     kCheckBoundMs);
        } else {
            win.prompts.confirmAnswers = {false};
            QVERIFY(win.runCheck());
            // Drops the question of the finished check, so that the empty list of boxes at the end
            // speaks only of what came later.
            win.prompts.clear();
        }
        QVERIFY(win.cell(0, ServiceList::ColName, Qt::BackgroundRole).isValid());

        if (read) {
            QBuffer file;
            // The file holds the very services already in the list. The results must go because
            // the list was read, not because its content changed.
            file.setData(veltaImage(win.list())); // the same services again
            file.open(QIODevice::ReadOnly);
            win.w.document().readFrom(file, *ListFormats::byName(QStringLiteral("uiptv")), "again");
            win.prompts.clear(); // the reader's report
        } else {
            // Clearing must also stop a check that is still running, as the lines below verify for
            // both cases.
            win.check->clearResults();
        }
        QVERIFY(!win.check->isRunning());
        QVERIFY(win.check->results().isEmpty());
        QVERIFY(!win.cell(0, ServiceList::ColName, Qt::BackgroundRole).isValid());
        // The stopped job goes (its thread joined), then whatever it had queued is delivered.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        // A result or box from the stopped job, delivered late, would show up here and describe
        // services that may no longer be in the list.
        QVERIFY(win.prompts.boxes.isEmpty());
        QVERIFY(win.check->results().isEmpty());
    }
};

QTEST_MAIN(CheckCommandTest)
#include "CheckCommandTest.moc"
