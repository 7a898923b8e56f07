/*
 * Runs whole sends through FtpTransfer against an FtpServer started in the test, then compares the
 * reported outcome, the files the server holds and the commands it received. init() empties the
 * local folder and the captured log before each test and data row, so a backup or a log line found
 * later belongs to that run. The earlier list and the new image differ in length and fill byte, so
 * a plain comparison shows which of them the server holds. The last test needs no server and works
 * on local files alone.
 */
#include "FtpSend.h"
#include "FtpRequest.h"
#include "FtpServer.h"
#include "FtpTransfer.h"
#include "ReceiverBackups.h"

#include <QDir>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Lets the outcome kind be a column type in the data tables below.
Q_DECLARE_METATYPE(FtpOutcome::Kind)

namespace {

// Sits at file scope because a Qt message handler is a plain function and gets no object to store
// into.
QStringList logged;

void keepMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    logged << text;
}

// An 8-byte header, made of "IPTV", the count in one byte and three zero bytes, followed by 2120
// bytes per record: listBytes(2, 'e') is 8 + 4240 = 4248 bytes. The count must stay below 256, as
// it has a single byte here.
QByteArray listBytes(int records, char fill)
{
    return QByteArray("IPTV", 4) + char(records) + QByteArray(3, '\0') + QByteArray(2120 * records, fill);
}

} // namespace

class FtpSendTest : public QObject
{
    Q_OBJECT

    QTemporaryDir local;
    const QByteArray earlier = listBytes(2, 'e');
    // Larger than what a socket takes at once: a cut can come in the middle.
    const QByteArray image = listBytes(60, 'n');

    // A fixed path, handed over in the request, so that a test knows where to look for the backup.
    QString backupFile() const { return local.filePath(QStringLiteral("QB-20261219-120000000.uiptv")); }

    FtpRequest requestFor(const FtpServer& server) const
    {
        return FtpRequest{QStringLiteral("127.0.0.1"),
                          server.portText(),
                          QStringLiteral("kivora"),
                          QStringLiteral("secret"),
                          true,
                          backupFile()};
    }

