/*
 * Runs retrieves from a local FtpServer through FtpTransfer and compares the outcome, the local
 * file and the commands the server received. The rule behind most tests is that a complete list
 * alone may replace the local copy, so they first write "earlier copy" to the file and look for
 * it, or for the new bytes, afterwards. init() empties the folder before each test and data row,
 * so a leftover temporary file shows up as a second name. The request's own validation is tested
 * separately, without a server.
 */
#include "FtpTransfer.h"
#include "FtpRequest.h"
#include "FtpServer.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

// Lets the outcome kind be a column type in the data tables below.
Q_DECLARE_METATYPE(FtpOutcome::Kind)

class FtpTransferTest : public QObject
{
    Q_OBJECT

    QTemporaryDir local;

    // Both the target of the retrieves and the file that tests fill beforehand with an earlier
    // copy.
    QString localFile() const { return local.filePath(QStringLiteral("QB.uiptv")); }

    FtpRequest requestFor(const FtpServer& server, bool passive = true) const
    {
        return FtpRequest{QStringLiteral("127.0.0.1"), server.portText(), QStringLiteral("kivora"),
                          QStringLiteral("secret"),    passive,           localFile()};
    }

    // A file that cannot be opened reads as empty, which differs from "earlier copy", so losing
    // the copy fails a test just as changing it does.
    static QByteArray readAll(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Must return void, as QVERIFY leaves the function with a bare return. A failed open marks the
    // test as failed, yet the caller carries on. The bytes are flushed when f is destroyed at the
    // end, so they are on disk before a transfer starts.
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Runs one retrieve to its reported end.
    static FtpOutcome retrieve(const FtpRequest& request)
    {
        FtpTransfer transfer;
        QSignalSpy done(&transfer, &FtpTransfer::finished);
        transfer.start(request);
        // No report in 30 s gives Cancelled, a kind that no test here expects, so the caller's
        // comparison fails.
        if (!done.wait(30000)) return {FtpOutcome::Kind::Cancelled, -1};
        // Returns as soon as the outcome is in and does not wait for the log-out, so a caller that
        // checks for QUIT has to wait for it.
        return done.first().first().value<FtpOutcome>();
    }

    // The header announces two records, which need 8 + 2 * 2120 = 4248 bytes. The list has 5008,
    // so it also covers surplus bytes after the last record, which are kept in the local copy. The
    // length 8 is given because the literal contains zero bytes.
    static QByteArray listBytes() { return QByteArray("IPTV\x02\x00\x00\x00", 8) + QByteArray(5000, 'x'); }

private slots:
    void init()
    {
        // Removes the folder with everything in it and makes it anew under the same path, which
        // the QTemporaryDir goes on using.
        QDir(local.path()).removeRecursively();
        QDir().mkpath(local.path());
    }

    void requestProblems_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("problem"); // how the message starts, empty for none
        QTest::newRow("address") << "192.168.1.10"
                                 << "21"
                                 << "pw"
                                 << "";
        // 65535 is the highest port there is, and an empty password is accepted.
        QTest::newRow("name, top port") << "receiver.local"
                                        << "65535"
                                        << ""
                                        << "";
        QTest::newRow("empty host") << ""
                                    << "21"
                                    << "pw"
                                    << "The FTP host is empty";
        // This row and the next two hold characters that have a meaning of their own in a URL: a
        // slash ends the host, an @ sets off a user and a colon a port.
        QTest::newRow("host with a path") << "h/etc"
                                          << "21"
                                          << "pw"
                                          << "The FTP host \"h/etc\"";
        QTest::newRow("host with a user") << "u@h"
                                          << "21"
                                          << "pw"
                                          << "The FTP host \"u@h\"";
        QTest::newRow("host with a port") << "h:2121"
                                          << "21"
                                          << "pw"
                                          << "The FTP host \"h:2121\"";
        QTest::newRow("host with a blank") << "a b"
                                           << "21"
                                           << "pw"
                                           << "The FTP host \"a b\"";
        QTest::newRow("empty port") << "h"
                                    << ""
                                    << "pw"
                                    << "The FTP port \"\"";
        QTest::newRow("port 0") << "h"
                                << "0"
                                << "pw"
                                << "The FTP port \"0\"";
        // One past the largest 16-bit port number.
        QTest::newRow("port too big") << "h"
                                      << "65536"
                                      << "pw"
                                      << "The FTP port \"65536\"";
        // QString's number conversion would read "+21", and " 21" in the next row, as 21, so
        // converting the text is not enough to refuse them.
        QTest::newRow("port with a sign") << "h"
                                          << "+21"
                                          << "pw"
                                          << "The FTP port \"+21\"";
        QTest::newRow("port with blanks") << "h"
                                          << " 21"
                                          << "pw"
                                          << "The FTP port \" 21\"";
        QTest::newRow("port as a word") << "h"
                                        << "ftp"
                                        << "pw"
                                        << "The FTP port \"ftp\"";
        // A line break ends an FTP command, so the text after it would reach the server as a
        // command of its own, here one that deletes the list.
        QTest::newRow("password with a line break") << "h"
                                                    << "21"
                                                    << "pw\r\nDELE QB.uiptv"
                                                    << "The FTP user name or password";
    }
    void requestProblems()
    {
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(QString, password);
        QFETCH(QString, problem);
        const FtpRequest request{host, port, QStringLiteral("root"), password, true, localFile()};
        // Every string starts with the empty one, so the prefix check below would pass for any
        // message. A request without a problem therefore needs an exact comparison.
        if (problem.isEmpty())
            QCOMPARE(request.problem(), QString());
        else
            QVERIFY2(request.problem().startsWith(problem), qPrintable(request.problem()));
    }

