/*
 * Drives the main window with real key presses against a local FtpServer and checks what a send
 * leaves on the server, which boxes it shows and what backup it keeps. init() gives each test a
 * fresh window, settings, prompts and data folder. A test then starts a server, points the shared
 * Global at it, queues its confirm answers and presses the key, in that order, because the command
 * runs to its end inside the key helper. What remains is to compare the recorded prompts, the
 * server's state and the backup folder.
 */
#include "ListSend.h"
#include "FtpServer.h"
#include "Global.h"
#include "HeaderPanel.h"
#include "ListBuilders.h"
#include "ListDocument.h"
#include "ListFormat.h"
#include "RecordingPrompts.h"
#include "ServiceList.h"
#include "TestEnvironment.h"
#include "Unit_Main.h"
#include "Unit_waitmsg.h"
#include "UnsavedChange.h"
#include "WaitNotingPrompts.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

// The rows differ on purpose: a non-ASCII name, an empty picon and a set adult flag all have to
// survive the round trip. The number of rows is written out in kConfirm and in the expected "3
// services" texts, so they change together.
const std::vector<Service> kMine{{"Café", "http://r/cafe", "http://p/cafe.png", false},
                                 {"Sport", "http://r/sport", "", false},
                                 {"Movies", "http://r/movies", "", true}};

// Each service as one text, adult flag included.
QStringList rows(const ServiceList& list)
{
    QStringList r;
    for (int row = 0; row < list.RowCount(); ++row) {
        const Service s = list.at(row);
        r << s.name + '|' + s.url + '|' + s.picon + '|' + (s.adult ? "adult" : "-");
    }
    return r;
}

// The address here is the FtpHost that aimAt() sets.
const QString kConfirm = QStringLiteral("Send 3 services to the receiver at 127.0.0.1 ?");
const QString kUsb = QStringLiteral("You must put the saved file on a USB device\r\n"
                                    "The USB device must be inserted during normal process");

} // namespace

class ListSendTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    // Becomes XDG_DATA_HOME in init(). A new folder for each test is what lets the tests expect
    // exactly one backup, or none.
    std::unique_ptr<QTemporaryDir> dataHome;
    // Declared before the window, which works on this object and on prompts: members are destroyed
    // in reverse order, so the window goes first.
    std::unique_ptr<Global> g;
    std::unique_ptr<WaitNotingPrompts> prompts;
    std::unique_ptr<TForm_Main> w;
    QByteArray earlier; // the receiver's list before each test

    // Finds the sender by its type among the window's children. The failure test needs it to set
    // the timeout and to see when the FTP client is idle.
    ListSend& sender() { return *w->findChild<ListSend*>(); }

    // Tests call this once the server has started, and before the key press. It also sets the
    // password, so a test that wants a wrong one must set it afterwards.
    void aimAt(const FtpServer& server)
    {
        g->FtpHost = "127.0.0.1";
        g->FtpPort = server.portText();
        g->FtpUser = "kivora";
        g->FtpPassword = "secret";
        g->FtpPassive = "1";
    }

    // Ctrl+Shift+R, then the wait to its end and the wait window gone.
    void pressSend() { press(Qt::ControlModifier | Qt::ShiftModifier); }
    // The modifiers choose the command: Ctrl+Shift+R sends, Ctrl+R downloads. The QTRY waits keep
    // the event loop running while the transfer goes on, so the caller can check results as soon
    // as this returns.
    void press(Qt::KeyboardModifiers modifiers)
    {
        // The wait window of an earlier command may have taken the activation with it.
        w->activateWindow();
        // A shortcut fires only in an active window; a key typed too early would be lost and the
        // test would check a command that never ran.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClick(w->grid(), Qt::Key_R, modifiers);
        QTRY_VERIFY_WITH_TIMEOUT(!g->WaitBusy, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!Form_WaitMsg(), 10000);
        // Holds after every outcome, failures and refusals included: the command must leave the
        // header usable again.
        QVERIFY(w->header()->isEnabled());
    }

    // A folder that does not exist gives an empty list, so this also works when nothing was ever
    // backed up.
    QStringList backups() const { return QDir(ListSend::backupFolder()).entryList(QDir::Files, QDir::Name); }

