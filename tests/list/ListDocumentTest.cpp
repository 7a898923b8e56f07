#include "ListDocument.h"
#include "CfgFile.h"
#include "ChildProcess.h"
#include "ListEdit.h"
#include "ListFormat.h"
#include "TextInput.h"
#include "TextLines.h"
#include "VeltaFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <thread>

namespace {

const ListFormat& format(const char* name)
{
    return *ListFormats::byName(QLatin1String(name));
}

const ListFormat& saveFormat(const char* name)
{
    return *ListFormats::bySaveName(QLatin1String(name));
}

ReadResult readBytes(ListDocument& document, const char* name, const QByteArray& bytes)
{
    QBuffer file;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    return document.readFrom(file, format(name), QStringLiteral("memory"));
}

// A run of the program's file commands: one document, reads and saves in turn.
class ListDocumentTest : public ::testing::Test
{
protected:
    ReadResult read(const char* name, const QByteArray& bytes, bool merge = false)
    {
        document.setMergeMode(merge);
        return readBytes(document, name, bytes);
    }
    QByteArray image(const char* saveName) { return document.image(saveFormat(saveName), false); }
    ServiceList& list() { return document.services(); }
    TextLines& LineList() { return document.LineList(); }

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        return f.fileName();
    }
    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    RecordingPrompts prompts;
    ListDocument document{prompts};
    QTemporaryDir dir;
};

