#include "UrlRead.h"
#include "HttpStream.h"
#include "ListDocument.h"
#include "LogCapture.h"
#include "LoopbackHttpServer.h"
#include "RecordingPrompts.h"
#include "ServiceList.h"
#include "UrlCredentials.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QStringList>
#include <QThread>
#include <cstring>
#include <gtest/gtest.h>
#include <thread>
#include <tuple>

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// A playlist of n services named "Channel 1" ... with their streams.
QByteArray playlist(int n)
{
    QByteArray out = "#EXTM3U\n";
    for (int i = 1; i <= n; ++i)
        out += "#EXTINF:-1 group-title=\"News\",Channel " + QByteArray::number(i) +
               "\nhttp://streams.example/" + QByteArray::number(i) + ".ts\n";
    return out;
}

QString reportOf(int added)
{
    return importReportText(added, 0);
}

struct Reading
{
    RecordingPrompts prompts;
    ListDocument document{prompts};
    ReadResult result = ReadResult::Failed;

    int rows() { return document.services().RowCount(); }
};

void read(Reading& r, const QString& url, const HttpBounds& bounds = {})
{
    r.result = UrlRead(bounds).read(r.document, url);
}

class UrlReadTest : public ::testing::Test
{
protected:
    LoopbackHttpServer server;
};

// The body reaches the reader as it arrives, in every form a server sends it, and the format
// comes from the path or, for a provider's script, from the content.
TEST_F(UrlReadTest, APlaylistIsReadInEveryFormItComesIn)
{
    const QByteArray big = playlist(6000); // past the reader's window and the stream's step
    const QByteArray small = playlist(12);
    struct Case
    {
        const char* path;
        const QByteArray& body;
        int services;
    } const cases[] = {
        {"/list/plain/list.m3u", big, 6000},
        {"/list/gzip/list.m3u", big, 6000},
        {"/list/chunked/list.m3u", big, 6000},
        {"/list/slow/list.m3u", small, 12},
        {"/list/plain/get.php?username=u&type=m3u_plus", big, 6000},
        {"/list/gzip/get.php", big, 6000},
        {"/redirect/3/list/chunked/get.php", big, 6000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        server.setList(c.body);
        Reading r;
        read(r, server.url(QString::fromLatin1(c.path)));
        EXPECT_EQ(r.result, ReadResult::Completed);
        ASSERT_EQ(r.rows(), c.services);
        EXPECT_EQ(r.document.services().texts(c.services - 1).name,
                  "Channel " + QByteArray::number(c.services));
        EXPECT_EQ(r.prompts.texts(), QStringList{reportOf(c.services)});
        EXPECT_EQ(r.document.currentPath(), server.url(QString::fromLatin1(c.path)));
    }
}

TEST_F(UrlReadTest, SyncMergesTheBodyIntoTheList)
{
    server.setList(playlist(3));
    Reading r;
    read(r, server.url("/list/plain/list.m3u"));
    server.setList("#EXTM3U\n#EXTINF:-1,Channel 2\nhttp://new/2\n#EXTINF:-1,Channel 9\nhttp://new/9\n");
    r.prompts.clear();
    r.document.setMergeMode(true);
    read(r, server.url("/list/chunked/more.m3u"));
    EXPECT_EQ(r.result, ReadResult::Completed);
    EXPECT_EQ(r.rows(), 4);
    EXPECT_EQ(r.document.services().texts(1).url, "http://new/2");
    EXPECT_EQ(r.prompts.texts(), QStringList{importReportText(1, 1)});
}

// One box in the program's words, and the list as it was.
TEST_F(UrlReadTest, AnAnswerWithoutAListLeavesTheListAsItWas)
{
    const QString port = QString::number(server.port());
    HttpBounds publicSite;
    publicSite.testResolve = {"provider.example.com:" + port.toUtf8() + ":127.0.0.1"};
    const QString provider = "http://provider.example.com:" + port;
    struct Case
    {
        QString url;
        QString reason;
    } const cases[] = {
        {server.url("/status/404"), "The server answered 404 Not Found."},
        {server.url("/status/500/list.m3u"), "The server answered 500 Status."},
        {server.url("/redirect/6/list/plain/list.m3u"), "It was redirected more than 5 times."},
        {provider + "/to?http://127.0.0.1:" + port + "/list/plain/list.m3u",
         "A public host redirected it into the local network, which is not followed."},
        {provider + "/to?http://localhost:" + port + "/list/plain/list.m3u",
         "A public host redirected it into the local network, which is not followed."},
        {server.url("/empty"),
         "Its path names no list format (.uiptv, .m3u, .m3u8, .cfg and .txt), and what it sends is no M3U "
         "playlist."},
        {QStringLiteral("http://127.0.0.1:%1/list.m3u").arg(server.closedPort()), "The transfer failed: "},
    };
    server.setList(playlist(5));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        Reading r;
        r.document.setMergeMode(true);
        read(r, server.url("/list/plain/list.m3u")); // the list as it was
        r.prompts.clear();
        read(r, c.url, publicSite);
        EXPECT_EQ(r.result, ReadResult::Failed);
        EXPECT_EQ(r.rows(), 5);
        ASSERT_EQ(r.prompts.boxes.size(), 1);
        EXPECT_EQ(r.prompts.boxes[0].kind, "error");
        EXPECT_TRUE(r.prompts.boxes[0].text.startsWith("Cannot open URL \"" + c.url + "\". " + c.reason))
            << r.prompts.boxes[0].text.toStdString();
    }
    EXPECT_EQ(server.requestsFor("/list/plain/list.m3u"), int(std::size(cases)));
}