private slots:
    // Runs once, before the first init(), so the session bus address already points at a missing
    // socket when the first window is built.
    void initTestCase() { qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kivora-test-bus"); }

    void init()
    {
        env = std::make_unique<TestEnvironment>();
        dataHome = std::make_unique<QTemporaryDir>();
        // Has to be in place before Global and the window are built, and comes after
        // TestEnvironment so that this value is the one that stands.
        qputenv("XDG_DATA_HOME", dataHome->path().toUtf8());
        g = std::make_unique<Global>();
        prompts = std::make_unique<WaitNotingPrompts>();
        w = std::make_unique<TForm_Main>(*g, *prompts, QStringList());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        readServices(w->document(), kMine);
        // The key is typed into the grid.
        w->grid()->setFocus();
        ServiceList two;
        fillNumbered(two, 2);
        // Two numbered services, unlike anything the tests send, so the server's bytes tell a list
        // left alone from a replaced one.
        earlier = veltaImage(two);
    }

    // The window must be gone before the next init() replaces the Global and the prompts it uses.
    void cleanup() { w.reset(); }

    void isOnTheGridsMenuAndNotOnTheToolbar()
    {
        QAction* send = w->action("actSendToReceiver");
        QVERIFY(send);
        QCOMPARE(send->text(), QStringLiteral("Send to receiver"));
        QVERIFY(w->grid()->actions().contains(send));
        // The same keys that pressSend() types.
        QCOMPARE(send->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    }

    // What goes to the receiver is what a save for the Velta writes, and a download gives
    // the same services back.
    void sendsTheListAndADownloadGivesItBack()
    {
        FtpServer::Options options;
        options.writable = true;
        FtpServer server(options);
        QVERIFY(server.start());
        server.putList(earlier);
        aimAt(server);
        // Gives the later ListModified() check its meaning: a send must not count as a save.
        makeUnsavedChange(*w);
        // Taken now because the document is overwritten before the download.
        const QStringList sent = rows(w->services());
        prompts->confirmAnswers = {true};
        pressSend();

        QCOMPARE(backups().size(), 1);
        const QString backup = QDir(ListSend::backupFolder()).filePath(backups().first());
        QCOMPARE(prompts->boxes,
                 (QList<RecordingPrompts::Box>{
                     {"confirm", kConfirm},
                     {"information", "3 services sent to the receiver.\nIts earlier list is kept in " +
                                         QDir::toNativeSeparators(backup)}}));
        QCOMPARE(prompts->waits, QStringList{" Sending list to remote server ....."});
        QFile kept(backup);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), earlier);
        QVERIFY(w->document().ListModified()); // no file holds the change yet

        const QString saved = dataHome->filePath("saved.uiptv");
        QVERIFY(w->document().save(saved, *ListFormats::bySaveName("velta"), false));
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(server.list(), file.readAll());

        // Puts another list in the document, so the rows compared at the end can only have come
        // from the receiver.
        readNumbered(w->document(), 1);
        prompts->clear();
        prompts->confirmAnswers = {true}; // the change is lost
        press(Qt::ControlModifier);
        QCOMPARE(prompts->texts().last(), QStringLiteral("Service added   : 3\r\nService updated : 0"));
        QCOMPARE(rows(w->services()), sent);
    }

    // No putList() here: the server starts without a list, which changes the closing text and must
    // leave the backup folder empty.
    void theFirstSendHasNothingToBackUp()
    {
        FtpServer::Options options;
        options.writable = true;
        FtpServer server(options);
        QVERIFY(server.start());
        aimAt(server);
        prompts->confirmAnswers = {true};
        pressSend();
        QCOMPARE(
            prompts->texts().last(),
            QStringLiteral("3 services sent to the receiver.\nIt held no list before: there was nothing to "
                           "back up."));
        QCOMPARE(server.list(), veltaImage(w->services()));
        QVERIFY(backups().isEmpty());
    }

    // The save's box of what the file could not hold comes before the send, as after a save.
    void whatTheFileCannotHoldIsToldFirst()
    {
        FtpServer::Options options;
        options.writable = true;
        FtpServer server(options);
        QVERIFY(server.start());
        aimAt(server);
        // The Cyrillic name is the one the file cannot hold as it is, hence "1 service(s)" and
        // "No. 1" below. Both services are still sent.
        readServices(w->document(),
                     {{QString::fromUtf8("\u041f\u0435\u0440\u0432\u044b\u0439"), "http://r/1", "", false},
                      {"Sport", "http://r/sport", "", false}});
        prompts->confirmAnswers = {true};
        pressSend();
        QCOMPARE(prompts->kinds(), (QStringList{"confirm", "information", "information"}));
        QVERIFY(prompts->texts().at(1).startsWith(
            QStringLiteral("The file could not hold 1 service(s) as they are:\r\nNo. 1: ")));
        QVERIFY(prompts->texts().at(1).contains(QStringLiteral("\"Latin names\" (Ctrl+Shift+T")));
        // One entry for each box after the confirm: an empty one for the loss box, then the
        // sending text for the result. So the loss is told before the sending begins.
        QCOMPARE(prompts->waits, (QStringList{QString(), " Sending list to remote server ....."}));
        QVERIFY(prompts->texts().at(2).startsWith(QStringLiteral("2 services sent to the receiver.")));
        QCOMPARE(server.list(), veltaImage(w->services()));
    }

    void aFailureShowsWhyAndLeavesTheReceiversList_data()
    {
        QTest::addColumn<FtpServer::Options>("options");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("box");
        // One object serves all the rows, and each row stores a copy. Every fault is therefore
        // switched back before the next is set, or it would carry over into the later rows.
        FtpServer::Options o;
        o.writable = true;
        QTest::newRow("refused login") << o << "wrong"
                                       << "Error #530";
        o.storReply = 552;
        QTest::newRow("552 on STOR") << o << "secret"
                                     << "Error #552";
        o.storReply = 0;
        o.cutStor = 0;
        QTest::newRow("connection cut mid-STOR") << o << "secret" << QString(); // a system error number
        o.cutStor = -1;
        // The server reports 5 bytes too many, so the 6368 bytes sent are seen as 6373.
        o.sizeOffset = 5;
        QTest::newRow("wrong SIZE")
            << o << "secret"
            << "The receiver stored 6373 bytes of the 6368 sent: its list was left as it was.";
        o.sizeOffset = 0;
        o.noRename = true;
        QTest::newRow("RNFR refused") << o << "secret"
                                      << "Error #502";
        o.noRename = false;
        o.silent = true;
        QTest::newRow("silent server")
            << o << "secret"
            << "The receiver did not answer within 1 second: the sending was stopped.";
    }
    void aFailureShowsWhyAndLeavesTheReceiversList()
    {
        QFETCH(FtpServer::Options, options);
        QFETCH(QString, password);
        QFETCH(QString, box);
        FtpServer server(options);
        QVERIFY(server.start());
        server.putList(earlier);
        aimAt(server);
        g->FtpPassword = password;
        // Keeps the silent row short; 300 ms is told in the box as "1 second". The other rows get
        // 30 seconds so that the timeout does not come before the error they expect.
        sender().Timer_timeout.setInterval(options.silent ? 300 : 30000);
        prompts->confirmAnswers = {true};
        pressSend();

        QCOMPARE(prompts->kinds(), (QStringList{"confirm", "error"}));
        // The system's error number is not fixed, so any from 1 to 999 passes: "Error #104"
        // matches, "Error #0" does not.
        if (box.isEmpty())
            QVERIFY(prompts->texts().last().contains(QRegularExpression("^Error #[1-9][0-9]?[0-9]?$")));
        else
            QCOMPARE(prompts->texts().last(), box);
        QCOMPARE(prompts->waits, QStringList{" Sending list to remote server ....."});
        // The client may still be busy after the box has closed, so the server is looked at only
        // once it is idle.
        QTRY_VERIFY_WITH_TIMEOUT(!sender().FtpClient.isBusy(), 20000);
        QCOMPARE(server.list(), earlier);
        // A failed upload must leave no second file beside the list.
        if (!options.silent) QCOMPARE(server.files(), QStringList{"QB.uiptv"});
        QCOMPARE(w->services().RowCount(), 3);
    }

    void aListTheReceiverCannotTakeOverFtpIsNotSent_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("admin");
        QTest::addColumn<QStringList>("boxes");
        // Each row lists all the boxes in order. Admin mode drops the "Max 2000" box, but the list
        // still has to go by USB.
        QTest::newRow("551") << 551 << false << QStringList{kUsb};
        QTest::newRow("2001") << 2001 << false
                              << QStringList{"Some services where not saved (Max 2000)", kUsb};
        QTest::newRow("2001, admin mode") << 2001 << true << QStringList{kUsb};
    }
    void aListTheReceiverCannotTakeOverFtpIsNotSent()
    {
        QFETCH(int, count);
        QFETCH(bool, admin);
        QFETCH(QStringList, boxes);
        FtpServer::Options options;
        options.writable = true;
        FtpServer server(options);
        QVERIFY(server.start());
        aimAt(server);
        g->AdminMode = admin;
        readNumbered(w->document(), count);
        // Queued although no question is expected: if one came, the yes would let the send go on
        // and the checks below would show it.
        prompts->confirmAnswers = {true};
        pressSend();
        QCOMPARE(prompts->texts(), boxes);
        QCOMPARE(prompts->kinds(), QStringList(boxes.size(), "information"));
        // Refused before the receiver is contacted at all: not even a login was sent.
        QVERIFY(server.commands().isEmpty());
    }

    void aNoOrAnEmptyListSendsNothing_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<RecordingPrompts::Box>>("boxes");
        QTest::newRow("answer No") << 3 << QList<RecordingPrompts::Box>{{"confirm", kConfirm}};
        QTest::newRow("empty list") << 0
                                    << QList<RecordingPrompts::Box>{
                                           {"error", "There are no services to send."}};
    }
    void aNoOrAnEmptyListSendsNothing()
    {
        QFETCH(int, rows);
        QFETCH(QList<RecordingPrompts::Box>, boxes);
        FtpServer::Options options;
        options.writable = true;
        FtpServer server(options);
        QVERIFY(server.start());
        server.putList(earlier);
        aimAt(server);
        // With 3 rows the list from init() stays as it is.
        if (rows == 0) readNumbered(w->document(), 0);
        prompts->confirmAnswers = {false};
        pressSend();
        QCOMPARE(prompts->boxes, boxes);
        // Joined because an entry with an empty text is allowed; only a wait text that was really
        // shown fails.
        QVERIFY(prompts->waits.join(QString()).isEmpty());
        QVERIFY(server.commands().isEmpty());
        QVERIFY(backups().isEmpty());
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(ListSendTest)
#include "ListSendTest.moc"