    void retrievesInBothModes_data()
    {
        QTest::addColumn<bool>("passive");
        QTest::addColumn<QString>("dataCommand");
        QTest::newRow("passive") << true << "PASV";
        // The prefix stops after the address, since the two numbers that follow encode a port that
        // is not known beforehand.
        QTest::newRow("active") << false << "PORT 127,0,0,1,";
    }
    void retrievesInBothModes()
    {
        QFETCH(bool, passive);
        QFETCH(QString, dataCommand);
        FtpServer server;
        QVERIFY(server.start());
        server.putList(listBytes());
        // An existing file must be replaced, not just a missing one created.
        writeFile(localFile(), "earlier copy");

        const FtpOutcome outcome = retrieve(requestFor(server, passive));
        QCOMPARE(outcome.kind, FtpOutcome::Kind::Retrieved);
        QCOMPARE(readAll(localFile()), listBytes());
        QCOMPARE(QDir(local.path()).entryList(QDir::Files), QStringList{"QB.uiptv"});

        // The outcome is reported before the log-out is over, so QUIT may still be on its way
        // here. The command list is copied after this wait for the same reason.
        QTRY_VERIFY_WITH_TIMEOUT(server.commands().contains("QUIT"), 20000);
        const QStringList cmds = server.commands();
        QCOMPARE(cmds.mid(0, 2), (QStringList{"USER kivora", "PASS secret"}));
        QVERIFY(cmds.indexOf("CWD /") < cmds.indexOf("RETR QB.uiptv"));
        // Binary mode, without which line-end conversion could alter the list's bytes.
        QVERIFY(cmds.contains("TYPE I"));
        // The extended commands are part of the pattern, so a single match shows that one data
        // connection was set up and that EPSV or EPRT was not tried first.
        QCOMPARE(cmds.filter(QRegularExpression("^(PASV|PORT|EPSV|EPRT)")).size(), 1);
        QVERIFY(cmds.filter(QRegularExpression("^(PASV|PORT|EPSV|EPRT)")).first().startsWith(dataCommand));
        QCOMPARE(cmds.last(), QStringLiteral("QUIT"));
    }

