/*
 * Runs the check command of kivora-cli through cli() and compares its exit status, its lines on
 * standard output and its messages on standard error. Each test writes its own list file, mostly
 * with URLs of the loopback server, and reads any list that was saved back with the show command.
 * A check that finds dead streams still exits 0; status 2 is for bad options, a refused drop and a
 * check that stopped early, and in those cases no output list may exist.
 */
#include "Cli.h"
#include "CliRun.h"
#include "IsolatedNetwork.h"
#include "ListBuilders.h"
#include "LoopbackHttpServer.h"
#include "RecordingPrompts.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>
#include <thread>

namespace {

// kivora-cli check against the loopback server, from a Velta list written for each test.
class CliCheckTest : public ::testing::Test
{
protected:
    // Writes the services as a Velta file and returns its path. The file is closed when the local
    // QFile goes at the return, so the command sees all of it. If it can't be opened, nothing is
    // written and the test is marked as failed, but it goes on with the path.
    QString listFile(const QString& name, std::initializer_list<Service> services)
    {
        ServiceList list;
        fillList(list, services);
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(veltaImage(list)) > 0);
        return file.fileName();
    }

    QString live(const QString& name) const { return server.url("/live/" + name); }

    // Made anew for each test along with the directory, so request counts start at zero and no
    // list is left from another test.
    LoopbackHttpServer server;
    QTemporaryDir dir;
};

TEST_F(CliCheckTest, PrintsALinePerServiceAndASummaryAndProbesASharedUrlOnce)
{
    const QString in =
        listFile("in.uiptv", {
                                 {"News", live("news"), server.url("/picon/png"), false},
                                 {"Gone", server.url("/status/404"), server.url("/picon/html"), false},
                                 {"Locked", server.url("/status/403"), "", false},
                                 {"Radio", "rtmp://127.0.0.1/radio", "", false},
                                 {"News again", live("news"), "", false},
                             });
    const CliRun r = cli({"check", in});
    EXPECT_EQ(r.status, 0);
    // Tab-separated: the number from 1, the state of the stream, that of the picon, the reasons
    // and the name. A reason for the picon follows that for the stream, as in "HTTP 404; picon:
    // not a picture". The reason field stays, empty, when all is well.
    EXPECT_EQ(r.out.toStdString(), "1\talive\talive\t\tNews\n"
                                   "2\tdead\tdead\tHTTP 404; picon: not a picture\tGone\n"
                                   "3\tblocked\tnone\tHTTP 403\tLocked\n"
                                   "4\tunchecked\tnone\trtmp is not checked\tRadio\n"
                                   "5\talive\tnone\t\tNews again\n");
    // Services without a picon show "none" and are left out of the picon counts, so these add up
    // to 2 for five services.
    EXPECT_TRUE(r.err.endsWith("info: streams: 2 alive, 1 dead, 1 blocked, 1 unchecked; "
                               "picons: 1 alive, 1 dead, 0 blocked, 0 unchecked\n"))
        << r.err.toStdString();
    EXPECT_EQ(server.requestsFor("/live/news"), 1);
}

TEST_F(CliCheckTest, DropDeadSavesTheListWithoutTheDeadServicesAndLeavesTheInputAlone)
{
    // Two and Four are dead, which is exactly half of the four services and so still within the
    // limit. Three is only blocked and must be kept.
    const QString in = listFile("in.uiptv", {
                                                {"One", live("1"), "", false},
                                                {"Two", server.url("/status/410"), "", true},
                                                {"Three", server.url("/status/403"), "", false},
                                                {"Four", "http://four.invalid/x", "", false},
                                            });
    const QString out = dir.filePath("out.uiptv");
    const CliRun r = cli({"check", "--drop-dead", in, "-o", out, "--jobs", "2"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.err.endsWith("; dropped: 2 services with a dead stream\n")) << r.err.toStdString();
    // The saved list holds the two survivors in their old order, with name, URL, an empty picon
    // and the flag as 0.
    EXPECT_EQ(cli({"show", out}).out.toStdString(), "One\t" + live("1").toStdString() + "\t\t0\n" +
                                                        "Three\t" + server.url("/status/403").toStdString() +
                                                        "\t\t0\n");
    EXPECT_EQ(cli({"show", "--count", in}).out, "4\n");
}

// More than half the list dead says more about the check than about the list.
TEST_F(CliCheckTest, DropDeadDropsAtMostHalfTheListUnlessToldToDropAll)
{
    // Three of the four are dead, one more than half allows: 3 x 2 = 6 is greater than 4.
    const QString in = listFile("in.uiptv", {
                                                {"One", live("1"), "", false},
                                                {"Two", server.url("/status/404"), "", false},
                                                {"Three", server.url("/status/410"), "", false},
                                                {"Four", "http://four.invalid/x", "", false},
                                            });
    const QString out = dir.filePath("out.uiptv");
    // The refusal comes after the check, since it names the number of dead services, but before
    // the output file is created.
    const CliRun refused = cli({"check", "--drop-dead", in, "-o", out});
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(refused.err.contains("error: --drop-dead would drop 3 of the 4 services, more than half the "
                                     "list; --drop-dead-all drops them all the same. Nothing was written.\n"))
        << refused.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));

    // The same list and output again, now without the limit. Only One is left.
    const CliRun all = cli({"check", "--drop-dead-all", in, "-o", out});
    EXPECT_EQ(all.status, 0);
    EXPECT_TRUE(all.err.endsWith("; dropped: 3 services with a dead stream\n")) << all.err.toStdString();
    EXPECT_EQ(cli({"show", "--count", out}).out, "1\n");
}

