/*
 * Checks the binary .uiptv image from both sides: the writer byte by byte, then the reader on
 * images that are written, built by hand or damaged. An image is an 8-byte header, with the magic
 * IPTV and a little-endian count, followed by records of 2120 bytes. Writer tests fill a
 * ServiceList and inspect the bytes from image(). Reader tests pass bytes through readImage() into
 * a ListDocument, then compare its list and the boxes collected by RecordingPrompts.
 */
#include "VeltaFile.h"
#include "ListBuilders.h"
#include "ListDocument.h"
#include "RecordingPrompts.h"
#include "ServiceList.h"

#include <gtest/gtest.h>

using namespace VeltaFile;

namespace {

// Boxes raised while writing land in the caller's prompts, so a test that later checks what
// reading shows has to clear them first or know that there were none.
QByteArray image(const ServiceList& list, bool admin, RecordingPrompts& prompts)
{
    QByteArray raw;
    Create_QBV(list, admin, prompts, raw);
    return raw;
}

// Reads the image into the document's list, as Open does, or Sync when merging.
ReadOutcome readImage(ListDocument& document, const QByteArray& raw, bool merge = false)
{
    // Set before reading, since the import runs inside readWith.
    document.setMergeMode(merge);
    return document.readWith("list.uiptv",
                             [&raw](ImportFrame& frame) { return FillAllFromUiptv(raw, frame); });
}

// QByteArray holds plain char, which may be signed: without the cast a byte such as 0xAC could
// compare as a negative number.
unsigned char byteAt(const QByteArray& raw, qsizetype pos)
{
    return static_cast<unsigned char>(raw.at(pos));
}

// The report for a read that took in nothing; it is shown after a format error as well as after an
// empty image.
const QString report00 = "Service added   : 0\r\nService updated : 0";
const QString usbText =
    "You must put the saved file on a USB device\r\nThe USB device must be inserted during normal process";

TEST(VeltaWriter, LayoutByteByByte)
{
    ServiceList list;
    fillList(list, {{QString::fromUtf8("Caf\u00e9"), "http://s/1", "http://p/1.png", true},
                    {"B", "u", "", false},
                    {"C", "", "", false}});
    RecordingPrompts prompts;
    const QByteArray raw = image(list, false, prompts);
    // The header and three records: 8 + 3 * 2120 = 6368.
    ASSERT_EQ(raw.size(), 6368);
    EXPECT_EQ(raw.left(4), "IPTV");
    EXPECT_EQ(byteAt(raw, 4), 3);
    EXPECT_EQ(byteAt(raw, 5), 0);
    EXPECT_EQ(byteAt(raw, 6) | byteAt(raw, 7), 0);
    // Within a record the name takes bytes 0 to 49, the picon 50 to 1073, the stream URL 1074 to
    // 2097, and the adult flag is byte 2100.
    const QByteArray name = raw.mid(8, 50);
    EXPECT_EQ(name.left(4), QByteArray("\x43\x61\x66\xE9"));
    // The unused part of a field is filled with zeros, so no stray bytes reach the file.
    EXPECT_EQ(name.mid(4), QByteArray(46, '\0'));
    EXPECT_EQ(raw.mid(8 + 50, 14), "http://p/1.png"); // picon before stream URL
    EXPECT_EQ(raw.mid(8 + 1074, 10), "http://s/1");
    EXPECT_EQ(byteAt(raw, 8 + 2100), 1);
    EXPECT_EQ(byteAt(raw, 8 + RecordSize + 2100), 0);
    EXPECT_TRUE(prompts.boxes.isEmpty());
}

TEST(VeltaWriter, FieldsTakeTheLowByteAndAreCutToTheirWidth)
{
    ServiceList list;
    // The name is 61 characters and the URL 1100, both longer than their fields. In the second
    // service the euro sign, U+20AC, is a name and not a URL, so it keeps just its low byte, 0xAC,
    // instead of being percent-encoded.
    fillList(list, {{QString(60, 'N') + QChar(0x20AC), QString(1100, 'u'), "", false},
                    {QString::fromUtf8("\u20ac"), "", QString(400, QChar(0x416)), false}});
    RecordingPrompts prompts;
    const QByteArray raw = image(list, false, prompts);
    EXPECT_EQ(raw.mid(8, 50), QByteArray(50, 'N'));
    EXPECT_EQ(raw.mid(8 + 1074, 1024), QByteArray(1024, 'u'));
    EXPECT_EQ(byteAt(raw, 8 + 2098), 0); // the URL did not spill over
    const qsizetype second = 8 + RecordSize;
    EXPECT_EQ(byteAt(raw, second), 0xAC);
    EXPECT_EQ(byteAt(raw, second + 1), 0);
    // 400 characters take 2400 bytes as an address: cut to the field, not into the stream URL.
    EXPECT_EQ(raw.mid(second + 50, 1024), QByteArray("%D0%96").repeated(171).left(1024));
    // The empty URL right behind the overlong picon must still start with a zero.
    EXPECT_EQ(raw.mid(second + 1074, 1), QByteArray(1, '\0'));
}

// Stream and picon URLs keep what they address: characters above U+00FF as percent-encoded
// UTF-8, the rest byte for byte; the reader takes the field as it stands.
TEST(VeltaWriter, UrlsInAnyScriptStayAddresses)
{
    struct Case
    {
        const char* url;
        QByteArray field;
    };
    // These cases also fix what stays untouched: a space, an @ and the percent signs of escapes
    // already present. Encoding "%20" again would give "%2520" and change the address.
    const Case cases[] = {
        {"http://tv.example/\u041e\u0431\u043d\u043e\u0432\u043b\u0435\u043d\u0438\u0435.m3u8",
         "http://tv.example/%D0%9E%D0%B1%D0%BD%D0%BE%D0%B2%D0%BB%D0%B5%D0%BD%D0%B8%D0%B5.m3u8"},
        {"http://p.example/CCTV-1\u7efc\u5408HD.png", "http://p.example/CCTV-1%E7%BB%BC%E5%90%88HD.png"},
        {"http://a.example/\u0642\u0646\u0627\u0629?x=1", "http://a.example/%D9%82%D9%86%D8%A7%D8%A9?x=1"},
        {"http://e.example/\U0001F600/\u20ac", "http://e.example/%F0%9F%98%80/%E2%82%AC"},
        {"http://l.example/Caf\u00e9 \u00ff", "http://l.example/Caf\xE9 \xFF"},
        {"http://d.example/%D0%9E%20\u0416", "http://d.example/%D0%9E%20%D0%96"},
        {"rtp://@239.0.0.1:5000", "rtp://@239.0.0.1:5000"},
    };
    for (const Case& c : cases) {
        const QString url = QString::fromUtf8(c.url);
        SCOPED_TRACE(c.url);
        ServiceList list;
        fillList(list, {{"A", url, url + "/logo", false}});
        RecordingPrompts prompts;
        const QByteArray raw = image(list, false, prompts);
        // Comparing all 1024 bytes, padding included, also proves that nothing follows the address
        // in its field.
        const QByteArray fieldPadded = c.field + QByteArray(1024 - c.field.size(), '\0');
        EXPECT_EQ(raw.mid(8 + 1074, 1024), fieldPadded);
        EXPECT_EQ(raw.mid(8 + 50, 1024), c.field + "/logo" + QByteArray(1024 - c.field.size() - 5, '\0'));

        ListDocument document(prompts);
        readImage(document, raw);
        // The reader does not undo the percent-encoding: a Cyrillic address comes back as its
        // escapes, while bytes up to 0xFF come back as the same characters.
        EXPECT_EQ(document.services().at(0).url, QString::fromLatin1(c.field));
        EXPECT_EQ(document.services().at(0).picon, QString::fromLatin1(c.field + "/logo"));
    }
}

TEST(VeltaWriter, ALoneSurrogateInAUrlStandsAsTheReplacementCharacter)
{
    ServiceList list;
    fillList(list, {{"A", QStringLiteral("http://s/") + QChar(0xD800) + "x", "", false}});
    RecordingPrompts prompts;
    const QByteArray raw = image(list, false, prompts);
    EXPECT_EQ(raw.mid(8 + 1074, 20), QByteArray("http://s/%EF%BF%BDx\0", 20));
}

// One list size and mode, with the number of records the writer must store and the boxes it must
// show, in order.
struct VeltaLimitCase
{
    int services;
    bool admin;
    int storedCount;
    QStringList boxes;
};

class VeltaLimits : public ::testing::TestWithParam<VeltaLimitCase>
{
};

TEST_P(VeltaLimits, CountAndBoxes)
{
    const VeltaLimitCase& c = GetParam();
    ServiceList list;
    fillNumbered(list, c.services);
    RecordingPrompts prompts;
    const QByteArray raw = image(list, c.admin, prompts);
    // Size and header count are checked apart, so an image whose count disagrees with its records
    // fails.
    EXPECT_EQ(raw.size(), HeaderSize + qsizetype(RecordSize) * c.storedCount);
    EXPECT_EQ(byteAt(raw, 4) + 256 * byteAt(raw, 5), c.storedCount);
    EXPECT_EQ(prompts.texts(), c.boxes);
}

// The values sit on both sides of each threshold: 550 and 551 for the USB box, 2000 and 2001 for
// the limit, 10000 and 10001 for the limit in admin mode. When services are dropped, the box about
// them comes before the USB box.
INSTANTIATE_TEST_SUITE_P(
    Cases, VeltaLimits,
    ::testing::Values(
        VeltaLimitCase{550, false, 550, {}}, VeltaLimitCase{551, false, 551, {usbText}},
        VeltaLimitCase{2000, false, 2000, {usbText}},
        VeltaLimitCase{2001, false, 2000, {"Some services where not saved (Max 2000)", usbText}},
        VeltaLimitCase{10000, true, 10000, {usbText}},
        VeltaLimitCase{10001, true, 10000, {"Some services where not saved (Max 10000)", usbText}},
        VeltaLimitCase{0, false, 0, {}}));

TEST(VeltaWriter, CountBytesForTheLimits)
{
    ServiceList list;
    fillNumbered(list, 10000);
    RecordingPrompts prompts;
    QByteArray raw = image(list, false, prompts);
    // Low byte first: 0xD0 + 256 * 0x07 = 208 + 1792 = 2000, the limit outside admin mode, though
    // the list holds 10000.
    EXPECT_EQ(raw.mid(4, 2), QByteArray("\xD0\x07"));
    raw = image(list, true, prompts);
    // The same list in admin mode is stored whole: 0x10 + 256 * 0x27 = 16 + 9984 = 10000.
    EXPECT_EQ(raw.mid(4, 2), QByteArray("\x10\x27"));
    EXPECT_EQ(raw.size(), 21200008);
}

TEST(VeltaReader, RoundTripKeepsServicesAndOrder)
{
    ServiceList list;
    fillList(list,
             {{"One", "http://a", "http://pa", false}, {QString::fromUtf8("Caf\u00e9"), "u", "", true}});
    RecordingPrompts prompts;
    const QByteArray raw = image(list, false, prompts);
    ListDocument document(prompts);
    // A reference to the document's own list, so it shows what the read below puts there.
    const ServiceList& back = document.services();
    EXPECT_EQ(readImage(document, raw), ReadOutcome::Completed);
    EXPECT_EQ(back.services(), list.services());
    EXPECT_EQ(back.SelectedRow(), 0);
    EXPECT_EQ(prompts.texts(), QStringList{"Service added   : 2\r\nService updated : 0"});
}

TEST(VeltaReader, TrimsAndDecodesLatin1)
{
    QByteArray raw(HeaderSize + RecordSize, '\0');
    // The length is given because the count's high byte is zero and would otherwise end the
    // literal early.
    raw.replace(0, 6, QByteArray("IPTV\x01\x00", 6));
    // The outer spaces must go, but the control character 1 inside the name stays, and 0xAC
    // becomes U+00AC.
    raw.replace(8, 7, "  N\x01x\xAC ");
    raw[8 + 2100] = 2; // only 1 means adult
    RecordingPrompts prompts;
    ListDocument document(prompts);
    const ServiceList& list = document.services();
    readImage(document, raw);
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_EQ(list.at(0).name, QString("N") + QChar(1) + "x" + QChar(0xAC));
    EXPECT_FALSE(list.at(0).adult);
}

TEST(VeltaReader, WrongMagicChangesNothing)
{
    // A lower-case magic, two bytes, no bytes, and the right magic in a header cut off after five
    // bytes: the short inputs must be refused without reading past their end.
    for (const QByteArray& raw :
         {QByteArray("iptv\x00\x00\x00\x00", 8), QByteArray("IP"), QByteArray(), QByteArray("IPTV\x01", 5)}) {
        RecordingPrompts prompts;
        ListDocument document(prompts);
        ServiceList& list = document.services();
        fillList(list, {{"Keep", "k", "", false}});
        list.setSelectedRow(0);
        EXPECT_EQ(readImage(document, raw), ReadOutcome::FormatError);
        EXPECT_EQ(prompts.texts(), (QStringList{"This is not a valid file ", report00}));
        EXPECT_EQ(list.RowCount(), 1);
        EXPECT_EQ(list.SelectedRow(), 0);
    }
}

TEST(VeltaReader, TruncatedImageKeepsTheWholeRecordsAndSaysSo)
{
    struct Case
    {
        int announced;
        int whole; // records that arrived whole; the next one is cut short
        QString error;
    };
    const Case cases[] = {
        {1, 0, "The file is truncated: it announces 1 service but holds only 0. No service was read."},
        {2, 1,
         "The file is truncated: it announces 2 services but holds only 1. The 1 complete service was read."},
        {3, 2,
         "The file is truncated: it announces 3 services but holds only 2. The 2 complete services were "
         "read."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.announced);
        ServiceList src;
        fillNumbered(src, c.announced);
        RecordingPrompts prompts;
        QByteArray raw = image(src, false, prompts);
        // Cuts 100 bytes into the next record while the header keeps its count. For two announced
        // and one whole that leaves 8 + 2120 + 100 = 2228 bytes.
        raw.truncate(HeaderSize + qsizetype(RecordSize) * c.whole + 100);
        prompts.clear();
        ListDocument document(prompts);
        const ServiceList& list = document.services();
        EXPECT_EQ(readImage(document, raw), ReadOutcome::FormatError);
        EXPECT_EQ(list.RowCount(), c.whole);
        EXPECT_EQ(prompts.boxes,
                  (QList<RecordingPrompts::Box>{
                      {"error", c.error},
                      {"information",
                       QStringLiteral("Service added   : %1\r\nService updated : 0").arg(c.whole)}}));
    }
}

TEST(VeltaReader, CountZeroEmptiesOnlyWithoutMerging)
{
    // A complete header announcing no records is a valid image, unlike the five-byte one above, so
    // the read completes.
    const QByteArray raw("IPTV\0\0\0\0", 8);
    for (bool merge : {false, true}) {
        RecordingPrompts prompts;
        ListDocument document(prompts);
        ServiceList& list = document.services();
        fillList(list, {{"Keep", "k", "", false}});
        EXPECT_EQ(readImage(document, raw, merge), ReadOutcome::Completed);
        EXPECT_EQ(list.RowCount(), merge ? 1 : 0);
        EXPECT_EQ(prompts.texts(), QStringList{report00});
    }
}

TEST(VeltaReader, SyncSetsTheAdultFlagFromTheRecord)
{
    ServiceList file;
    fillList(file, {{"A", "new", "pic", true}, {"B", "b2", "", false}});
    RecordingPrompts prompts;
    const QByteArray raw = image(file, false, prompts);
    ListDocument document(prompts);
    ServiceList& list = document.services();
    // The rows stand in the opposite order to the file, so matching by position would fail. Rows
    // are found by name and keep their place, and an empty picon or a cleared flag in the record
    // overwrites the old value.
    fillList(list, {{"B", "b", "old", true}, {"A", "a", "", false}});
    prompts.clear();
    readImage(document, raw, true);
    EXPECT_EQ(list.at(0), (Service{"B", "b2", "", false}));
    EXPECT_EQ(list.at(1), (Service{"A", "new", "pic", true}));
    EXPECT_EQ(prompts.texts(), QStringList{"Service added   : 0\r\nService updated : 2"});
}

TEST(VeltaReader, BytesAfterTheLastRecordAreIgnored)
{
    ServiceList src;
    fillNumbered(src, 1);
    RecordingPrompts prompts;
    // The 5000 extra bytes would make two more records; the header's count of 1 decides where
    // reading stops.
    const QByteArray raw = image(src, false, prompts) + QByteArray(5000, 'x');
    ListDocument document(prompts);
    const ServiceList& list = document.services();
    EXPECT_EQ(readImage(document, raw), ReadOutcome::Completed);
    EXPECT_EQ(list.RowCount(), 1);
}

} // namespace
