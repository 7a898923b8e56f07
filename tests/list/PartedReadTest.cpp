#include "ListDocument.h"
#include "ListFormat.h"
#include "RecordingPrompts.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string_view>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// The prompts with the line each read error names, which a box does not show.
class LinePrompts : public RecordingPrompts
{
public:
    void readError(const QString&, qint64 line, const QString& text) override
    {
        boxes.append({QStringLiteral("error at %1").arg(line), text});
    }
};

// What a read leaves: everything a user or a later save can see.
struct ReadEnd
{
    ReadResult result;
    std::vector<Service> services;
    QList<RecordingPrompts::Box> boxes;
    TextLines::Encoding encoding;
    QString passedOver;
    QString nul;
    PlaylistEnds playlist;
    QString failure;
};

// The text with a NUL byte for each "@".
QByteArray withNuls(const char* text)
{
    return QByteArray(text).replace('@', '\0');
}

std::string boxesText(const QList<RecordingPrompts::Box>& boxes)
{
    std::string text;
    for (const RecordingPrompts::Box& box : boxes)
        text += box.kind.toStdString() + ": " + box.text.toStdString() + "\n";
    return text;
}

void expectSame(const ReadEnd& a, const ReadEnd& b, const QByteArray& file)
{
    const std::string hex = file.left(400).toHex().toStdString();
    EXPECT_EQ(a.result, b.result) << hex;
    EXPECT_EQ(a.services, b.services) << hex;
    EXPECT_EQ(boxesText(a.boxes), boxesText(b.boxes)) << hex;
    EXPECT_EQ(a.encoding, b.encoding) << hex;
    EXPECT_EQ(a.passedOver, b.passedOver) << hex;
    EXPECT_EQ(a.nul, b.nul) << hex;
    EXPECT_EQ(a.playlist, b.playlist) << hex;
    EXPECT_EQ(a.failure, b.failure) << hex;
}

// The same text read in one pass and in parts of partBytes, both times into a list that
// held `before` (merged into it when merge is set): from a file, or as the body of a URL.
class PartedReadTest : public ::testing::Test
{
protected:
    ReadEnd readIn(const QByteArray& bytes, const char* format, qint64 partBytes, bool merge = false,
                   qint64 holdLimit = -1)
    {
        const QString path = dir.filePath(QStringLiteral("list.") + QLatin1String(format));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
        out.close();
        LinePrompts prompts;
        ListDocument document(prompts);
        document.setPartBytes(partBytes);
        document.setGroupFilter(groups);
        if (holdLimit >= 0) document.setHoldLimit(holdLimit);
        if (merge) {
            document.readFile(dir.filePath(QStringLiteral("before.m3u")), *ListFormats::byName("m3u"));
            prompts.clear();
        }
        document.setMergeMode(merge);
        const ReadResult result = streamed ? readStreamed(document, bytes, *ListFormats::forPath(path), path)
                                           : document.readFile(path, *ListFormats::forPath(path));
        return {result,
                document.services().services(),
                prompts.boxes,
                document.LineList().encoding,
                document.passedOverText(),
                document.nulText(),
                document.playlistEnds(),
                document.failure()};
    }

    // One pass (parts larger than the file) against parts of every size up to maxPart.
    void expectPartsReadAsOne(const QByteArray& bytes, const char* format, qint64 maxPart = 40,
                              bool merge = false, qint64 holdLimit = -1)
    {
        const ReadEnd whole = readIn(bytes, format, qint64(1) << 40, merge, holdLimit);
        for (qint64 part : {1, 2, 3, 5, 8, 13, 21})
            if (part <= maxPart) expectSame(whole, readIn(bytes, format, part, merge, holdLimit), bytes);
    }