    // A file that cannot be opened reads as empty, so a comparison with a non-empty list fails for
    // a missing backup too.
    static QByteArray readAll(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Runs one send to its reported end, and waits for its clean-up and log-out too.
    static FtpOutcome send(const FtpRequest& request, const QByteArray& bytes)
    {
        FtpTransfer transfer;
        QSignalSpy done(&transfer, &FtpTransfer::finished);
        transfer.send(request, bytes);
        // With no report in 30 s the caller gets Cancelled, a kind that no test here expects, so
        // its own comparison fails.
        if (!done.wait(30000)) return {FtpOutcome::Kind::Cancelled, -1};
        // The macro contains a bare return, which a function returning FtpOutcome cannot hold.
        // Inside the lambda it leaves just the lambda: a timeout marks the test as failed, and the
        // outcome is still returned.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!transfer.isBusy(), 20000); }();
        return done.first().first().value<FtpOutcome>();
    }

private slots:
    void initTestCase()
    {
        // The rule names no message type, so debug lines of these categories are captured as well.
        QLoggingCategory::setFilterRules(QStringLiteral("kivora.*=true"));
        qInstallMessageHandler(&keepMessage);
    }

    void init()
    {
        QDir(local.path()).removeRecursively();
        QDir().mkpath(local.path());
        logged.clear();
    }

    // held decides whether the server starts with a list, and so whether a backup is expected. The
    // 450 row holds no list either and must end just like the plain first send.
    void replacesTheListAfterBackingItUp_data()
    {
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("passive");
        QTest::addColumn<int>("emptyListing");
        QTest::newRow("a list there") << true << true << 0;
        QTest::newRow("the first send") << false << true << 0;
        QTest::newRow("the first send, \"450 No files found\"") << false << true << 450;
        QTest::newRow("active mode") << true << false << 0;
    }
    void replacesTheListAfterBackingItUp()
    {
        QFETCH(bool, held);
        QFETCH(bool, passive);
        QFETCH(int, emptyListing);
        FtpServer::Options options;
        options.writable = true;
        options.emptyListing = emptyListing;
        FtpServer server(options);
        QVERIFY(server.start());
        if (held) server.putList(earlier);
        FtpRequest request = requestFor(server);
        request.passive = passive;

        const FtpOutcome outcome = send(request, image);
        QCOMPARE(outcome.kind, FtpOutcome::Kind::Sent);
        QCOMPARE(outcome.backedUp, held);
        QCOMPARE(server.list(), image);
        // A single name shows that the temporary upload was renamed and not left beside the list.
        QCOMPARE(server.files(), QStringList{"QB.uiptv"});
        QCOMPARE(QFileInfo::exists(backupFile()), held);
        if (held) QCOMPARE(readAll(backupFile()), earlier);

        const QStringList cmds = server.commands();
        const auto at = [&cmds](const char* command) { return cmds.indexOf(QLatin1String(command)); };
        // indexOf gives -1 for a command that was not sent. With this one known to be at 0 or
        // later, each "less than" below also proves that the later command is there.
        QVERIFY(at("RETR QB.uiptv") >= 0);
        QVERIFY(at("RETR QB.uiptv") < at("STOR QB.uiptv.tmp"));
        QVERIFY(at("STOR QB.uiptv.tmp") < at("SIZE QB.uiptv.tmp"));
        // The size has to be asked before the rename, or a short upload could already have taken
        // the list's place.
        QVERIFY(at("SIZE QB.uiptv.tmp") < at("RNFR /QB.uiptv.tmp"));
        QCOMPARE(cmds.at(at("RNFR /QB.uiptv.tmp") + 1), QStringLiteral("RNTO /QB.uiptv"));
        // The pattern is anchored at its end, so the upload to QB.uiptv.tmp does not match: the
        // list's own name must not be written directly.
        QVERIFY(!cmds.filter(QRegularExpression("^STOR QB\\.uiptv$")).size());
        QCOMPARE(cmds.count("USER kivora"), 1); // one connection for every step
        QVERIFY(
            cmds.filter(QRegularExpression("^(PASV|PORT)")).first().startsWith(passive ? "PASV" : "PORT"));
    }

    void aFailureLeavesTheListAsItWas_data()
    {
        QTest::addColumn<FtpServer::Options>("options");
        QTest::addColumn<bool>("rightPassword");
        QTest::addColumn<FtpOutcome::Kind>("kind");
        QTest::addColumn<int>("code"); // -1: any system error number
        QTest::addColumn<qint64>("remoteSize");
        // Gives each row fresh options, so that a failure set up for one row does not carry over
        // into the next.
        const auto writable = [] {
            FtpServer::Options o;
            o.writable = true;
            return o;
        };
        FtpServer::Options o = writable();
        QTest::newRow("refused login") << o << false << FtpOutcome::Kind::Refused << 530 << qint64(-1);
        o = writable();
        o.storReply = 552;
        QTest::newRow("552 on STOR") << o << true << FtpOutcome::Kind::Refused << 552 << qint64(-1);
        o = writable();
        o.cutStor = 3000;
        QTest::newRow("connection cut mid-STOR")
            << o << true << FtpOutcome::Kind::Refused << -1 << qint64(-1);
        o = writable();
        o.sizeOffset = -1;
        // The image is 8 + 60 * 2120 = 127208 bytes. With an offset of -1 the reported size is
        // 127207, which is 60 * 2120 + 7.
        QTest::newRow("wrong SIZE") << o << true << FtpOutcome::Kind::WrongSize << 0 << qint64(60 * 2120 + 7);
        o = writable();
        o.noSize = true;
        // A size that cannot be learned counts as a wrong one, with -1 as the remote size.
        QTest::newRow("SIZE refused") << o << true << FtpOutcome::Kind::WrongSize << 0 << qint64(-1);
        o = writable();
        o.noRename = true;
        QTest::newRow("RNFR refused") << o << true << FtpOutcome::Kind::Refused << 502 << qint64(-1);
        QTest::newRow("read-only server")
            << FtpServer::Options() << true << FtpOutcome::Kind::Refused << 550 << qint64(-1);
    }
    void aFailureLeavesTheListAsItWas()
    {
        QFETCH(FtpServer::Options, options);
        QFETCH(bool, rightPassword);
        QFETCH(FtpOutcome::Kind, kind);
        QFETCH(int, code);
        QFETCH(qint64, remoteSize);
        FtpServer server(options);
        QVERIFY(server.start());
        server.putList(earlier);
        FtpRequest request = requestFor(server);
        if (!rightPassword) request.password = QStringLiteral("wrong");

        const FtpOutcome outcome = send(request, image);
        QCOMPARE(outcome.kind, kind);
        // Rows with -1 accept 1 to 399, a range that leaves out the FTP failure replies, which
        // start at 400.
        if (code >= 0)
            QCOMPARE(outcome.code, code);
        else
            QVERIFY(outcome.code > 0 && outcome.code < 400);
        QCOMPARE(outcome.remoteSize, remoteSize);
        QCOMPARE(server.list(), earlier);
        QCOMPARE(server.files(), QStringList{"QB.uiptv"}); // what was stored is gone again
        QVERIFY(!server.commands().contains("RNTO /QB.uiptv"));
        for (const QString& line : logged) {
            QVERIFY2(!line.contains(QLatin1String("secret")) && !line.contains(QLatin1String("wrong")),
                     qPrintable(line));
        }
        // With nothing captured, the loop above would pass without having looked at a single line.
        QVERIFY(!logged.isEmpty());
    }

    // A list the server will not hand over may not be replaced: no backup could be kept.
    void aListThatCannotBeRetrievedIsNotReplaced()
    {
        FtpServer::Options options;
        options.writable = true;
        FtpServer server(options);
        QVERIFY(server.start());
        // A folder under the list's name: the name exists on the server, but there is no file to
        // hand over.
        QVERIFY(QDir(server.root.path()).mkdir(QStringLiteral("QB.uiptv")));

        const FtpOutcome outcome = send(requestFor(server), image);
        QCOMPARE(outcome.kind, FtpOutcome::Kind::Refused);
        QCOMPARE(outcome.code, 550);
        QVERIFY(server.commands().filter(QRegularExpression("^STOR")).isEmpty());
        QVERIFY(!QFileInfo::exists(backupFile()));
    }

    void aCancelledSendNeverReports()
    {
        FtpServer::Options options;
        options.silent = true;
        FtpServer silent(options);
        QVERIFY(silent.start());
        FtpTransfer transfer;
        QSignalSpy done(&transfer, &FtpTransfer::finished);
        transfer.send(requestFor(silent), image);
        // Waits for the connection, so that the cancel meets a send under way and not one that has
        // yet to begin.
        QTRY_COMPARE_WITH_TIMEOUT(silent.accepted(), 1, 20000);
        transfer.cancel();
        // The count is read once the transfer is idle, as a report could still come before that.
        QTRY_VERIFY_WITH_TIMEOUT(!transfer.isBusy(), 20000);
        QCOMPARE(done.count(), 0);
        QVERIFY(!QFileInfo::exists(backupFile()));
    }

    // Makes seven backups, from 09:10 to 09:16, of which the two oldest must go. QB-mine.uiptv has
    // no time in its name and must be neither deleted nor counted among the five.
    void keepsTheNewestFiveBackups()
    {
        QStringList made;
        for (int minute = 10; minute < 17; ++minute) {
            made << ReceiverBackups::pathFor(local.path(), QDateTime(QDate(2026, 12, 19), QTime(9, minute)));
            QFile f(made.last());
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QFile other(local.filePath(QStringLiteral("QB-mine.uiptv")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();

        ReceiverBackups::keepNewest(local.path());
        QStringList kept;
        for (const QString& path : made.mid(2))
            kept << QFileInfo(path).fileName();
        kept << QStringLiteral("QB-mine.uiptv");
        // The folder is listed by name, so the expected names have to be in that order too.
        kept.sort();
        QCOMPARE(QDir(local.path()).entryList(QDir::Files, QDir::Name), kept);
    }
};

QTEST_GUILESS_MAIN(FtpSendTest)
#include "FtpSendTest.moc"
