/*
 * Runs the command line in-process or otherwise through cli() and checks its exit status, output
 * and error text when a URL stands in for a playlist file. Each test first loads a playlist into
 * the loopback server with setList(), then passes a /list/ URL to the commands. Credentials are
 * planted in the URLs so the tests can also check that they stay out of the error text.
 */
#include "Cli.h"
#include "CliRun.h"
#include "LoopbackHttpServer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// kivora-cli with URLs where it takes a FILE, against the loopback server.
class CliUrlTest : public ::testing::Test
{
protected:
    LoopbackHttpServer server;
    QTemporaryDir dir;
};

TEST_F(CliUrlTest, ShowConvertAndCheckTakeAUrl)
{
    // Both entries point back at this server, so check gets one live answer and one 404 without
    // outside network access.
    server.setList("#EXTM3U\n#EXTINF:-1,News\n" + server.url("/live/news").toUtf8() + "\n#EXTINF:-1,Gone\n" +
                   server.url("/status/404").toUtf8() + "\n");
    const QString url = server.url("/list/gzip/get.php?username=joe&password=hunter2");
    const CliRun shown = cli({"show", url});
    EXPECT_EQ(shown.status, 0);
    EXPECT_EQ(shown.out,
              "News\t" + server.url("/live/news") + "\t\t0\nGone\t" + server.url("/status/404") + "\t\t0\n");

    const QString out = dir.filePath("out.cfg");
    const CliRun converted = cli({"convert", url, "-o", out});
    EXPECT_EQ(converted.status, 0) << converted.err.toStdString();
    QFile cfg(out);
    ASSERT_TRUE(cfg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(cfg.readAll().contains("NEWS"));

    const CliRun checked = cli({"check", url});
    EXPECT_EQ(checked.status, 0) << checked.err.toStdString();
    EXPECT_EQ(checked.out, "1\talive\tnone\t\tNews\n2\tdead\tnone\tHTTP 404\tGone\n");
    // Successful runs are searched too, since progress or warning text could also repeat the query
    // string.
    for (const CliRun* o : {&shown, &converted, &checked})
        EXPECT_FALSE(o->err.contains("hunter2")) << o->err.toStdString();
}

TEST_F(CliUrlTest, AUrlSyncsIntoAFileAndFailsInTheProgramsWords)
{
    const QString file = dir.filePath("base.m3u");
    QFile base(file);
    ASSERT_TRUE(base.open(QIODevice::WriteOnly));
    base.write("#EXTM3U\n#EXTINF:-1,News\nhttp://old/news\n");
    // Closing flushes the buffered write; otherwise cli() could read an empty or partial file.
    base.close();
    server.setList("#EXTM3U\n#EXTINF:-1,News\nhttp://new/news\n#EXTINF:-1,Sport\nhttp://new/sport\n");
    // News is in both lists and counts once: 1 + 2 entries give 2, not 3.
    const CliRun synced = cli({"show", "--count", file, server.url("/list/chunked/more.m3u")});
    EXPECT_EQ(synced.status, 0);
    EXPECT_EQ(synced.out, "2\n");

    const QString missing = server.url("/status/404").replace("://", "://joe:pa55word@");
    const CliRun failed = cli({"show", file, missing});
    EXPECT_EQ(failed.status, 2);
    // The readable first file must not yield partial output when the second source fails.
    EXPECT_EQ(failed.out, "");
    EXPECT_TRUE(failed.err.contains("error: Cannot open URL \"" +
                                    server.url("/status/404").replace("://", "://…@") +
                                    "\". The server answered 404 Not Found.\n"))
        << failed.err.toStdString();
    EXPECT_FALSE(failed.err.contains("pa55word"));
}

} // namespace
