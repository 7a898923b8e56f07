/*
 * Runs the window's download command against a local FtpServer and checks the message boxes, the
 * list, the stored QB.uiptv and the wait state. Before each test, init builds a fresh window,
 * temporary folders and a server holding three services. A test then changes the shared Global
 * settings or points them at a server of its own, and starts the command. Most go through
 * clickDownload, which runs the event loop until the wait is over; those that look at the state in
 * between trigger the action themselves.
 */
#include "ListDownload.h"
#include "FtpServer.h"
#include "Global.h"
#include "HeaderPanel.h"
#include "ListBuilders.h"
#include "ListDocument.h"
#include "RecordingPrompts.h"
#include "ServiceList.h"
#include "TestEnvironment.h"
#include "Unit_Main.h"
#include "Unit_waitmsg.h"
#include "UnsavedChange.h"
#include "VeltaFile.h"
#include "WaitNotingPrompts.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QStandardPaths>
#include <QTest>

#include <cerrno>
#include <memory>

namespace {

// Builds the bytes through the same list type and encoder as the program's files, so they serve
// both as the server's file and as the exact content expected in the local copy.
QByteArray uiptv(std::initializer_list<Service> services)
{
    ServiceList list;
    fillList(list, services);
    return veltaImage(list);
}

// The three services on the server. Tests often preload a Sport of their own, so that a replaced
// list, a merged one and an untouched one give different rows.
const Service kNews{"News", "http://r/news", "", false};
const Service kSport{"Sport", "http://r/sport", "", false};
const Service kMovies{"Movies", "http://r/movies", "", true};

QStringList names(const ServiceList& list)
{
    QStringList n;
    for (int r = 0; r < list.RowCount(); ++r)
        n << list.at(r).name;
    return n;
}

} // namespace

class ListDownloadTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    // Plays the program's folder, where the downloaded copy normally goes.
    std::unique_ptr<QTemporaryDir> appDir;
    // Plays the user's data folder, where the copy goes when the program's folder can't take it.
    std::unique_ptr<QTemporaryDir> dataHome;
    // The window works on this same object: tests change its fields after the window is built and
    // the next download follows them.
    std::unique_ptr<Global> g;
    std::unique_ptr<WaitNotingPrompts> prompts;
    std::unique_ptr<TForm_Main> w;
    std::unique_ptr<FtpServer> server;

    // The command object is found among the window's children, which gives the tests its client,
    // its time-out timer and the path of its copy.
    ListDownload& download() { return *w->findChild<ListDownload*>(); }
    QString localCopy() const { return appDir->filePath("QB.uiptv"); }

    // Changes the settings alone; nothing connects until the command runs. The login is the one
    // the test server accepts.
    void useServer(FtpServer& s)
    {
        g->FtpHost = "127.0.0.1";
        g->FtpPort = s.portText();
        g->FtpUser = "kivora";
        g->FtpPassword = "secret";
    }

    // Runs the command and waits, with the event loop running, for its end and for the wait
    // window to go.
    void clickDownload()
    {
        // trigger() returns while the transfer is still running. The waits that follow run the
        // event loop, without which the transfer could not finish. The busy flag and the wait
        // window are awaited one after the other, since the window may outlast the flag.
        w->action("btndownload")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!g->WaitBusy, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!Form_WaitMsg(), 10000);
        QVERIFY(w->header()->isEnabled());
    }

    // WriteOnly empties an existing file first, and the QFile closes on return, so the bytes are
    // there for the command to find.
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A file that can't be opened reads as empty, so comparing with the expected content also
    // fails when the file is missing.
    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    // Set before init builds the first window, so that code in this process looking for the
    // session bus through this variable does not reach the user's own.
    void initTestCase() { qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kivora-test-bus"); }

    void init()
    {
        env = std::make_unique<TestEnvironment>();
        appDir = std::make_unique<QTemporaryDir>();
        dataHome = std::make_unique<QTemporaryDir>();
        // QStandardPaths reads this variable when asked for a location, so it has to be set before
        // the command looks for the data folder.
        qputenv("XDG_DATA_HOME", dataHome->path().toUtf8());
        g = std::make_unique<Global>();
        prompts = std::make_unique<WaitNotingPrompts>();
        w = std::make_unique<TForm_Main>(*g, *prompts, QStringList());
        w->show();
        // The trailing slash belongs to the value; the tests that replace AppDir keep it too.
        g->AppDir = appDir->path() + "/";
        g->FtpPassive = "1";
        server = std::make_unique<FtpServer>();
        QVERIFY(server->start());
        server->putList(uiptv({kNews, kSport, kMovies}));
        useServer(*server);
    }

    void cleanup()
    {
        // The window goes first because it uses the settings and prompts. The next init replaces
        // those before it makes a new window, which would otherwise pull them from under the old
        // one.
        w.reset();
        server.reset();
    }

    // "1" alone means passive mode. The third row shows that any other text, not just "0", gives
    // active mode.
    void retrievesAndOpensTheList_data()
    {
        QTest::addColumn<QString>("passive");
        QTest::addColumn<QString>("dataCommand");
        QTest::newRow("passive") << "1"
                                 << "PASV";
        QTest::newRow("active") << "0"
                                << "PORT";
        QTest::newRow("active, any other text") << "yes"
                                                << "PORT";
    }
    void retrievesAndOpensTheList()
    {
        QFETCH(QString, passive);
        QFETCH(QString, dataCommand);
        g->FtpPassive = passive;
        // The list already holds a Sport, yet the report below counts three added and none
        // updated: without merge mode the download replaces the list.
        readServices(w->document(), {kSport});
        w->setStatusText("/lists/mine.m3u");
        const QString cwd = QDir::currentPath();
        clickDownload();

        QCOMPARE(prompts->boxes, (QList<RecordingPrompts::Box>{
                                     {"information", "Service added   : 3\r\nService updated : 0"}}));
        QCOMPARE(prompts->waits, QStringList{" Loading list from remote server ....."});
        QCOMPARE(names(w->services()), (QStringList{"News", "Sport", "Movies"}));
        QCOMPARE(w->services().SelectedRow(), 0);
        QVERIFY(!w->document().ListModified());
        // Opening a downloaded list leaves the status text naming the file that was shown before.
        QCOMPARE(w->statusText(), QStringLiteral("/lists/mine.m3u"));
        // The copy sits in the program's folder, whatever the working folder is.
        QCOMPARE(download().LocalFileName, localCopy());
        QCOMPARE(readFile(localCopy()), uiptv({kNews, kSport, kMovies}));
        QCOMPARE(QDir::currentPath(), cwd);
        // The server's log tells which mode was really used: the first PASV or PORT in it has to
        // be the expected one.
        QVERIFY(
            server->commands().filter(QRegularExpression("^(PASV|PORT)")).first().startsWith(dataCommand));
    }

    // With merging, services are matched by name: Sport keeps row 1 and takes the new address,
    // while News and Movies go to the end, hence 2 added and 1 updated. Without it the two local
    // rows are gone and all 3 count as added.
    void openReplacesAndSyncMerges_data()
    {
        QTest::addColumn<bool>("merge");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("report");
        QTest::newRow("after Open") << false << QStringList{"News", "Sport", "Movies"}
                                    << "Service added   : 3\r\nService updated : 0";
        QTest::newRow("after Sync") << true << QStringList{"Local", "Sport", "News", "Movies"}
                                    << "Service added   : 2\r\nService updated : 1";
    }
    void openReplacesAndSyncMerges()
    {
        QFETCH(bool, merge);
        QFETCH(QStringList, rows);
        QFETCH(QString, report);
        w->document().setMergeMode(merge);
        readServices(w->document(), {{"Local", "http://l", "", false}, {"Sport", "http://old", "", false}});
        clickDownload();
        QCOMPARE(prompts->texts(), QStringList{report});
        QCOMPARE(names(w->services()), rows);
        // The download follows the merge mode it finds and must not change it.
        QCOMPARE(w->document().MergeMode(), merge);
        if (merge) QCOMPARE(w->services().at(1).url, QStringLiteral("http://r/sport"));
    }

    void aChangedListAsksFirst_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void aChangedListAsksFirst()
    {
        QFETCH(bool, answer);
        prompts->confirmAnswers = {answer};
        readServices(w->document(), {kSport});
        makeUnsavedChange(*w);
        // Triggered directly, as the question is asked and answered inside this call. After No
        // there is nothing to wait for, and the checks can follow at once.
        w->action("btndownload")->trigger();
        QCOMPARE(prompts->boxes.first(),
                 (RecordingPrompts::Box{"confirm", "Current services will be loose, proceed anyway ? "}));
        if (!answer) {
            QCOMPARE(prompts->boxes.size(), 1);
            QVERIFY(!Form_WaitMsg());
            QVERIFY(!g->WaitBusy);
            // No command reached the server, so the question comes before any exchange.
            QVERIFY(server->commands().isEmpty());
            QCOMPARE(w->services().RowCount(), 1);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!g->WaitBusy, 30000);
            QCOMPARE(w->services().RowCount(), 3);
            QVERIFY(w->document().ListModified()); // the download leaves it as it was
        }
        // Both answers must end with the wait window gone.
        QTRY_VERIFY_WITH_TIMEOUT(!Form_WaitMsg(), 10000);
    }

    // The number in the box has two sources: the server's reply code when it answered, such as 530
    // or 550, and the system's errno when no connection came about. Taking ECONNREFUSED from the
    // header keeps the last row right where its value differs.
    void aRefusedRequestShowsItsCodeAndKeepsListAndCopy_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<bool>("serverUp");
        QTest::addColumn<int>("code");
        QTest::newRow("refused login") << "wrong" << true << true << 530;
        QTest::newRow("missing file") << "secret" << false << true << 550;
        QTest::newRow("connection refused") << "secret" << true << false << ECONNREFUSED;
    }
    void aRefusedRequestShowsItsCodeAndKeepsListAndCopy()
    {
        QFETCH(QString, password);
        QFETCH(bool, fileThere);
        QFETCH(bool, serverUp);
        QFETCH(int, code);
        if (!fileThere) QVERIFY(QFile::remove(server->root.filePath("QB.uiptv")));
        // A port with nobody listening gives the refused connection.
        if (!serverUp) g->FtpPort = FtpServer::closedPort();
        g->FtpPassword = password;
        readServices(w->document(), {kSport});
        // Known content that no download could produce, so any write to the copy would show.
        writeFile(localCopy(), "earlier copy");
        clickDownload();
        QCOMPARE(prompts->boxes,
                 (QList<RecordingPrompts::Box>{{"error", QStringLiteral("Error #%1").arg(code)}}));
        QCOMPARE(prompts->waits.first(), QStringLiteral(" Loading list from remote server ....."));
        QCOMPARE(names(w->services()), QStringList{"Sport"});
        QCOMPARE(readFile(localCopy()), QByteArray("earlier copy"));
        // The folder holds the earlier copy and nothing else, so the failed transfer left no
        // partial file beside it.
        QCOMPARE(QDir(appDir->path()).entryList(QDir::Files), QStringList{"QB.uiptv"});
    }

    // Both downloads use the same window and client, so this fails if anything of the refused
    // login carries over into the next exchange.
    void aDownloadRightAfterARefusedLoginWorks()
    {
        g->FtpPassword = "wrong";
        clickDownload();
        QCOMPARE(prompts->texts(), QStringList{"Error #530"});
        // Empties the record so that the second comparison sees the second download's messages
        // alone.
        prompts->clear();
        g->FtpPassword = "secret";
        clickDownload();
        QCOMPARE(prompts->texts(), QStringList{"Service added   : 3\r\nService updated : 0"});
        QCOMPARE(w->services().RowCount(), 3);
    }

    // The port has to be a whole number from 1 to 65535: the rows try a word, 0 just below the
    // range and 70000 above it. The message repeats the text as entered.
    void settingsThatReachNoServerAreRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty host") << ""
                                    << "21"
                                    << "The FTP host is empty: enter the receiver's address in Options.";
        QTest::newRow("port as a word")
            << "127.0.0.1"
            << "ftp"
            << "The FTP port \"ftp\" is not a whole number from 1 to 65535: correct it in Options.";
        QTest::newRow("port 0")
            << "127.0.0.1"
            << "0"
            << "The FTP port \"0\" is not a whole number from 1 to 65535: correct it in Options.";
        QTest::newRow("port too big")
            << "127.0.0.1"
            << "70000"
            << "The FTP port \"70000\" is not a whole number from 1 to 65535: correct it in Options.";
    }
    void settingsThatReachNoServerAreRefusedAtOnce()
    {
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(QString, message);
        g->FtpHost = host;
        g->FtpPort = port;
        clickDownload();
        QCOMPARE(prompts->boxes, (QList<RecordingPrompts::Box>{{"error", message}}));
        // Neither the client nor the time-out was started, so the refusal came before any network
        // work.
        QVERIFY(!download().FtpClient.isBusy());
        QVERIFY(!download().Timer_timeout.isActive());
    }

    void theTimeOutEndsTheWaitQuietlyAndTheNextDownloadRunsClean()
    {
        FtpServer::Options silentOptions;
        silentOptions.silent = true;
        FtpServer silent(silentOptions);
        QVERIFY(silent.start());
        useServer(silent);
        // Checks the normal 30 seconds first, then cuts them to 300 ms so that the test need not
        // sit through the full wait.
        QCOMPARE(download().Timer_timeout.interval(), 30000);
        download().Timer_timeout.setInterval(300);
        readServices(w->document(), {kSport});
        clickDownload();
        QVERIFY(prompts->boxes.isEmpty());
        QCOMPARE(names(w->services()), QStringList{"Sport"});
        // One accepted connection proves that the wait ended by the time-out and not because the
        // server could not be reached.
        QCOMPARE(silent.accepted(), 1);
        // The exchange was dropped with the wait: once its worker has ended, nothing shows.
        QTRY_VERIFY_WITH_TIMEOUT(!download().FtpClient.isBusy(), 20000);
        // Delivers whatever the ended worker still had queued, so a late message box would be
        // caught by the next check.
        QCoreApplication::processEvents();
        QVERIFY(prompts->boxes.isEmpty());

        // Back to the normal limit: the next download is a real one and should not be cut short by
        // 300 ms.
        download().Timer_timeout.setInterval(30000);
        useServer(*server);
        clickDownload();
        QCOMPARE(prompts->texts(), QStringList{"Service added   : 3\r\nService updated : 0"});
    }

    // What arrived is not a whole list: neither the list nor the earlier copy changes.
    void aBrokenTransferKeepsListAndCopy_data()
    {
        QTest::addColumn<QByteArray>("remote");
        QTest::addColumn<int>("finalReply"); // after half of the file; 0 for none
        QTest::addColumn<QString>("box");
        const QByteArray whole = uiptv({kNews, kSport, kMovies});
        const QString incomplete = QStringLiteral("The list received from the receiver was incomplete; it "
                                                  "was not loaded and the earlier copy was kept.");
        QTest::newRow("426 after half") << whole << 426 << "Error #426";
        QTest::newRow("226 after half") << whole << 0 << incomplete;
        // The length is given because the data contains zero bytes; built from the plain pointer,
        // the array would stop at the first of them, after 5 bytes instead of 25.
        QTest::newRow("fewer records than announced")
            << QByteArray("IPTV\x05\x00\x00\x00 only a few bytes", 25) << -1 << incomplete;
    }
    void aBrokenTransferKeepsListAndCopy()
    {
        QFETCH(QByteArray, remote);
        QFETCH(int, finalReply);
        QFETCH(QString, box);
        FtpServer::Options options;
        // -1 leaves the server at its defaults, so that row's file is sent as it is and is itself
        // what falls short. The other rows stop after half of a good file.
        if (finalReply >= 0) {
            options.truncate = int(remote.size() / 2);
            options.finalReply = finalReply;
            options.noSize = true;
        }
        FtpServer cutting(options);
        QVERIFY(cutting.start());
        cutting.putList(remote);
        useServer(cutting);
        readServices(w->document(), {kSport});
        writeFile(localCopy(), "earlier copy");
        clickDownload();
        QCOMPARE(prompts->boxes, (QList<RecordingPrompts::Box>{{"error", box}}));
        QCOMPARE(names(w->services()), QStringList{"Sport"});
        QCOMPARE(readFile(localCopy()), QByteArray("earlier copy"));
    }

    // The command gives the window back at once; the transfer's end, not the log-out, finishes
    // it: here the server never answers QUIT.
    void theTransfersEndFinishesTheCommand_data()
    {
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("retrieved") << true << "information"
                                   << "Service added   : 3\r\nService updated : 0"
                                   << QStringList{"News", "Sport", "Movies"};
        // A request that fails must end the command just as promptly, and leave the preloaded
        // Sport alone.
        QTest::newRow("missing file") << false << "error"
                                      << "Error #550" << QStringList{"Sport"};
    }
    void theTransfersEndFinishesTheCommand()
    {
        QFETCH(bool, fileThere);
        QFETCH(QString, kind);
        QFETCH(QString, box);
        QFETCH(QStringList, rows);
        FtpServer::Options options;
        options.ignoreQuit = true;
        FtpServer mute(options);
        QVERIFY(mute.start());
        if (fileThere) mute.putList(uiptv({kNews, kSport, kMovies}));
        useServer(mute);
        readServices(w->document(), {kSport});

        // Triggered directly instead of through clickDownload, since the checks that follow look
        // at the state between the command's return and the end of the transfer.
        w->action("btndownload")->trigger();
        // Back from the command with the wait still on: no loop of its own ran the transfer.
        QVERIFY(g->WaitBusy);
        QVERIFY(Form_WaitMsg());
        QVERIFY(!w->header()->isEnabled());
        QVERIFY(prompts->boxes.isEmpty());
        // Past the 30-s time-out, so an outcome held back by the log-out shows as no box at all.
        QTRY_VERIFY_WITH_TIMEOUT(!g->WaitBusy, 40000);
        QCOMPARE(prompts->boxes, (QList<RecordingPrompts::Box>{{kind, box}}));
        QCOMPARE(prompts->waits, QStringList{" Loading list from remote server ....."});
        QCOMPARE(names(w->services()), rows);
        // Waited for separately, as the wait window may close a little after the busy flag clears.
        QTRY_VERIFY_WITH_TIMEOUT(!Form_WaitMsg(), 10000);
        QVERIFY(w->header()->isEnabled());
    }

    // Three kinds of program folder that must not take the copy. In the link case the path itself
    // lies in the test's folder and just leads to /usr, so judging the path by its text would miss
    // it.
    void aProgramFolderNotTheUsersOwnSendsTheCopyToTheDataFolder_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("missing") << "missing";
        QTest::newRow("under /usr") << "system";
        QTest::newRow("a link into /usr") << "link";
    }
    void aProgramFolderNotTheUsersOwnSendsTheCopyToTheDataFolder()
    {
        QFETCH(QString, where);
        // Only root may write under /usr, which is the case this guards against.
        std::unique_ptr<QTemporaryDir> system;
        if (where != "missing") {
            system = std::make_unique<QTemporaryDir>("/usr/local/lib/kivora-test-XXXXXX");
            // Skips for a user who can't create a folder there, since the two /usr cases can't be
            // set up without one.
            if (!system->isValid()) QSKIP("no writable folder under /usr for this user");
        }
        if (where == "missing") g->AppDir = appDir->filePath("not there") + "/";
        if (where == "system") g->AppDir = system->path() + "/";
        if (where == "link") {
            QVERIFY(QFile::link(system->path(), appDir->filePath("bin")));
            g->AppDir = appDir->filePath("bin") + "/";
        }
        clickDownload();
        const QString expected =
            QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("QB.uiptv");
        // Confirms that the expected path lies in the test's own data folder, so the redirection
        // made in init took effect.
        QVERIFY(expected.startsWith(dataHome->path()));
        QCOMPARE(download().LocalFileName, expected);
        QCOMPARE(readFile(expected), uiptv({kNews, kSport, kMovies}));
        QCOMPARE(w->services().RowCount(), 3);
        // The folder under /usr has to stay empty, for the link case as well; in the missing case
        // the program's folder must not have been created.
        if (system)
            QVERIFY(QDir(system->path()).isEmpty());
        else
            QVERIFY(!QFileInfo::exists(g->AppDir));
    }

    void noFolderForTheCopyIsAnFtpError()
    {
        // Both places for the copy are ruled out: this folder does not exist, and a folder can't
        // be made beneath a regular file.
        g->AppDir = appDir->filePath("not there") + "/";
        // A regular file stands where the data folder would be made.
        writeFile(dataHome->filePath("blocked"), "x");
        // Holds until the next init sets the variable again.
        qputenv("XDG_DATA_HOME", dataHome->filePath("blocked").toUtf8());
        readServices(w->document(), {kSport});
        clickDownload();
        QCOMPARE(prompts->boxes, (QList<RecordingPrompts::Box>{{"error", "FTP Error !"}}));
        QCOMPARE(names(w->services()), QStringList{"Sport"});
        // The failure shows before anything is sent, so a list that could not be stored is never
        // requested.
        QVERIFY(server->commands().isEmpty());
    }
};

// Supplies main() with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(ListDownloadTest)
#include "ListDownloadTest.moc"