    void failuresKeepTheEarlierCopy_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<int>("truncate");
        QTest::addColumn<bool>("serverUp");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<FtpOutcome::Kind>("kind");
        QTest::addColumn<int>("code");
        // 1 MiB, far above the 5008 bytes of the list, so the limit plays no part in the rows that
        // use it.
        const qint64 plenty = 1 << 20;
        using K = FtpOutcome::Kind;
        QTest::newRow("refused login") << "wrong" << true << -1 << true << plenty << K::Refused << 530;
        QTest::newRow("missing file") << "secret" << false << -1 << true << plenty << K::Refused << 550;
        // The code is a system error number here, not an FTP reply, as no server answered.
        QTest::newRow("connection refused")
            << "secret" << true << -1 << false << plenty << K::Refused << ECONNREFUSED;
        // The limit of 4096 bytes lies below the 5008 bytes of the list.
        QTest::newRow("too large") << "secret" << true << -1 << true << qint64(4096) << K::TooLarge << 0;
    }
    void failuresKeepTheEarlierCopy()
    {
        QFETCH(QString, password);
        QFETCH(bool, fileThere);
        QFETCH(int, truncate);
        QFETCH(bool, serverUp);
        QFETCH(qint64, maxBytes);
        QFETCH(FtpOutcome::Kind, kind);
        QFETCH(int, code);
        FtpServer::Options options;
        options.truncate = truncate;
        FtpServer server(options);
        QVERIFY(server.start());
        if (fileThere) server.putList(listBytes());
        writeFile(localFile(), "earlier copy");
        FtpRequest request = requestFor(server);
        request.password = password;
        request.maxBytes = maxBytes;
        // The server keeps running; just the port in the request changes.
        if (!serverUp) request.port = FtpServer::closedPort();

        const FtpOutcome outcome = retrieve(request);
        QCOMPARE(outcome.kind, kind);
        QCOMPARE(outcome.code, code);
        QCOMPARE(readAll(localFile()), QByteArray("earlier copy"));
        // No partial download may stay beside the earlier copy.
        QCOMPARE(QDir(local.path()).entryList(QDir::Files), QStringList{"QB.uiptv"});
    }

    // Half of the list, then the server's final reply; with or without its size announced.
    void aCutTransferKeepsTheEarlierCopy_data()
    {
        QTest::addColumn<int>("finalReply");
        QTest::addColumn<bool>("noSize");
        QTest::addColumn<FtpOutcome::Kind>("kind");
        QTest::addColumn<int>("code");
        using K = FtpOutcome::Kind;
        QTest::newRow("426") << 426 << false << K::Refused << 426;
        QTest::newRow("451, no size") << 451 << true << K::Refused << 451;
        QTest::newRow("552") << 552 << false << K::Refused << 552;
        // In this row and the next the server reports success although half of the list is
        // missing, so the shortfall has to be found on the client's side.
        QTest::newRow("226, no size") << 0 << true << K::Incomplete << 0;
        QTest::newRow("226") << 0 << false << K::Incomplete << 0;
    }
    void aCutTransferKeepsTheEarlierCopy()
    {
        QFETCH(int, finalReply);
        QFETCH(bool, noSize);
        QFETCH(FtpOutcome::Kind, kind);
        QFETCH(int, code);
        FtpServer::Options options;
        // 5008 / 2 = 2504 bytes arrive, fewer than the 4248 that the two announced records need. A
        // cut that left 4248 or more would still pass as a whole list.
        options.truncate = int(listBytes().size() / 2);
        options.finalReply = finalReply;
        options.noSize = noSize;
        FtpServer server(options);
        QVERIFY(server.start());
        server.putList(listBytes());
        writeFile(localFile(), "earlier copy");

        const FtpOutcome outcome = retrieve(requestFor(server));
        QCOMPARE(outcome.kind, kind);
        QCOMPARE(outcome.code, code);
        QCOMPARE(readAll(localFile()), QByteArray("earlier copy"));
        QCOMPARE(QDir(local.path()).entryList(QDir::Files), QStringList{"QB.uiptv"});
    }

    // Whatever follows the announced records does not matter; a foreign file is not a list.
    void onlyAWholeVeltaListReplacesTheCopy_data()
    {
        QTest::addColumn<QByteArray>("remote");
        QTest::addColumn<FtpOutcome::Kind>("kind");
        using K = FtpOutcome::Kind;
        // Two records announced. The length is passed because the zero bytes would otherwise end
        // the text early.
        const QByteArray header("IPTV\x02\x00\x00\x00", 8);
        // 8 + 4240 = 4248 bytes is just enough; the next row has 4247.
        QTest::newRow("exactly two records") << header + QByteArray(2 * 2120, 'x') << K::Retrieved;
        QTest::newRow("a byte short") << header + QByteArray(2 * 2120 - 1, 'x') << K::Incomplete;
        // With a count of zero the header alone is a whole list.
        QTest::newRow("no records announced") << QByteArray("IPTV\0\0\0\0", 8) << K::Retrieved;
        // The first four bytes are right, but the header breaks off inside the count.
        QTest::newRow("header cut") << QByteArray("IPTV\0\0", 6) << K::Incomplete;
        QTest::newRow("empty") << QByteArray() << K::Incomplete;
        QTest::newRow("foreign") << QByteArray("<html>").append(5000, ' ') << K::Incomplete;
    }
    void onlyAWholeVeltaListReplacesTheCopy()
    {
        QFETCH(QByteArray, remote);
        QFETCH(FtpOutcome::Kind, kind);
        FtpServer server;
        QVERIFY(server.start());
        server.putList(remote);
        writeFile(localFile(), "earlier copy");
        QCOMPARE(retrieve(requestFor(server)).kind, kind);
        // On success the file must match the server's byte for byte; otherwise the earlier copy
        // must be untouched.
        QCOMPARE(readAll(localFile()),
                 kind == FtpOutcome::Kind::Retrieved ? remote : QByteArray("earlier copy"));
    }

    // The outcome comes with the transfer's end, not with the log-out, which is over within
    // 2 s of it: a server that sits on QUIT holds neither the outcome nor the worker.
    void aServerThatIgnoresQuitHoldsNothing_data()
    {
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<FtpOutcome::Kind>("kind");
        QTest::addColumn<int>("code");
        QTest::newRow("retrieved") << true << FtpOutcome::Kind::Retrieved << 0;
        QTest::newRow("missing file") << false << FtpOutcome::Kind::Refused << 550;
    }
    void aServerThatIgnoresQuitHoldsNothing()
    {
        QFETCH(bool, fileThere);
        QFETCH(FtpOutcome::Kind, kind);
        QFETCH(int, code);
        FtpServer::Options options;
        options.ignoreQuit = true;
        FtpServer server(options);
        QVERIFY(server.start());
        if (fileThere) server.putList(listBytes());

        FtpTransfer transfer;
        QSignalSpy done(&transfer, &FtpTransfer::finished);
        transfer.start(requestFor(server));
        QVERIFY(done.wait(30000));
        QCOMPARE(done.first().first().value<FtpOutcome>().kind, kind);
        QCOMPARE(done.first().first().value<FtpOutcome>().code, code);
        // qWaitFor's deadline is the clock's; QTRY_* counts its steps and may wait longer.
        QVERIFY(QTest::qWaitFor([&transfer] { return !transfer.isBusy(); }, 2000));
        // QUIT did reach the server, so the short wait above was not met by leaving the log-out
        // away. The next line makes sure that giving up on the reply brought no second report.
        QCOMPARE(server.commands().count("QUIT"), 1);
        QCOMPARE(done.size(), 1);
    }

    // A Velta header counts at most 65535 records: a list of that many arrives whole, a byte
    // more is refused.
    void theLargestVeltaListIsTheBound_data()
    {
        QTest::addColumn<int>("extra");
        QTest::addColumn<FtpOutcome::Kind>("kind");
        QTest::newRow("65535 records") << 0 << FtpOutcome::Kind::Retrieved;
        QTest::newRow("a byte more") << 1 << FtpOutcome::Kind::TooLarge;
    }
    void theLargestVeltaListIsTheBound()
    {
        QFETCH(int, extra);
        QFETCH(FtpOutcome::Kind, kind);
        FtpServer server;
        QVERIFY(server.start());
        QByteArray largest("IPTV\xff\xff\x00\x00", 8);
        // 8 + 2120 * 65535 = 138934208 bytes, plus one in the second row. The request leaves
        // maxBytes alone, so it is the default limit that is tested.
        largest.resize(8 + qint64(2120) * 65535 + extra, 'x');
        server.putList(largest);
        const FtpOutcome outcome = retrieve(requestFor(server));
        QCOMPARE(outcome.kind, kind);
        // A missing file has size 0. init() emptied the folder and no earlier copy is written
        // here, so 0 means that nothing was put in place.
        QCOMPARE(QFileInfo(localFile()).size(), kind == FtpOutcome::Kind::Retrieved ? largest.size() : 0);
    }

    void missingLocalFolderFailsBeforeConnecting()
    {
        FtpServer server;
        QVERIFY(server.start());
        server.putList(listBytes());
        FtpRequest request = requestFor(server);
        // The folder is never made, so there is nowhere to write the file.
        request.localFile = local.filePath(QStringLiteral("no such folder/QB.uiptv"));
        QCOMPARE(retrieve(request).kind, FtpOutcome::Kind::ClientFailed);
        // Not even a login was sent, so the local problem was found before the server was asked
        // for anything.
        QVERIFY(server.commands().isEmpty());
    }

    void aFreshConnectionFollowsARefusedLogin()
    {
        FtpServer server;
        QVERIFY(server.start());
        server.putList(listBytes());
        FtpTransfer transfer;
        QSignalSpy done(&transfer, &FtpTransfer::finished);
        FtpRequest wrong = requestFor(server);
        wrong.password = QStringLiteral("wrong");
        transfer.start(wrong);
        QVERIFY(done.wait(30000));
        // Taking the report out leaves the spy empty, so that the next one read is the second
        // transfer's.
        QCOMPARE(done.takeFirst().first().value<FtpOutcome>().code, 530);
        transfer.start(requestFor(server));
        QVERIFY(done.wait(30000));
        QCOMPARE(done.takeFirst().first().value<FtpOutcome>().kind, FtpOutcome::Kind::Retrieved);
        // Two logins on the same FtpTransfer: the connection with the refused one was not used
        // again.
        QCOMPARE(server.commands().count("USER kivora"), 2);
    }

    // In the second row nobody cancels: start() itself has to drop the retrieve that is still
    // running.
    void aCancelledRetrieveNeverReportsAndTheNextRunsClean_data()
    {
        QTest::addColumn<bool>("cancelFirst");
        QTest::newRow("cancel, then start") << true;
        QTest::newRow("start over a running one") << false;
    }
    void aCancelledRetrieveNeverReportsAndTheNextRunsClean()
    {
        QFETCH(bool, cancelFirst);
        FtpServer::Options silentOptions;
        silentOptions.silent = true;
        FtpServer silent(silentOptions);
        QVERIFY(silent.start());
        FtpServer server;
        QVERIFY(server.start());
        server.putList(listBytes());
        writeFile(localFile(), "earlier copy");

        FtpTransfer transfer;
        QSignalSpy done(&transfer, &FtpTransfer::finished);
        transfer.start(requestFor(silent));
        // Waits for the connection, so that the first retrieve is under way when it is cancelled
        // or replaced.
        QTRY_COMPARE_WITH_TIMEOUT(silent.accepted(), 1, 20000);
        if (cancelFirst) {
            transfer.cancel();
            QTRY_VERIFY_WITH_TIMEOUT(!transfer.isBusy(), 20000);
            QCOMPARE(done.count(), 0);
            QCOMPARE(readAll(localFile()), QByteArray("earlier copy"));
        }
        // From here both rows are alike: the one report allowed is that of this retrieve.
        transfer.start(requestFor(server));
        // Waits for the transfer to be idle instead of for its signal, so that a late report of
        // the first retrieve would be counted as well.
        QTRY_VERIFY_WITH_TIMEOUT(!transfer.isBusy(), 30000);
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first().first().value<FtpOutcome>().kind, FtpOutcome::Kind::Retrieved);
        QCOMPARE(readAll(localFile()), listBytes());
    }
};

QTEST_GUILESS_MAIN(FtpTransferTest)
#include "FtpTransferTest.moc"