// With this machine's network down every probe fails here: the check stops with one error, exits
// 2, and writes nothing, whatever it was told to drop.
TEST_F(CliCheckTest, ACheckWithoutANetworkWritesNothingAndExitsTwo)
{
    const QString in = listFile("in.uiptv", {
                                                {"One", live("1"), "", false},
                                                {"Two", live("2"), "", false},
                                                {"Three", "http://127.0.0.2:8080/live", "", false},
                                                {"Four", "http://127.0.0.3:8080/live", "", false},
                                            });
    // Shared by the three cases, which works because none of them may create it.
    const QString out = dir.filePath("out.uiptv");
    const std::pair<const char*, QStringList> cases[] = {
        {"check", {"check", in}},
        {"--drop-dead", {"check", "--drop-dead", in, "-o", out}},
        {"--drop-dead-all", {"check", "--drop-dead-all", in, "-o", out}},
    };
    for (const auto& [what, args] : cases) {
        SCOPED_TRACE(what);
        CliRun r;
        QString skipped;
        // The isolation is entered on a thread of its own, which ends with it, so the test's own
        // thread keeps its network. join() must come before r and skipped are read, as the thread
        // writes both.
        std::thread([&] {
            IsolatedNetwork net;
            if (net.made())
                r = cli(args);
            else
                skipped = net.whyNot();
        }).join();
        // GTEST_SKIP returns from the function it stands in. Inside the lambda it would leave only
        // the lambda, and the checks below would run on an empty result.
        if (!skipped.isEmpty()) GTEST_SKIP() << skipped.toStdString();
        EXPECT_EQ(r.status, 2);
        // All four services get a line even though the check stopped early, while the error is
        // printed once and not for each service.
        EXPECT_EQ(r.out.count("\tunchecked\tnone\tnetwork unreachable\t"), 4) << r.out.toStdString();
        EXPECT_EQ(r.err.count("error: "), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("error: The check stopped early: network unreachable for "))
            << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }
}

TEST_F(CliCheckTest, TimeoutBoundsEachUrl)
{
    const QString in = listFile(
        "in.uiptv",
        {{"Silent", QStringLiteral("http://127.0.0.1:%1/live").arg(server.silentPort()), "", false}});
    // Half a second replaces the usual 8 s for each URL. A host that stays silent is unchecked and
    // not dead, so --drop-dead would not remove it.
    const CliRun r = cli({"check", "--timeout", "0.5", in});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "1\tunchecked\tnone\thost does not answer\tSilent\n");
}

TEST_F(CliCheckTest, MaxTimeBoundsTheWholeCheck)
{
    // Each probe would wait its 8 s for a host that never answers.
    const auto silent = [this](int i) {
        return QStringLiteral("http://127.0.0.1:%1/live/%2").arg(server.silentPort()).arg(i);
    };
    const QString in = listFile("in.uiptv", {{"A", silent(1), "", false},
                                             {"B", silent(2), "", false},
                                             {"C", silent(3), "", false},
                                             {"D", silent(4), "", false}});
    // 0.3 s for the whole check is far below the 8 s of a single probe, so this limit ends all
    // four. The reason tells it apart from the time-out of one URL, which reads "host does not
    // answer".
    const CliRun r = cli({"check", "--max-time", "0.3", in});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.count("\tunchecked\tnone\tnot reached in time\t"), 4) << r.out.toStdString();
}

TEST_F(CliCheckTest, BadOptionsExitTwoAndWriteNothing)
{
    // The list itself is valid, so a status of 2 can only come from the options.
    const QString in = listFile("in.uiptv", {{"One", live("1"), "", false}});
    const QString out = dir.filePath("never.uiptv");
    const std::pair<const char*, QStringList> cases[] = {
        {"no jobs", {"check", in, "--jobs", "0"}},
        {"jobs not a number", {"check", in, "--jobs", "many"}},
        {"jobs without a value", {"check", in, "--jobs"}},
        {"zero time-out", {"check", in, "--timeout", "0"}},
        {"negative time-out", {"check", in, "--timeout", "-3"}},
        {"zero max-time", {"check", in, "--max-time", "0"}},
        {"max-time not a number", {"check", in, "--max-time", "soon"}},
        {"an output without --drop-dead", {"check", in, "-o", out}},
        {"--drop-dead without an output", {"check", in, "--drop-dead"}},
        {"--drop-dead to an unknown format", {"check", in, "--drop-dead", "-o", dir.filePath("x.doc")}},
        {"a show option", {"check", in, "--count"}},
    };
    for (const auto& [what, args] : cases) {
        const CliRun r = cli(args);
        EXPECT_EQ(r.status, 2) << what;
        EXPECT_TRUE(r.err.startsWith("error: ")) << what;
        // Empty output shows that the command was refused before it printed a line for any
        // service.
        EXPECT_TRUE(r.out.isEmpty()) << what;
        EXPECT_FALSE(QFile::exists(out)) << what;
    }
    // Counted over all the cases together: the options are checked before the first probe is sent.
    EXPECT_EQ(server.requestsFor("/live/1"), 0);
}

TEST_F(CliCheckTest, HelpDocumentsCheck)
{
    const CliRun r = cli({"--help"});
    // The words must appear exactly so. The last phrase also fails if the help text breaks the
    // line within it.
    for (const char* word : {"kivora-cli check", "--jobs N", "--timeout S", "--max-time S", "--drop-dead",
                             "--drop-dead-all", "alive, dead, blocked or"})
        EXPECT_TRUE(r.out.contains(word)) << word;
}

} // namespace