TEST_F(UrlReadTest, AnAddressTheUserTypedIsFollowedAsTyped)
{
    server.setList(playlist(2));
    Reading r;
    // Written as an address: libcurl may try ::1 first for "localhost", a packet past 127.0.0.1.
    read(r, server.url(QStringLiteral("/to?http://127.0.0.1:%1/list/plain/list.m3u").arg(server.port())));
    EXPECT_EQ(r.result, ReadResult::Completed);
    EXPECT_EQ(r.rows(), 2);
}

// What came before the body broke off stays: the reader ends as at the end of a file cut there
// (its report, or its error for an entry cut in two), then one box says why.
TEST_F(UrlReadTest, ABodyCutOffKeepsWhatWasRead)
{
    HttpBounds quick;
    quick.stallTimeoutMs = 300;
    struct Case
    {
        const char* path;
        const char* reason;
    } const cases[] = {
        {"/list/cut/list.m3u", "The connection ended before the whole list came ("},
        {"/list/stall/list.m3u", "No byte came for 300 ms."},
    };
    server.setList(playlist(1000));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Reading r;
        read(r, server.url(QString::fromLatin1(c.path)), quick);
        EXPECT_EQ(r.result, ReadResult::Failed);
        EXPECT_GT(r.rows(), 400);
        EXPECT_LT(r.rows(), 600);
        ASSERT_EQ(r.prompts.boxes.size(), 2);
        EXPECT_TRUE(r.prompts.boxes[0].text == reportOf(r.rows()) ||
                    r.prompts.boxes[0].text.startsWith("The M3u file ends with an #EXTINF line"));
        EXPECT_TRUE(r.prompts.boxes[1].text.startsWith(
            "Cannot read URL \"" + server.url(QString::fromLatin1(c.path)) + "\". " + c.reason))
            << r.prompts.boxes[1].text.toStdString();
    }
}

// A body read in parts as it arrives, decoded or joined by libcurl or cut off within a part,
// leaves what a read in one pass leaves: the services, the boxes and the failure; also when
// only some groups are kept.
TEST_F(UrlReadTest, ABodyReadInPartsEndsAsInOnePass)
{
    QByteArray body = "#EXTM3U\n";
    for (int i = 0; i < 3000; ++i)
        body += "#EXTINF:-1 group-title=\"G" + QByteArray::number(i % 3) + "\",C" + QByteArray::number(i) +
                (i % 7 ? "\n" : "\n# note\n#EXTVLCOPT:x\n") + "http://h/" + QByteArray::number(i) + "\n";
    server.setList(body);
    GroupFilter oneGroup;
    oneGroup.keep("G1");
    const auto readIn = [&](const char* path, qint64 partBytes, const GroupFilter& groups) {
        Reading r;
        r.document.setPartBytes(partBytes);
        r.document.setGroupFilter(groups);
        read(r, server.url(QString::fromLatin1(path)));
        return std::tuple<ReadResult, std::vector<Service>, QStringList>(
            r.result, r.document.services().services(), r.prompts.texts());
    };
    for (const char* path :
         {"/list/plain/get.php", "/list/gzip/get.php", "/list/chunked/list.m3u8", "/list/cut/get.php"}) {
        SCOPED_TRACE(path);
        for (const GroupFilter& groups : {GroupFilter(), oneGroup}) {
            const auto whole = readIn(path, qint64(1) << 40, groups);
            EXPECT_EQ(std::get<0>(whole), strstr(path, "cut") ? ReadResult::Failed : ReadResult::Completed);
            for (qint64 part : {1000, 16 * 1024})
                EXPECT_EQ(readIn(path, part, groups), whole);
        }
    }
}