    void SetUp() override
    {
        QFile before(dir.filePath(QStringLiteral("before.m3u")));
        ASSERT_TRUE(before.open(QIODevice::WriteOnly));
        before.write("#EXTM3U\n#EXTINF:-1 tvg-logo=\"p\" group-title=\"G\",News\nhttp://old/news\n"
                     "#EXTINF:-1,Sport\nhttp://old/sport\n");
    }

    // The bytes as a stream from a socket, written by another thread as the reader takes them.
    static ReadResult readStreamed(ListDocument& document, const QByteArray& bytes, const ListFormat& format,
                                   const QString& name)
    {
        int ends[2];
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
        const std::jthread writer([&bytes, end = ends[1]] {
            // A reader that stops early closes its end: the rest is not sent.
            for (qsizetype sent = 0, n = 0; sent < bytes.size() && n >= 0; sent += n)
                n = ::send(end, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
            ::close(end);
        });
        QFile stream;
        EXPECT_TRUE(stream.open(ends[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
        EXPECT_TRUE(stream.isSequential());
        return document.readFrom(stream, format, name);
    }

    QTemporaryDir dir;
    GroupFilter groups;    // of every read
    bool streamed = false; // each read's source: the file, or its bytes as a stream
};

TEST_F(PartedReadTest, PlaylistsReadInPartsAsInOnePass)
{
    const QByteArray cases[] = {
        // attributes, directives, comments, passed-over lines and blank lines between entries
        "#EXTM3U x-tvg-url=\"g\"\n#EXTINF:-1 tvg-id=\"a\" group-title=\"Kids\",One\n#EXTVLCOPT:ua=x\n"
        "http://a/1\n\n  \n#EXTINF:-1 tvg-logo=\"l\",Two\nhttp://a/2\nstray line\n# comment\n"
        "#EXTINF:-1,Three\n#EXTINF:-1,Four\nhttp://a/4\n",
        // CR LF and lone CR breaks, an indented info line, a name holding a comma in quotes
        "#EXTM3U\r\n#EXTINF:-1 tvg-name=\"a,b\",N1\r\nu1\r  #EXTINF:0,N2\ru2\r\n#EXTINF:-1,N3\nu3",
        // the last info line lacks its URL line: abandoned, its line named
        "#EXTM3U\n#EXTINF:-1,A\nu\n#EXTINF:-1,B\nu\n#EXTINF:-1,C\n",
        // no header; a header after blank lines; an empty text; a text ended by a NUL
        "\n\n#EXTINF:-1,A\nu\n#EXTINF:-1,B\nu\n",
        "\n \n\n#EXTM3U\n#EXTINF:-1,A\nu\n",
        "\n\n\n \n\n",
        withNuls("#EXTM3U\n#EXTINF:-1,A\nu\n#EXTINF:-1,B\nu@\n#EXTINF:-1,C\nu\n"),
        withNuls("#EXTM3U\n#EXTINF:-1,A\nu\n#EXTINF:-1,B@\nu\n#EXTINF:-1,C\nu\n"),
        // marked UTF-8 with an invalid line; unmarked UTF-8; unmarked Windows-1252 whose first
        // and last lines that are not ASCII differ in what they tell
        "\xEF\xBB\xBF#EXTM3U\n#EXTINF:-1,Caf\xC3\xA9\nu\n#EXTINF:-1,Bad\xE9\nu\n",
        "#EXTM3U\n#EXTINF:-1,A\nu\n#EXTINF:-1,\xD0\x9E\xD0\xB1\nu\n#EXTINF:-1,B\nu\n",
        "#EXTM3U\n#EXTINF:-1,A\nu\n#EXTINF:-1,\xD0\x9E\xD0\xB1\nu\n#EXTINF:-1,B\nu\n#EXTINF:-1,Caf\xE9\nu\n",
        "#EXTM3U\n#EXTINF:-1,Caf\xE9\nu\n#EXTINF:-1,\xD0\x9E\nu\n",
        // comment lines under the header, between entries (a part may end within them, or begin
        // after them) and at the end; a text of comments only
        "#EXTM3U\n#PLAYLIST:P\n# top\n#EXTINF:-1,A\nu\n#alt 1\n\n#alt 2\n#EXTINF:-1,B\nu\n#EXTINF:-1,C\nu\n"
        "#c1\n#c2\n#EXTINF:-1,D\nu\n# end 1\n# end 2\n",
        "#EXTM3U\n# a\n#EXTVLCOPT:b\n\n# c\n",
        "#EXTM3U\n#EXTINF:-1,A\nu\n#\xD0\x9E\n#EXTINF:-1,B\nu\n# Caf\xE9\n#EXTINF:-1,C\nu\n#x\n",
    };
    for (const QByteArray& file : cases) {
        SCOPED_TRACE(file.toStdString());
        expectPartsReadAsOne(file, "m3u");
        expectPartsReadAsOne(file, "m3u8");
        expectPartsReadAsOne(file, "m3u", 40, true);
    }
    // A body is read in parts only where it is UTF-8 before it is read: a stream cannot be
    // read again in another code page.
    streamed = true;
    for (const QByteArray& file : cases) {
        SCOPED_TRACE(file.toStdString());
        expectPartsReadAsOne(file, "m3u8");
    }
}

// Groups kept or dropped as the parts are read leave what a read in one pass leaves: the
// comment lines before a dropped entry go with it, also where a part begins with it.
TEST_F(PartedReadTest, GroupsAreKeptInPartsAsInOnePass)
{
    QByteArray dropThenKeep; // a part may begin with a dropped entry and hold a kept one
    for (int i = 0; i < 8; ++i)
        dropThenKeep += "#" + QByteArray(i, 'c') + "\n#EXTINF:,n\nu\n#EXTINF:,B\n#EXTGRP:B\nu\n";
    const QByteArray file =
        "#EXTM3U\n# top\n#EXTINF:-1 group-title=\"A\",A1\nu\n# before B1\n#EXTINF:-1group-title=\"B\",B1\nu\n"
        "# before A2\n#EXTINF:-1,A2\n#EXTGRP:A\nu\n#EXTINF:-1,None\nu\n# before B2\n#EXTINF:-1 "
        "group-title=\"B\",B2\nu\n" +
        dropThenKeep + "# end\n";
    const auto keep = [](std::initializer_list<const char*> kept,
                         std::initializer_list<const char*> dropped) {
        GroupFilter filter;
        for (const char* g : kept)
            filter.keep(g);
        for (const char* g : dropped)
            filter.drop(g);
        return filter;
    };
    const GroupFilter filters[] = {keep({"A"}, {}), keep({"B", ""}, {}), keep({}, {"A"}), keep({}, {""}),
                                   keep({"A"}, {"A"})};
    for (const GroupFilter& filter : filters) {
        groups = filter;
        expectPartsReadAsOne(file, "m3u");
        expectPartsReadAsOne(file, "m3u", 40, true);
        streamed = true;
        expectPartsReadAsOne(file, "m3u8");
        streamed = false;
    }
    groups = keep({"B"}, {});
    const ReadEnd kept = readIn(file, "m3u", 3);
    ASSERT_EQ(kept.services.size(), 10u);
    EXPECT_EQ(kept.services[0].extras, "-1group-title=\"B\",\n\x03# before B1");
    EXPECT_EQ(kept.services[1].extras, "-1 group-title=\"B\",\n\x03# before B2");
    EXPECT_EQ(kept.playlist, (PlaylistEnds{"\n# top", "# end\n"}));
}

TEST_F(PartedReadTest, TextListsReadInPartsAsInOnePass)
{
    const QByteArray cases[] = {
        "http://a#One\n  http://b # Two \r\n\n#Three\rhttp://c#Four#More\n",
        // a line without "#" stops the read, also past the first part; a later invalid byte
        // still makes the text Windows-1252
        "u#A\nu#B\nu#C\nbroken\nu#D\n",
        "u#A\nu#\xD0\x9E\nbroken\nu#D\nu#Caf\xE9\n",
        "u#\xD0\x9E\nu#B\nu#C\n",
        withNuls("u#A\nu#B@u#C\n"),
    };
    for (const QByteArray& file : cases) {
        SCOPED_TRACE(file.toStdString());
        expectPartsReadAsOne(file, "txt");
        expectPartsReadAsOne(file, "txt", 40, true);
    }
}

// A Sync read in parts that only appends changes the list as a Sync in one pass does: what
// was worked out from the list before (a query's answer, a step's rows) no longer holds.
TEST_F(PartedReadTest, AMergeInPartsCountsAsAChangeOfTheList)
{
    const QString path = dir.filePath(QStringLiteral("more.txt"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write("u#New\nu#Newer\n") > 0);
    out.close();
    LinePrompts prompts;
    ListDocument document(prompts);
    document.readFile(dir.filePath(QStringLiteral("before.m3u")), *ListFormats::byName("m3u"));
    document.setPartBytes(3);
    document.setMergeMode(true);
    const quint64 before = document.services().changeCount();
    ASSERT_EQ(document.readFile(path, *ListFormats::forPath(path)), ReadResult::Completed);
    EXPECT_EQ(document.services().RowCount(), 4);
    EXPECT_GT(document.services().changeCount(), before);
}

// A NUL ends the text in both paths, told after the report with the line it stands on.
TEST_F(PartedReadTest, ANulIsToldWithItsLineInBothPaths)
{
    struct Case
    {
        QByteArray file;
        const char* format;
        const char* nul;
    };
    const Case cases[] = {
        {withNuls("#EXTM3U\n#EXTINF:-1,A\nu\n\n#EXTINF:-1,B\nu@\n#EXTINF:-1,C\nu\n"), "m3u",
         "The file holds a NUL byte at line 6: what follows it was not read."},
        {withNuls("u#A\r\nu#B\r\n@u#C\n"), "txt",
         "The file holds a NUL byte at line 3: what follows it was not read."},
        // a text that stops at a format error before its NUL does not reach it
        {withNuls("u#A\nbroken\nu#B@\n"), "txt", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        expectPartsReadAsOne(c.file, c.format);
        EXPECT_EQ(readIn(c.file, c.format, 3).nul, QLatin1String(c.nul));
    }
}

// Under a hold limit of 1000 bytes a longer line is passed over, noted by its beginning, in
// parts as in one pass; a text that ends within one fails for memory.
TEST_F(PartedReadTest, LinesLongerThanTheHoldLimitArePassedOverInBothPaths)
{
    const QByteArray n(1500, 'N');
    const QByteArray cases[] = {
        "#EXTM3U\n#EXTINF:-1,A\nu\n#EXTINF:-1," + n + "\nu2\n#EXTINF:-1,B\nu3\n",
        // a passed-over info line begins no entry, nor a part: A takes the URL after it
        "#EXTM3U\n#EXTINF:-1,A\n#EXTINF:-1," + n + "\nu\n#EXTINF:-1,B\nu3\n",
        "#EXTM3U\n#EXTINF:-1,A\n#EXTVLCOPT:" + n + "\r\nu\n#EXTINF:-1,B\nu3\n",
        "#EXTM3U\n#EXTINF:-1,A\nu\n#EXTINF:-1,B\n" + n,
        "#EXTM3U\n#EXTINF:-1,A\nu\n" + n + "\rmore" + n + QByteArray(1, '\0') + "\n#EXTINF:-1,C\nu\n",
        "u#A\n" + n + "\nu#B\r\n",
        "u#A\n" + QByteArray(1500, '\xE9') + "\nu#\xC3\xA9\n",
        "u#\xC3\xA9\n" + QByteArray(1200, '\xC3') + "\nu#B\n",
        "u#A\nu#" + n,
    };
    for (const QByteArray& file : cases) {
        SCOPED_TRACE(file.toStdString());
        const char* format = file.startsWith("#EXTM3U") ? "m3u" : "txt";
        expectPartsReadAsOne(file, format, 40, false, 1000);
        expectPartsReadAsOne(file, format, 40, true, 1000);
    }
    const ReadEnd passed = readIn(cases[5], "txt", 5, false, 1000);
    EXPECT_EQ(passed.result, ReadResult::Completed);
    EXPECT_EQ(passed.services.size(), 2u);
    EXPECT_EQ(passed.passedOver, "1 line belongs to no service and was passed over:\r\n\"" +
                                     QString(80, 'N') + QChar(0x2026) + "\"");
    const ReadEnd ended = readIn(cases[8], "txt", 5, false, 1000);
    EXPECT_EQ(ended.result, ReadResult::Failed);
    EXPECT_EQ(ended.failure, "The list would take more than 0 MiB of memory.");
    EXPECT_EQ(ended.services.size(), 1u);
}

// A file whose services would take more than the hold limit ends between two parts with the
// failure a read in one pass gives, keeping the services of the parts before.
TEST_F(PartedReadTest, TheHoldLimitEndsAPartedReadKeepingWhatItRead)
{
    QByteArray file = "#EXTM3U\n";
    for (int i = 0; i < 80000; ++i)
        file +=
            "#EXTINF:-1,Channel " + QByteArray::number(i) + "\nhttp://host/" + QByteArray::number(i) + "\n";
    const QString path = dir.filePath(QStringLiteral("large.m3u"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(file) == file.size());
    out.close();
    RecordingPrompts prompts;
    ListDocument whole(prompts), parted(prompts);
    ASSERT_EQ(whole.readFile(path, *ListFormats::byName("m3u")), ReadResult::Completed);
    parted.setPartBytes(128 * 1024);
    parted.setHoldLimit(1024 * 1024);
    prompts.clear();
    EXPECT_EQ(parted.readFile(path, *ListFormats::byName("m3u")), ReadResult::Failed);
    EXPECT_EQ(
        prompts.texts().last(),
        QStringLiteral("Cannot read file \"%1\". The list would take more than 1 MiB of memory.").arg(path));
    const std::vector<Service> all = whole.services().services(), kept = parted.services().services();
    ASSERT_GT(kept.size(), 0u);
    ASSERT_LT(kept.size(), all.size());
    EXPECT_TRUE(std::equal(kept.begin(), kept.end(), all.begin()));
    EXPECT_LE(parted.services().heldBytes(), 1024 * 1024);
}

// Random playlists and text lists made of the pieces the readers look for.
TEST_F(PartedReadTest, RandomFilesReadInPartsAsInOnePass)
{
    const QByteArray pieces[] = {"\xEF\xBB\xBF",
                                 "#EXTM3U",
                                 "#EXTINF:",
                                 "\n#EXTINF:-1,",
                                 "tvg-logo=\"",
                                 "\"",
                                 ",",
                                 "#",
                                 " ",
                                 "\r",
                                 "\n",
                                 "\r\n",
                                 QByteArray(1, '\0'),
                                 "\xC3\xA9",
                                 "\xE9",
                                 "\xD0\x9E",
                                 "http://x",
                                 "Name",
                                 "#EXTGRP:g"};
    uint32_t seed = 4242;
    const auto next = [&seed](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    for (int round = 0; round < 120; ++round) {
        QByteArray file = round % 2 ? "#EXTM3U\n" : "";
        const uint32_t length = next(60);
        for (uint32_t i = 0; i < length; ++i)
            file += pieces[next(std::size(pieces))];
        for (const char* format : {"m3u", "txt", "m3u8"}) {
            streamed = format == std::string_view("m3u8");
            const ReadEnd whole = readIn(file, format, qint64(1) << 40);
            expectSame(whole, readIn(file, format, 1 + next(24)), file);
        }
    }
}

} // namespace
