/*
 * Reads lists from bytes or from a device with readList, writes them back with writeList, and
 * compares services, prompts and bytes. Both functions work on one ListContext, which ties
 * together the list, the prompts and the text buffers. A text read leaves its encoding in LineList
 * and the next .cfg save writes in it, so the order of calls within a test matters. The last test
 * compares both ways of reading on random broken input.
 */
#include "ListIO.h"
#include "TextInput.h"
#include "TextLines.h"
#include "VeltaFile.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// A run of the program's file commands: one list, one LineList, reads and saves in turn.
class ListIOTest : public ::testing::Test
{
protected:
    ReadOutcome read(ListFormat format, const QByteArray& bytes, bool merge = false)
    {
        // Set on each call, so a merge asked for once does not carry over into the next read.
        ctx.MergeMode = merge;
        return readList(format, bytes, ctx);
    }

    ServiceList list;
    RecordingPrompts prompts;
    QByteArray RawBuffer;
    TextLines LineList;
    // Works on the members above, which is how a test sees in list and LineList what a read did.
    // It stays last because members are initialized in the order they are declared.
    ListContext ctx{list, prompts, RawBuffer, LineList, false, false};
};

// Gives the code units in the byte order of the machine, which has to be little-endian for the
// name to hold. No mark is added; a test that wants one puts it in front.
QByteArray utf16le(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

const QString cafe = QString::fromUtf8("Caf\u00e9");

TEST_F(ListIOTest, Utf16LeWithMarkIsReadAndTheCfgIsSavedInIt)
{
    EXPECT_EQ(read(ListFormat::Txt, "\xFF\xFE" + utf16le("http://a#" + cafe + "\r\n")),
              ReadOutcome::Completed);
    EXPECT_EQ(list.at(0).name, cafe);
    EXPECT_EQ(LineList.encoding, TextLines::Encoding::Utf16LE);
    // Saving raises the name's ASCII letters only: "Café" becomes "CAFé", with the é left as it
    // was.
    EXPECT_EQ(writeList(SaveFormat::Tm210, ctx), "\xFF\xFE" + utf16le("I: http://a CAF\u00e9\r\n"));
}

TEST_F(ListIOTest, TheSameBytesWithoutTheMarkEndAfterTheFirstCharacter)
{
    // The second byte is zero and the text ends there, leaving "h", which is no url#name line.
    // Hence no service is read and the report counts 0 and 0.
    EXPECT_EQ(read(ListFormat::Txt, utf16le("http://a#N\r\n")), ReadOutcome::FormatError);
    EXPECT_EQ(prompts.texts(), (QStringList{"Error in format: import stopped", report(0, 0)}));
    EXPECT_EQ(LineList.encoding, TextLines::Encoding::Ansi);
}

TEST_F(ListIOTest, Utf8MarkedM3uMakesAUtf8Cfg)
{
    read(ListFormat::M3u, utf8File({"#EXTM3U", "#EXTINF:-1," + cafe, "http://c"}));
    EXPECT_EQ(writeList(SaveFormat::Tm260, ctx), "\xEF\xBB\xBFI: http://c CAF\xC3\xA9\r\n");
}

TEST_F(ListIOTest, UnmarkedTextOrNoTextReadMakesAnAnsiCfg)
{
    // The list is filled by hand, so no read has set an encoding yet and é is saved as the single
    // byte E9.
    fillList(list, {{cafe, "u", "", false}});
    EXPECT_EQ(writeList(SaveFormat::Tm210, ctx), "I: u CAF\xE9\r\n");
    read(ListFormat::M3u, "#EXTM3U\n#EXTINF:-1,x\nu\n");
    EXPECT_EQ(writeList(SaveFormat::Tm210, ctx), "I: u X\r\n");
}

// A playlist saved by most tools today: UTF-8 without a mark. It opens with its names intact
// and a later .cfg save writes UTF-8 without a mark again, from bytes as from a device.
TEST_F(ListIOTest, UnmarkedUtf8IsReadAsUtf8AndTheCfgIsSavedSo)
{
    const QString cyrillic = QString::fromUtf8("\u041f\u0435\u0440\u0432\u044b\u0439");
    // utf8File begins with the three-byte mark; sliced(3) cuts it off and leaves the text
    // unmarked.
    const QByteArray file = utf8File({"#EXTM3U", "#EXTINF:-1," + cafe + " Tv", "http://c", "#EXTINF:-1," + cyrillic,
                                      "http://d"})
                                .sliced(3);
    const QByteArray cfg = "I: http://c CAF\xC3\xA9_TV\r\nI: http://d " + cyrillic.toUtf8() + "\r\n";
    EXPECT_EQ(read(ListFormat::M3u, file), ReadOutcome::Completed);
    EXPECT_EQ(list.at(0).name, cafe + " Tv");
    EXPECT_EQ(list.at(1).name, cyrillic);
    EXPECT_EQ(LineList.encoding, TextLines::Encoding::Utf8NoMark);
    EXPECT_EQ(writeList(SaveFormat::Tm210, ctx), cfg);

    // Forgets what the first read found, so the last save can match only if the read from the
    // device recognizes UTF-8 itself.
    LineList.encoding = TextLines::Encoding::Unset;
    TrickleDevice device(file, 7);
    EXPECT_EQ(readList(ListFormat::M3u, device, ctx), ReadOutcome::Completed);
    EXPECT_EQ(list.at(1).name, cyrillic);
    EXPECT_EQ(writeList(SaveFormat::Tm260, ctx), cfg);
}

TEST_F(ListIOTest, Windows1252CafeRoundTrip)
{
    // Neither C9 nor E9 is followed by a byte that would continue a UTF-8 sequence, so the file is
    // read as Windows-1252. The save must keep the two apart: raising E9 to C9 would change the
    // second line.
    const QByteArray file = "I: http://a TV_CAF\xC9\r\nI: http://b TV_CAF\xE9\r\n";
    EXPECT_EQ(read(ListFormat::Cfg, file), ReadOutcome::Completed);
    EXPECT_EQ(list.at(1).name, "TV_CAF" + QString(QChar(0xE9)));
    EXPECT_EQ(writeList(SaveFormat::Tm210, ctx), file);
}

TEST_F(ListIOTest, AVeltaReadKeepsTheEncodingOfTheLastTextFile)
{
    read(ListFormat::Txt, utf8File({"u#" + cafe}));
    ServiceList other;
    fillList(other, {{"V", "v", "", false}});
    // Replaces the services but leaves LineList.encoding alone, so the save below still writes the
    // mark of the text file read before.
    read(ListFormat::Uiptv, veltaImage(other));
    EXPECT_EQ(writeList(SaveFormat::Tm210, ctx), "\xEF\xBB\xBFI: v V\r\n");
}

TEST_F(ListIOTest, TextFromADeviceReadsAsFromBytes)
{
    // The empty line, the line with a lone tab and the carriage return after "u" must neither make
    // a service nor break one: seven lines give two services.
    QByteArray bytes =
        utf8File({"#EXTM3U", "", "#EXTINF:-1 tvg-logo=\"p\",A", "\t", "u\r", "#EXTINF:-1,B", "v"});
    read(ListFormat::M3u, bytes);
    const std::vector<Service> fromBytes = list.services();
    TrickleDevice device(bytes, 3);
    // The direct call below goes past the fixture's read, which would set this. Merging would
    // update the list left by the first read instead of replacing it.
    ctx.MergeMode = false;
    EXPECT_EQ(readList(ListFormat::M3u, device, ctx), ReadOutcome::Completed);
    EXPECT_EQ(list.services(), fromBytes);
    EXPECT_EQ(list.RowCount(), 2);
    EXPECT_EQ(LineList.encoding, TextLines::Encoding::Utf8);
}

TEST_F(ListIOTest, VeltaFromADevice)
{
    ServiceList other;
    fillList(other, {{"V", "v", "p", true}});
    // Needs a name of its own: QBuffer works on the array it is pointed to, which must outlive it.
    QByteArray velta = veltaImage(other);
    QBuffer buffer(&velta);
    buffer.open(QIODevice::ReadOnly);
    EXPECT_EQ(readList(ListFormat::Uiptv, buffer, ctx), ReadOutcome::Completed);
    EXPECT_EQ(list.services(), other.services());
}

// Random files built from the pieces the readers look for: every reader ends with a
// reported outcome and reads the same services from bytes as from a device.
TEST(ListIORandom, BrokenFilesNeverCrashAndReadAlikeFromADevice)
{
    // The zero byte is built by count, since a string literal would end at it and give an empty
    // piece.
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
    // A fixed seed gives the same files on every run, so a failure can be repeated.
    uint32_t seed = 12345;
    const auto next = [&seed](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after a short period, so they are shifted out
        // before the remainder is taken.
        return (seed >> 8) % n;
    };
    for (int round = 0; round < 300; ++round) {
        QByteArray file;
        // From 0 to 39 pieces, so an empty file is possible too.
        const uint32_t length = next(40);
        for (uint32_t i = 0; i < length; ++i)
            file += pieces[next(std::size(pieces))];
        for (ListFormat format : {ListFormat::M3u, ListFormat::Cfg, ListFormat::Txt}) {
            ServiceList a, b;
            RecordingPrompts pa, pb;
            QByteArray raw;
            // Each side has its own lines, list and prompts, so an encoding found by one read
            // cannot help the other.
            TextLines la, lb;
            ListContext ca{a, pa, raw, la, false, false}, cb{b, pb, raw, lb, false, false};
            // The second argument runs from 1 to 7 and is never zero.
            TrickleDevice device(file, 1 + next(7));
            // A failure prints the file in hex, as it may hold zero bytes and broken characters.
            EXPECT_EQ(readList(format, file, ca), readList(format, device, cb)) << file.toHex().constData();
            EXPECT_EQ(a.services(), b.services()) << file.toHex().constData();
            EXPECT_EQ(pa.boxes, pb.boxes) << file.toHex().constData();
            // Even an empty or broken file has to end with at least one message to the user.
            EXPECT_FALSE(pa.boxes.isEmpty());
        }
    }
}

} // namespace