// The reader's memory bound ends a body that never ends.
TEST_F(UrlReadTest, ABodyWithoutEndStopsAtTheMemoryBound)
{
    server.setList(playlist(2000));
    Reading r;
    r.document.setHoldLimit(4 << 20);
    read(r, server.url("/list/endless/list.m3u"));
    EXPECT_EQ(r.result, ReadResult::Failed);
    EXPECT_GT(r.rows(), 0);
    ASSERT_FALSE(r.prompts.boxes.isEmpty());
    EXPECT_EQ(r.prompts.boxes.last().text, "Cannot read URL \"" + server.url("/list/endless/list.m3u") +
                                               "\". The list would take more than 4 MiB of memory.");
}

TEST_F(UrlReadTest, CancelEndsAReadThatWaits)
{
    server.setList(playlist(1000));
    Reading r;
    UrlRead reading;
    std::thread canceller([&] {
        while (server.requestsFor("/list/stall/list.m3u") == 0)
            QThread::msleep(5);
        reading.cancel();
    });
    r.result = reading.read(r.document, server.url("/list/stall/list.m3u"));
    canceller.join();
    EXPECT_EQ(r.result, ReadResult::Failed);
    EXPECT_TRUE(reading.cancelled());
    // Before the head came or after: the read in place says so; the window drops it instead.
    ASSERT_FALSE(r.prompts.boxes.isEmpty());
    EXPECT_TRUE(r.prompts.boxes.last().text.endsWith(server.url("/list/stall/list.m3u") + "\". Cancelled."))
        << r.prompts.boxes.last().text.toStdString();
}

TEST(UrlCredentials, TheUserPartAndSecretValuesAreMasked)
{
    const struct
    {
        const char* url;
        const char* masked;
    } cases[] = {
        {"http://host/get.php?username=joe&password=s3cret&type=m3u_plus",
         "http://host/get.php?username=joe&password=…&type=m3u_plus"},
        {"https://joe:s3cret@host:8080/list.m3u", "https://…@host:8080/list.m3u"},
        {"http://host/a?PASS=x;Token=abc#frag", "http://host/a?PASS=…;Token=…#frag"},
        {"http://host/a?passport=1&password=", "http://host/a?passport=1&password="},
        {"http://host/path@x?pass=1", "http://host/path@x?pass=…"},
        {"http://host/list.m3u", "http://host/list.m3u"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(UrlCredentials::masked(QString::fromUtf8(c.url)), QString::fromUtf8(c.masked));
        EXPECT_EQ(UrlCredentials::holdsAny(QString::fromUtf8(c.url)), qstrcmp(c.url, c.masked) != 0);
    }
    EXPECT_EQ(UrlCredentials::scrubbed("no s%33cret or s3cret here", "http://h/?token=s%33cret"),
              "no … or … here");
}

// Neither the boxes, nor the path the status strip shows, nor the log hold a credential.
TEST_F(UrlReadTest, CredentialsReachNoBoxPathOrLog)
{
    server.setList(playlist(3));
    const QString secrets = "://joe:pa55word@";
    const QString query = "?username=joe&password=hunter2&token=t0ken-9";
    const LogCapture log;
    Reading r;
    read(r, server.url("/list/plain/list.m3u" + query).replace("://", secrets));
    EXPECT_EQ(r.result, ReadResult::Completed);
    EXPECT_EQ(r.document.currentPath(),
              server.url("/list/plain/list.m3u?username=joe&password=…&token=…").replace("://", "://…@"));
    read(r, server.url("/status/404" + query).replace("://", secrets));
    read(r, server.url("/list/cut/list.m3u" + query).replace("://", secrets));
    const QString seen = r.prompts.texts().join('\n') + '\n' + log.text() + '\n' + r.document.currentPath();
    EXPECT_TRUE(log.text().contains("kivora.fetch")) << log.text().toStdString();
    for (const char* secret : {"pa55word", "hunter2", "t0ken-9"})
        EXPECT_FALSE(seen.contains(QLatin1String(secret))) << secret << '\n' << seen.toStdString();
}

} // namespace