QByteArray utf16le(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

const QString cafe = QString::fromUtf8("Caf\u00e9");

TEST_F(ListDocumentTest, Utf16LeWithMarkIsReadAndTheCfgIsSavedInIt)
{
    EXPECT_EQ(read("txt", "\xFF\xFE" + utf16le("http://a#" + cafe + "\r\n")), ReadResult::Completed);
    EXPECT_EQ(list().at(0).name, cafe);
    EXPECT_EQ(LineList().encoding, TextLines::Encoding::Utf16LE);
    EXPECT_EQ(image("tm210"), "\xFF\xFE" + utf16le("I: http://a CAF\u00e9\r\n"));
}

TEST_F(ListDocumentTest, TheSameBytesWithoutTheMarkEndAfterTheFirstCharacter)
{
    EXPECT_EQ(read("txt", utf16le("http://a#N\r\n")), ReadResult::FormatError);
    EXPECT_EQ(prompts.texts(), (QStringList{"Error in format: import stopped", report(0, 0)}));
    EXPECT_EQ(LineList().encoding, TextLines::Encoding::Ansi);
}

TEST_F(ListDocumentTest, Utf8MarkedM3uMakesAUtf8Cfg)
{
    read("m3u", utf8File({"#EXTM3U", "#EXTINF:-1," + cafe, "http://c"}));
    EXPECT_EQ(image("tm260"), "\xEF\xBB\xBFI: http://c CAF\xC3\xA9\r\n");
}

TEST_F(ListDocumentTest, UnmarkedTextOrNoTextReadMakesAnAnsiCfg)
{
    fillList(list(), {{cafe, "u", "", false}});
    EXPECT_EQ(image("tm210"), "I: u CAF\xE9\r\n");
    read("m3u", "#EXTM3U\n#EXTINF:-1,x\nu\n");
    EXPECT_EQ(image("tm210"), "I: u X\r\n");
}

// A playlist saved by most tools today: UTF-8 without a mark. It opens with its names intact
// and a later .cfg save writes UTF-8 without a mark again, from memory as from a file.
TEST_F(ListDocumentTest, UnmarkedUtf8IsReadAsUtf8AndTheCfgIsSavedSo)
{
    const QString cyrillic = QString::fromUtf8("\u041f\u0435\u0440\u0432\u044b\u0439");
    const QByteArray file =
        utf8File({"#EXTM3U", "#EXTINF:-1," + cafe + " Tv", "http://c", "#EXTINF:-1," + cyrillic, "http://d"})
            .sliced(3);
    const QByteArray cfg = "I: http://c CAF\xC3\xA9_TV\r\nI: http://d " + cyrillic.toUtf8() + "\r\n";
    EXPECT_EQ(read("m3u", file), ReadResult::Completed);
    EXPECT_EQ(list().at(0).name, cafe + " Tv");
    EXPECT_EQ(list().at(1).name, cyrillic);
    EXPECT_EQ(LineList().encoding, TextLines::Encoding::Utf8NoMark);
    EXPECT_EQ(image("tm210"), cfg);

    LineList().encoding = TextLines::Encoding::Unset;
    EXPECT_EQ(document.readFile(writeFile("list.m3u", file), format("m3u")), ReadResult::Completed);
    EXPECT_EQ(list().at(1).name, cyrillic);
    EXPECT_EQ(image("tm260"), cfg);
}

// .m3u8 means UTF-8: without a mark it is read so whatever its bytes.
TEST_F(ListDocumentTest, AnUnmarkedM3u8IsUtf8WhateverItsBytes)
{
    EXPECT_EQ(read("m3u8", "#EXTM3U\n#EXTINF:-1,Caf\xE9\nhttp://c\n"), ReadResult::Completed);
    EXPECT_EQ(list().at(0).name, "Caf" + QString(QChar::ReplacementCharacter));
    EXPECT_EQ(LineList().encoding, TextLines::Encoding::Utf8NoMark);
    EXPECT_EQ(read("m3u", "#EXTM3U\n#EXTINF:-1,Caf\xE9\nhttp://c\n"), ReadResult::Completed);
    EXPECT_EQ(list().at(0).name, cafe);
    EXPECT_EQ(LineList().encoding, TextLines::Encoding::Ansi);
}

// The exports leave LineList and RawBuffer alone: a later .cfg save keeps its encoding.
TEST_F(ListDocumentTest, ExportsTouchNeitherBuffer)
{
    read("txt", "\xFF\xFE" + utf16le("http://a#" + cafe + "\r\n"));
    const QByteArray raw = document.RawBuffer();
    for (const char* name : {"m3u", "m3u8", "txt"}) {
        const QString path = dir.filePath(QStringLiteral("out.") + QLatin1String(name));
        ASSERT_TRUE(document.save(path, saveFormat(name), false)) << name;
        EXPECT_EQ(readFile(path),
                  QByteArray(qstrcmp(name, "txt") == 0 ? "http://a#Caf\xC3\xA9\n"
                                                       : "#EXTM3U\n#EXTINF:-1,Caf\xC3\xA9\nhttp://a\n"))
            << name;
        EXPECT_TRUE(document.lossText().isEmpty());
    }
    EXPECT_EQ(LineList().encoding, TextLines::Encoding::Utf16LE);
    EXPECT_EQ(document.RawBuffer(), raw);
}

// A .cfg save in Windows-1252 writes the file and names the services that lost characters;
// the next save that loses none says nothing.
TEST_F(ListDocumentTest, ALossySaveNamesTheServices)
{
    fillList(list(), {{"Plain", "u", "", false}, {QString::fromUtf8("\u041f\u0435"), "v", "", false}});
    const QString path = dir.filePath("out.cfg");
    ASSERT_TRUE(document.save(path, saveFormat("tm210"), false));
    EXPECT_EQ(readFile(path), "I: u PLAIN\r\nI: v ??\r\n");
    EXPECT_EQ(document.lossText(), CfgFile::lossyCharactersText({1}, list()));
    EXPECT_FALSE(document.ListModified());
    ListEdit(list()).takeServices({1});
    ASSERT_TRUE(document.save(path, saveFormat("tm260"), false));
    EXPECT_TRUE(document.lossText().isEmpty());
}

TEST_F(ListDocumentTest, Windows1252CafeRoundTrip)
{
    const QByteArray file = "I: http://a TV_CAF\xC9\r\nI: http://b TV_CAF\xE9\r\n";
    EXPECT_EQ(read("cfg", file), ReadResult::Completed);
    EXPECT_EQ(list().at(1).name, "TV_CAF" + QString(QChar(0xE9)));
    EXPECT_EQ(image("tm210"), file);
}

TEST_F(ListDocumentTest, AVeltaReadKeepsTheEncodingOfTheLastTextFile)
{
    read("txt", utf8File({"u#" + cafe}));
    ServiceList other;
    fillList(other, {{"V", "v", "", false}});
    read("uiptv", veltaImage(other));
    EXPECT_EQ(document.RawBuffer(), veltaImage(other));
    EXPECT_EQ(image("tm210"), "\xEF\xBB\xBFI: v V\r\n");
}

TEST_F(ListDocumentTest, TextReadLineByLineAsItArrives)
{
    QByteArray bytes =
        utf8File({"#EXTM3U", "", "#EXTINF:-1 tvg-logo=\"p\",A", "\t", "u\r", "#EXTINF:-1,B", "v"});
    read("m3u", bytes);
    const std::vector<Service> whole = list().services();
    TrickleDevice device(bytes, 3);
    EXPECT_EQ(document.readFrom(device, format("m3u"), "trickle"), ReadResult::Completed);
    EXPECT_EQ(list().services(), whole);
    EXPECT_EQ(list().RowCount(), 2);
    EXPECT_EQ(LineList().encoding, TextLines::Encoding::Utf8);
}

TEST_F(ListDocumentTest, VeltaFromATrickle)
{
    ServiceList other;
    fillList(other, {{"V", "v", "p", true}});
    TrickleDevice device(veltaImage(other), 5);
    EXPECT_EQ(document.readFrom(device, format("uiptv"), "trickle"), ReadResult::Completed);
    EXPECT_EQ(list().services(), other.services());
}

TEST_F(ListDocumentTest, MergeModeDecidesBetweenReplaceAndMerge)
{
    fillList(list(), {{"A", "a", "", false}, {"B", "b", "", false}});
    EXPECT_EQ(read("txt", "new#B\r\nc#C\r\n", true), ReadResult::Completed);
    EXPECT_EQ(list().services(),
              (std::vector<Service>{{"A", "a", "", false}, {"B", "new", "", false}, {"C", "c", "", false}}));
    EXPECT_EQ(read("txt", "d#D\r\n", false), ReadResult::Completed);
    EXPECT_EQ(list().RowCount(), 1);
}

// A read on another thread into a list of its own, taken once it has run, leaves the document
// as the same read in place does: services, boxes in their order, encoding, header, path.
TEST_F(ListDocumentTest, AReadApartIsTakenAsTheSameReadInPlace)
{
    const struct
    {
        const char* format;
        QByteArray bytes;
        bool merge;
    } reads[] = {
        {"m3u", "#EXTM3U x-tvg-url=\"g\"\n#EXTINF:-1,B\nhttp://new\nstray\n#EXTINF:-1,C\nhttp://c\n", false},
        {"m3u", "#EXTM3U\n#EXTINF:-1,B\nhttp://new\n#EXTINF:-1,C\nhttp://c\n", true},
        {"txt", "\xEF\xBB\xBFn#B\r\nbroken\r\nc#C\0\r\n", true},
        {"m3u", "#EXTM3U\n#EXTINF:-1,A\n", false},
        {"uiptv", "not a list", true},
    };
    for (const auto& r : reads) {
        RecordingPrompts apartPrompts;
        ListDocument apart(apartPrompts);
        for (ListDocument* d : {&document, &apart}) {
            d->setMergeMode(false);
            readBytes(*d, "txt", "a#A\r\nb#B\r\n");
            d->setMergeMode(r.merge);
        }
        prompts.clear();
        apartPrompts.clear();
        const QString path = writeFile("list", r.bytes);
        const ReadResult inPlace = document.readFile(path, format(r.format));
        const std::vector<Service> before = apart.services().services();
        const std::unique_ptr<ListRead> read =
            apart.readApart(ReadSource::file(path), format(r.format), true);
        std::thread([&read] { read->run(); }).join();
        // Nothing of it shows until it is taken.
        EXPECT_EQ(apart.services().services(), before);
        EXPECT_TRUE(apartPrompts.boxes.isEmpty());
        EXPECT_EQ(apart.take(*read), inPlace);
        EXPECT_EQ(apart.services().services(), list().services()) << r.bytes.toStdString();
        EXPECT_EQ(apartPrompts.boxes, prompts.boxes) << r.bytes.toStdString();
        EXPECT_EQ(apart.passedOverText(), document.passedOverText());
        EXPECT_EQ(apart.nulText(), document.nulText());
        EXPECT_EQ(apart.LineList().encoding, LineList().encoding);
        EXPECT_EQ(apart.playlistEnds(), document.playlistEnds());
        EXPECT_EQ(apart.currentPath(), document.currentPath());
        EXPECT_EQ(apart.RawBuffer(), document.RawBuffer());
    }
}

// Stopped by its watch (a Cancel), a read apart is dropped: the document never sees it.
TEST_F(ListDocumentTest, AStoppedReadApartLeavesTheDocumentAsItWas)
{
    readBytes(document, "txt", "a#A\r\n");
    QByteArray text;
    for (int i = 0; i < 200000; ++i)
        text += "http://h/" + QByteArray::number(i) + "#S" + QByteArray::number(i) + "\r\n";
    const QString path = writeFile("long.txt", text);
    for (bool merge : {false, true}) {
        document.setMergeMode(merge);
        const std::unique_ptr<ListRead> read =
            document.readApart(ReadSource::file(path), format("txt"), true);
        qint64 seen = -1, total = 0;
        read->setWatch([&](qint64 done, qint64 size) {
            seen = done;
            total = size;
            return done == 0;
        });
        std::thread([&read] { read->run(); }).join();
        EXPECT_TRUE(read->stopped());
        EXPECT_GT(seen, 0);
        EXPECT_EQ(total, text.size());
        EXPECT_EQ(list().services(), (std::vector<Service>{{"A", "a", "", false}}));
    }
    EXPECT_EQ(prompts.boxes.size(), 1); // the first read's report
}

TEST_F(ListDocumentTest, AnAbandonedM3uSaysSo)
{
    EXPECT_EQ(read("m3u", "#EXTM3U\n#EXTINF:-1,A\n"), ReadResult::Abandoned);
}

// The playlist's own lines (the header's attributes, the lines above the first entry and below
// the last) go with the list that Open read: a Sync keeps those of the list it merges into,
// and an Open of any other format or of a refused playlist clears them.
TEST_F(ListDocumentTest, ThePlaylistsOwnLinesBelongToTheOpenList)
{
    const QByteArray guide =
        "#EXTM3U x-tvg-url=\"http://e/g.xml\"\n#PLAYLIST:Mine\n#EXTINF:-1,A\nhttp://a\n# end of list\n";
    const PlaylistEnds guideEnds{" x-tvg-url=\"http://e/g.xml\"\n#PLAYLIST:Mine", "# end of list\n"};
    const struct
    {
        const char* format;
        QByteArray bytes;
        bool merge;
        PlaylistEnds ends;
    } steps[] = {
        {"m3u", guide, false, guideEnds},
        {"m3u8", "#EXTM3U url-tvg=\"http://other\"\n#EXTINF:-1,B\nhttp://b\n#EXT-X-ENDLIST\n", true,
         guideEnds},
        {"txt", "http://c#C\n", true, guideEnds},
        {"txt", "http://c#C\n", false, {}},
        {"m3u", guide, false, guideEnds},
        {"m3u", "#EXTM3U\n#EXTINF:-1,A\nhttp://a\n", false, {}},
        {"m3u", guide, false, guideEnds},
        {"m3u", "#extm3u x-tvg-url=\"http://e\"\n", false, {}},
    };
    for (const auto& s : steps) {
        read(s.format, s.bytes, s.merge);
        EXPECT_EQ(document.playlistEnds().head, s.ends.head) << s.format << " " << s.bytes.toStdString();
        EXPECT_EQ(document.playlistEnds().tail, s.ends.tail) << s.format << " " << s.bytes.toStdString();
    }
}

// The lines that belonged to no service are told once the read has reported, never after a
// read abandoned before its report, and each read starts without them.
TEST_F(ListDocumentTest, LinesPassedOverAreToldAfterTheReport)
{
    const struct
    {
        QByteArray bytes;
        ReadResult result;
        bool told;
    } reads[] = {
        {"#EXTM3U\n== A ==\n#EXTINF:-1,A\nhttp://a\n", ReadResult::Completed, true},
        {"#EXTM3U\n#EXTINF:-1,A\nhttp://a\n", ReadResult::Completed, false},
        {"#EXTM3U\n== A ==\n#EXTINF:-1,A\n", ReadResult::Abandoned, false},
    };
    for (const auto& r : reads) {
        EXPECT_EQ(read("m3u", r.bytes), r.result);
        EXPECT_EQ(document.passedOverText(),
                  r.told ? QStringLiteral("1 line belongs to no service and was passed over:\r\n\"== A ==\"")
                         : QString())
            << r.bytes.toStdString();
    }
}

// Files larger than any list of their format: a regular file is refused before it is read,
// an endless device once it has gone past the format's largest file.
TEST_F(ListDocumentTest, OversizedFilesAreRefused)
{
    QFile velta(dir.filePath("huge.uiptv"));
    ASSERT_TRUE(velta.open(QIODevice::WriteOnly) && velta.resize(VeltaFile::MaxFileSize + 1)); // sparse
    velta.close();
    fillList(list(), {{"Kept", "k", "", false}});
    EXPECT_EQ(document.readFile(velta.fileName(), format("uiptv")), ReadResult::Failed);
    ASSERT_EQ(prompts.kinds(), QStringList{"error"});
    EXPECT_TRUE(
        prompts.texts()[0].startsWith("Cannot open file \"" + velta.fileName() + "\". The file is larger"))
        << prompts.texts()[0].toStdString();
    EXPECT_EQ(list().at(0).name, "Kept");
    EXPECT_TRUE(document.RawBuffer().isEmpty());
}

class EndlessDevice : public QIODevice
{
public:
    // The pattern repeated into a block, copied out a block at a time: a read of a hundred
    // megabytes stays quick in this unoptimized, instrumented code.
    explicit EndlessDevice(const QByteArray& pattern) : m_period(pattern.size())
    {
        while (m_block.size() < 64 * 1024)
            m_block += pattern;
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        for (qint64 done = 0; done < maxSize;) {
            const qint64 at = (m_pos + done) % m_period;
            const qint64 n = std::min(maxSize - done, qint64(m_block.size()) - at);
            std::memcpy(data + done, m_block.constData() + at, size_t(n));
            done += n;
        }
        m_pos += maxSize;
        return maxSize;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_block;
    qint64 m_period;
    qint64 m_pos = 0;
};

TEST_F(ListDocumentTest, AnEndlessVeltaDeviceEndsWithAFailure)
{
    EndlessDevice zeros(QByteArray(1, 'I'));
    EXPECT_EQ(document.readFrom(zeros, format("uiptv"), "endless"), ReadResult::Failed);
    EXPECT_TRUE(document.failure().contains("larger")) << document.failure().toStdString();
    EXPECT_TRUE(prompts.boxes.isEmpty());
    EXPECT_EQ(list().RowCount(), 0);
}

// An endless text ends once its services would take more memory than the document allows,
// whatever the bytes it took: the read fails, and what it read stays.
TEST_F(ListDocumentTest, AnEndlessTextEndsAtTheHoldLimit)
{
    const QByteArray patterns[] = {"http://x/1#name\n", "#\n"};
    for (const QByteArray& pattern : patterns) {
        document.setHoldLimit(qint64(1) << 20);
        EndlessDevice endless(pattern);
        EXPECT_EQ(document.readFrom(endless, format("txt"), "endless"), ReadResult::Failed) << pattern.data();
        EXPECT_EQ(document.failure(), "The list would take more than 1 MiB of memory.") << pattern.data();
        // Checked a window at a time, and the row array grows by doubling.
        EXPECT_LE(list().heldBytes(), qint64(4) << 20) << pattern.data();
        EXPECT_GT(list().RowCount(), 0) << pattern.data();
    }
}

// Lines too short to hold a channel cost the list more than 7/4 of their size (a row and a
// block header, 12 bytes, besides the text): past the floor a file of them ends as an
// endless text does, keeping what it read. A 14-byte line stays below that and is read, and
// a Sync into a list that passes the floor already is measured by what it adds.
TEST_F(ListDocumentTest, ServicesThatOutweighTheirTextEndTheRead)
{
    struct Case
    {
        const char* line;
        bool merge;
        ReadResult result;
    };
    const Case cases[] = {
        {"#\n", false, ReadResult::Failed},
        {"u#A\r\n", false, ReadResult::Failed},
        {"u#ABCDE\n", false, ReadResult::Failed},
        {"http://a/b#X\n", false, ReadResult::Failed},
        {"http://a/b#XY\n", false, ReadResult::Completed},
        {"http://x/1#name\n", false, ReadResult::Completed},
        {"http://x/1#name\n", true, ReadResult::Completed},
        {"#\n", true, ReadResult::Completed}, // one service with an empty name, updated again and again
    };
    const auto fileOf = [](const char* line, qsizetype fileSize) {
        QByteArray bytes;
        for (qsizetype i = 0; bytes.size() < fileSize; ++i)
            bytes += QByteArray(line).replace("name", QByteArray::number(qlonglong(i)));
        return bytes;
    };
    constexpr qsizetype fileSize = 2 << 20;
    const QByteArray large = fileOf("http://x/1#name\n", 2 * fileSize);
    for (const Case& c : cases) {
        document.setCostFloor(qint64(1) << 20);
        document.setMergeMode(false);
        if (c.merge) {
            ASSERT_EQ(document.readFile(writeFile("large.txt", large), format("txt")), ReadResult::Completed);
        }
        const int rowsBefore = c.merge ? list().RowCount() : 0;
        const QString path = writeFile("short.txt", fileOf(c.line, fileSize));
        document.setMergeMode(c.merge);
        prompts.boxes.clear();
        EXPECT_EQ(document.readFile(path, format("txt")), c.result) << c.line;
        if (c.result == ReadResult::Failed) {
            EXPECT_EQ(prompts.boxes.constLast().text,
                      "Cannot read file \"" + path + "\". The list would take more than 1 MiB of memory.")
                << c.line;
            EXPECT_GT(list().RowCount(), rowsBefore) << c.line;
            EXPECT_LE(list().heldBytes(), 2 * fileSize) << c.line;
        }
    }
}

// The flag follows the history that records the list's changes (the window's tests drive
// both); a document that follows none, as kivora-cli's, is never modified.
TEST_F(ListDocumentTest, ReadAndSaveSignalsAndTheFlagWithoutAHistory)
{
    QSignalSpy modified(&document, &ListDocument::modifiedChanged);
    QSignalSpy readSpy(&document, &ListDocument::read);
    QSignalSpy saved(&document, &ListDocument::saved);
    read("txt", "u#A\r\n");
    EXPECT_EQ(readSpy.count(), 1);
    const QString out = dir.filePath("out.cfg");
    EXPECT_TRUE(document.save(out, saveFormat("tm210"), false));
    EXPECT_FALSE(document.ListModified());
    EXPECT_EQ(document.currentPath(), out);
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(modified.count(), 0); // no signal without a change
    EXPECT_EQ(readFile(out), "I: u A\r\n");
    prompts.clear();
    EXPECT_TRUE(document.mayLoseChanges(ListDocument::exitQuestion()));
    EXPECT_TRUE(prompts.boxes.isEmpty());
}

// A save that cannot be written whole keeps the earlier file and says so; it is no save that
// would clear the modified flag.
TEST_F(ListDocumentTest, AFailedSaveKeepsTheEarlierFileAndTheFlag)
{
    fillNumbered(list(), 3);
    const QByteArray earlier = "the earlier list";
    const QString path = writeFile("list.uiptv", earlier);
    const int status = inChild([&] {
        QSignalSpy saved(&document, &ListDocument::saved);
        if (!limitFileSize(4096)) return 10;
        if (document.save(path, saveFormat("velta"), false)) return 11;
        if (!saved.isEmpty()) return 12;
        if (prompts.kinds() != QStringList{"error"}) return 13;
        return prompts.texts()[0].startsWith("Cannot write file \"" + path + "\". ") ? 0 : 14;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile(path), earlier);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"list.uiptv"}); // no temporary left
}

// Random files built from the pieces the readers look for: every reader ends with a
// reported outcome and reads the same services however the bytes arrive.
TEST(ListDocumentRandom, BrokenFilesNeverCrashAndReadAlikeInAnyChunks)
{
    const QByteArray pieces[] = {"\xEF\xBB\xBF",
                                 "\xFF\xFE",
                                 "\xFE\xFF",
                                 "#EXTM3U",
                                 "#EXTINF:",
                                 "tvg-logo=\"",
                                 "\"",
                                 ",",
                                 "#",
                                 "I:",
                                 " ",
                                 "\t",
                                 "\r",
                                 "\n",
                                 "\r\n",
                                 QByteArray(1, '\0'),
                                 "\xC3",
                                 "\xA9",
                                 "\xE2\x82",
                                 "\xF0\x9F\x98\x80",
                                 "http://x",
                                 "Name",
                                 "\x80\x9F"};
    uint32_t seed = 12345;
    const auto next = [&seed](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    for (int round = 0; round < 300; ++round) {
        QByteArray file;
        const uint32_t length = next(40);
        for (uint32_t i = 0; i < length; ++i)
            file += pieces[next(std::size(pieces))];
        for (const char* name : {"m3u", "cfg", "txt"}) {
            RecordingPrompts pa, pb;
            ListDocument a(pa), b(pb);
            TrickleDevice device(file, 1 + next(7));
            EXPECT_EQ(readBytes(a, name, file), b.readFrom(device, format(name), "trickle"))
                << file.toHex().constData();
            EXPECT_EQ(a.services().services(), b.services().services()) << file.toHex().constData();
            EXPECT_EQ(pa.boxes, pb.boxes) << file.toHex().constData();
            EXPECT_FALSE(pa.boxes.isEmpty());
        }
    }
}

} // namespace
