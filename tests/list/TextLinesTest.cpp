/*
 * Checks how bytes become lines and lines become bytes again: the choice of encoding, line breaks,
 * blank lines, over-long lines and the text after a tag. Tables of cases give bytes with the
 * encoding and lines expected of them, and the same cases run from memory and through devices that
 * split the reads. Where expected values would be tedious to spell out, a simpler path supplies
 * them, such as cutting the tag's text from a line decoded whole. In most tests a stream is read
 * to its end before its encoding is compared, since unmarked bytes can be judged by what comes
 * late in the file.
 */
#include "TextLines.h"
#include "LineStream.h"
#include "ReadNotes.h"
#include "TextInput.h"
#include "Windows1252.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace {

using Enc = TextLines::Encoding;

// Copies each line out before asking for the next, because a QStringView owns no text.
QStringList allLines(LineStream& stream)
{
    QStringList out;
    QStringView line;
    while (stream.next(line))
        out << line.toString();
    return out;
}

// Gives the bare units without a mark, two bytes for each, so callers put FF FE or FE FF in front
// themselves. The byte order is fixed by the flag, not by the machine the test runs on.
QByteArray utf16(const QString& text, bool littleEndian)
{
    QByteArray out(text.size() * 2, Qt::Uninitialized);
    if (littleEndian)
        qToLittleEndian<char16_t>(text.utf16(), text.size(), out.data());
    else
        qToBigEndian<char16_t>(text.utf16(), text.size(), out.data());
    return out;
}

struct LoadCase
{
    const char* label;
    // A plain literal converts only up to its first NUL, so the cases with a NUL inside pass their
    // length, as in the 7 bytes of "a\nb\0c\nd".
    QByteArray bytes;
    Enc encoding;
    QStringList lines;
};

// The character that tells the encodings apart: C3 A9 in UTF-8, E9 in Windows-1252. Reading its
// UTF-8 bytes as Windows-1252 gives the two characters U+00C3 U+00A9 instead.
const QString eAcute = QString(QChar(0xE9));
const QString fffd = QString(QChar::ReplacementCharacter);

std::vector<LoadCase> loadCases()
{
    // Some literals are split in two because a hex escape takes in all hex digits that follow:
    // "\xBFCaf" would read C, a and f as part of the escape. In the invalid UTF-8 case a C3 cut
    // off by a line break gives one replacement character, and the unfinished E2 82 at the end
    // gives two, one for each byte.
    return {
        {"empty file", "", Enc::Ansi, {}},
        {"mark only", "\xEF\xBB\xBF", Enc::Utf8, {}},
        {"UTF-8 mark",
         "\xEF\xBB\xBF"
         "Caf\xC3\xA9\r\nx",
         Enc::Utf8,
         {"Caf" + eAcute, "x"}},
        {"UTF-16 LE mark", "\xFF\xFE" + utf16("Caf\u00e9\r\nx", true), Enc::Utf16LE, {"Caf" + eAcute, "x"}},
        {"UTF-16 BE mark", "\xFE\xFF" + utf16("Caf\u00e9\rx\n", false), Enc::Utf16BE, {"Caf" + eAcute, "x"}},
        {"no mark is Windows-1252",
         "Caf\xE9 \x80\x9F\x81",
         Enc::Ansi,
         {"Caf" + eAcute + " " + QChar(0x20AC) + QChar(0x0178) + QChar(0x0081)}},
        {"UTF-16 LE without its mark ends at the first NUL", utf16("u#N\r\n", true), Enc::Ansi, {"u"}},
        {"CR LF, lone CR, lone LF", "a\r\nb\rc\nd", Enc::Ansi, {"a", "b", "c", "d"}},
        {"LF CR is two breaks", "a\n\rb", Enc::Ansi, {"a", "", "b"}},
        {"a final break adds no line", "a\r\n", Enc::Ansi, {"a"}},
        {"empty lines stay in the list", "\n\na\n", Enc::Ansi, {"", "", "a"}},
        {"NUL ends the text", QByteArray("a\nb\0c\nd", 7), Enc::Ansi, {"a", "b"}},
        {"NUL in UTF-16",
         "\xFF\xFE" + utf16(QString("a\nb") + QChar(0) + "c", true),
         Enc::Utf16LE,
         {"a", "b"}},
        {"invalid UTF-8",
         "\xEF\xBB\xBF"
         "a\xC3\nb\xFF"
         "c\xE2\x82",
         Enc::Utf8,
         {"a" + fffd, "b" + fffd + "c" + fffd + fffd}},
        {"odd byte count in UTF-16",
         "\xFF\xFE" + utf16("ab\nc", true) + "x",
         Enc::Utf16LE,
         {"ab", "c" + fffd}},
        {"odd byte after a final break", "\xFE\xFF" + utf16("ab\n", false) + "x", Enc::Utf16BE, {"ab", fffd}},
        {"a second mark is text",
         "\xEF\xBB\xBF\xEF\xBB\xBF"
         "a",
         Enc::Utf8,
         {QChar(0xFEFF) + QString("a")}},
        {"unmarked valid UTF-8 is UTF-8",
         "Caf\xC3\xA9\r\n\xD0\x9F \xF0\x9F\x98\x80",
         Enc::Utf8NoMark,
         {"Caf" + eAcute, QString::fromUtf8("\xD0\x9F \xF0\x9F\x98\x80")}},
        {"unmarked UTF-8 with a late invalid byte is Windows-1252",
         "Caf\xC3\xA9\nx\xE9",
         Enc::Ansi,
         {"Caf" + QString(QChar(0xC3)) + QChar(0xA9), "x" + eAcute}},
        {"a sequence cut by the end of the file", "Caf\xC3\xA9 \xC3", Enc::Ansi, {"Caf\u00c3\u00a9 \u00c3"}},
        {"an overlong form", "a\xC0\xAF", Enc::Ansi, {"a\u00c0\u00af"}},
        {"a three-byte overlong form", "\xE0\x9F\xBF", Enc::Ansi, {"\u00e0\u0178\u00bf"}},
        {"a surrogate", "\xED\xA0\x80", Enc::Ansi, {"\u00ed\u00a0\u20ac"}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", Enc::Ansi, {"\u00f4\u0090\u20ac\u20ac"}},
        {"the largest code point", "\xF4\x8F\xBF\xBF", Enc::Utf8NoMark, {QString::fromUcs4(U"\U0010FFFF")}},
        {"bytes after a NUL have no say",
         QByteArray("Caf\xC3\xA9\0\xFF", 7),
         Enc::Utf8NoMark,
         {"Caf" + eAcute}},
        {"UTF-8 after a NUL does not count", QByteArray("a\0\xC3\xA9", 4), Enc::Ansi, {"a"}},
    };
}

TEST(TextLinesLoad, MarksBreaksAndNul)
{
    for (const LoadCase& c : loadCases()) {
        TextLines t;
        // A line left from earlier, to show that load() replaces the list and does not append to
        // it.
        t.lines = {"old"};
        t.load(c.bytes);
        EXPECT_EQ(t.encoding, c.encoding) << c.label;
        EXPECT_EQ(t.lines, c.lines) << c.label;
    }
}

// The same cases through a device that splits reads anywhere: chunk boundaries change nothing.
TEST(LineStreamDevice, ReadBoundariesChangeNothing)
{
    for (const LoadCase& c : loadCases())
        for (qint64 step : {1, 2, 3, 5}) {
            // With a step of 1 every multi-byte character, mark and CR LF pair is split between
            // reads; the larger steps move the split to other places. A new device is needed each
            // time, as a sequential one cannot be rewound.
            TrickleDevice device(c.bytes, step);
            LineStream stream(device, LineStream::Blank::Keep);
            EXPECT_EQ(allLines(stream), c.lines) << c.label << " step " << step;
            EXPECT_EQ(stream.encoding(), c.encoding) << c.label << " step " << step;
        }
}

// A file larger than the read window whose first line that is not ASCII comes after a
// window of ASCII lines and whose first invalid byte comes last: the check reads ahead to
// it and the lines still come in order, from a buffer, a real file and a pipe (whose bytes
// read ahead wait in a temporary file).
TEST(LineStreamDevice, UnmarkedEncodingIsTheWholeFilesFromEveryDevice)
{
    // The number in each line is the size of the body so far, so no two lines are alike and a
    // lost, repeated or swapped block shows in the comparison.
    QByteArray body;
    while (body.size() < 300 * 1024)
        body += "http://a#ascii " + QByteArray::number(body.size()) + "\n";
    while (body.size() < 900 * 1024)
        body += "http://a#Caf\xC3\xA9 " + QByteArray::number(body.size()) + "\n";
    // The body ends in a line break, which would otherwise give an empty last element that the
    // stream does not return.
    const QStringList utf8Lines = QString::fromUtf8(body).split(u'\n', Qt::SkipEmptyParts);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const bool lateInvalid : {false, true}) {
        const QByteArray bytes = lateInvalid ? body + "\xE9" : body;
        QStringList expected = utf8Lines;
        // One E9 at the very end makes the whole file Windows-1252, including lines some 600 KiB
        // earlier: each C3 A9 now reads as two characters. The E9 follows the last line break, so
        // it forms a line of its own.
        if (lateInvalid) {
            expected.replaceInStrings(eAcute, QString(QChar(0xC3)) + QChar(0xA9));
            expected.append(eAcute);
        }
        const Enc encoding = lateInvalid ? Enc::Ansi : Enc::Utf8NoMark;

        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        LineStream fromBuffer(buffer, LineStream::Blank::Keep);
        // Compared inside EXPECT_TRUE so that a failure does not print lists of several hundred
        // KiB.
        EXPECT_TRUE(allLines(fromBuffer) == expected) << lateInvalid;
        EXPECT_EQ(fromBuffer.encoding(), encoding) << lateInvalid;

        QFile out(dir.filePath("list.txt"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(out.write(bytes), bytes.size());
        // Closing flushes what was written, so the second QFile reads the complete contents.
        out.close();
        QFile file(out.fileName());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        LineStream fromFile(file, LineStream::Blank::Keep);
        EXPECT_TRUE(allLines(fromFile) == expected) << lateInvalid;
        EXPECT_EQ(fromFile.encoding(), encoding) << lateInvalid;
        EXPECT_EQ(file.error(), QFileDevice::NoError);

        // A sequential device cannot seek back after the check has read ahead, so this covers a
        // different path from the buffer and the file.
        TrickleDevice pipe(bytes, 70000);
        LineStream fromPipe(pipe, LineStream::Blank::Keep);
        EXPECT_TRUE(allLines(fromPipe) == expected) << lateInvalid;
        EXPECT_EQ(fromPipe.encoding(), encoding) << lateInvalid;
        EXPECT_TRUE(fromPipe.failure().isEmpty());
    }
}

// A reader that stops before the first line that is not ASCII still leaves the encoding of
// the whole file, which a later .cfg save is written in.
TEST(LineStreamDevice, AnEarlyStopStillSettlesTheEncoding)
{
    QByteArray bytes = "a\nb\nCaf\xC3\xA9\n";
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    LineStream stream(buffer, LineStream::Blank::Keep);
    QStringView line;
    ASSERT_TRUE(stream.next(line));
    // Called with one line taken and two to come. It has to look past "b" to find the C3 A9 in the
    // third line, yet the next call must still return "b".
    stream.settleEncoding();
    EXPECT_EQ(stream.encoding(), Enc::Utf8NoMark);
    ASSERT_TRUE(stream.next(line));
    EXPECT_EQ(line, u"b");
}

// What an .m3u8 file is: UTF-8 when unmarked whatever its bytes; a mark still decides.
TEST(LineStreamUnmarkedUtf8, ReadsUtf8WhateverTheBytesUnlessMarked)
{
    const LoadCase cases[] = {
        {"valid UTF-8", "Caf\xC3\xA9", Enc::Utf8NoMark, {"Caf" + eAcute}},
        {"plain ASCII", "a\nb", Enc::Utf8NoMark, {"a", "b"}},
        {"invalid bytes", "Caf\xE9\nx", Enc::Utf8NoMark, {"Caf" + fffd, "x"}},
        {"UTF-8 mark", "\xEF\xBB\xBFx", Enc::Utf8, {"x"}},
        {"UTF-16 mark", "\xFF\xFE" + utf16("x", true), Enc::Utf16LE, {"x"}},
    };
    for (const LoadCase& c : cases) {
        // The encoding is compared before any line is read: with unmarked bytes declared UTF-8,
        // only the mark can change the answer. Even plain ASCII is then Utf8NoMark, where the
        // default rule gives Ansi.
        LineStream stream(c.bytes, LineStream::Blank::Keep, LineStream::Unmarked::Utf8);
        EXPECT_EQ(stream.encoding(), c.encoding) << c.label;
        EXPECT_EQ(allLines(stream), c.lines) << c.label;
        TrickleDevice device(c.bytes, 2);
        LineStream fromDevice(device, LineStream::Blank::Keep, -1, LineStream::Unmarked::Utf8);
        EXPECT_EQ(fromDevice.encoding(), c.encoding) << c.label;
        EXPECT_EQ(allLines(fromDevice), c.lines) << c.label;
    }
}

TEST(LineStreamDevice, LinesLongerThanTheReadWindow)
{
    const QByteArray longLine(700 * 1024, 'x');
    // The long lines end in CR LF and in a lone CR, so both kinds of break are found far beyond
    // the start of a line. The short lines around them show that nothing spills over into a
    // neighbour.
    QByteArray bytes = "a\r\n" + longLine + "\r\n" + longLine + "\rb";
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    LineStream stream(buffer, LineStream::Blank::Keep);
    EXPECT_EQ(allLines(stream),
              (QStringList{"a", QString::fromLatin1(longLine), QString::fromLatin1(longLine), "b"}));
}

// Bounded, a line longer than the bound comes out empty, whatever the window and the
// encoding, and is noted by its ASCII beginning; the line numbers still count it. A text
// that ends within such a line is too large.
TEST(LineStreamDevice, LinesLongerThanTheBoundArePassedOver)
{
    // The third character is not ASCII, which is where the noted beginning must stop: "ab" and an
    // ellipsis.
    const QByteArray longLine = "ab\xE9" + QByteArray(700 * 1024, 'x');
    // Widens Latin-1 bytes to UTF-16 LE by adding a zero byte to each, with the mark in front.
    // Inside this test it hides the function of the same name.
    const auto utf16 = [](const QByteArray& latin1) {
        QByteArray out = "\xFF\xFE";
        for (char c : latin1)
            out.append(c).append('\0');
        return out;
    };
    const QByteArray texts[] = {"a\r\n" + longLine + "\r\nb\n" + longLine,
                                utf16("a\r\n" + longLine + "\r\nb\n" + longLine)};
    for (const QByteArray& text : texts) {
        QByteArray bytes = text;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        LineStream stream(buffer, LineStream::Blank::Keep);
        ReadNotes notes;
        stream.boundLines(1000, notes);
        QStringList lines;
        QStringList numbers;
        for (QStringView line; stream.next(line);) {
            lines.append(line.toString());
            numbers.append(QString::number(stream.lineNumber()));
        }
        EXPECT_EQ(lines, (QStringList{"a", "", "b"}));
        EXPECT_EQ(numbers, (QStringList{"1", "2", "3"}));
        EXPECT_TRUE(stream.tooLarge());
        EXPECT_EQ(notes.passedOver, 2);
        EXPECT_EQ(notes.firstPassedOver, QStringList(2, QStringLiteral("ab\u2026")));
    }
}

// What a line gives from its first "I:" on, with the line's number: the 80 code units after
// it, or no value for a line without one.
struct AfterTag
{
    // No value and an empty string differ: a line without the tag gives the first, a line that is
    // just "I:" the second.
    std::optional<QString> after;
    qint64 line;
    bool operator==(const AfterTag&) const = default;
};

// Lets a failed comparison print readable values, cut to 40 characters to keep the message short.
std::ostream& operator<<(std::ostream& out, const AfterTag& t)
{
    return out << t.line << ": " << (t.after ? t.after->left(40).toStdString() : "(none)");
}

// The text is copied before the next call because after is only a view. The line number is read
// after the call, so it belongs to the line just returned.
std::vector<AfterTag> takenAfterTag(LineStream& stream)
{
    std::vector<AfterTag> out;
    std::optional<QStringView> after;
    while (stream.nextAfter(QLatin1StringView("I:"), 80, after))
        out.push_back(
            {after ? std::optional<QString>(after->toString()) : std::nullopt, stream.lineNumber()});
    return out;
}

// The same cut from each line decoded whole, and the encoding the lines were read in.
std::vector<AfterTag> cutFromWholeLines(const QByteArray& bytes, Enc& encoding)
{
    LineStream stream(bytes, LineStream::Blank::Skip);
    std::vector<AfterTag> out;
    QStringView line;
    while (stream.next(line)) {
        // Takes the first tag anywhere in the line: in "II::y" it is found at 1, and sliced(3)
        // leaves ":y". left(80) simply gives less when the line ends sooner.
        const qsizetype tag = line.indexOf(u"I:");
        out.push_back(
            {tag < 0 ? std::nullopt : std::optional<QString>(line.sliced(tag + 2).left(80).toString()),
             stream.lineNumber()});
    }
    // Read only after the last line, when the stream has seen all the bytes.
    encoding = stream.encoding();
    return out;
}

// Every way the bytes reach a stream: whole, from a buffer, through a pipe a few bytes a read.
void expectSameAsWholeLines(const char* label, const QByteArray& bytes, std::initializer_list<qint64> steps)
{
    Enc encoding = Enc::Unset;
    // The expected values come from the very bytes under test, so callers need not work out how
    // damaged or unencodable text decodes; the two ways of reading only have to agree.
    const std::vector<AfterTag> expected = cutFromWholeLines(bytes, encoding);
    LineStream inMemory(bytes, LineStream::Blank::Skip);
    EXPECT_EQ(takenAfterTag(inMemory), expected) << label;
    EXPECT_EQ(inMemory.encoding(), encoding) << label;
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    LineStream fromBuffer(buffer, LineStream::Blank::Skip);
    EXPECT_EQ(takenAfterTag(fromBuffer), expected) << label;
    EXPECT_EQ(fromBuffer.encoding(), encoding) << label;
    for (qint64 step : steps) {
        TrickleDevice pipe(bytes, step);
        LineStream fromPipe(pipe, LineStream::Blank::Skip);
        EXPECT_EQ(takenAfterTag(fromPipe), expected) << label << " step " << step;
        EXPECT_EQ(fromPipe.encoding(), encoding) << label << " step " << step;
    }
}

// Puts the matching mark in front of the encoded text. Utf8NoMark falls to the default and stays
// bare. Characters that Windows-1252 lacks need not survive in the Ansi case, because the expected
// values are cut from the resulting bytes and not from the text.
QByteArray inEncoding(const QString& text, Enc encoding)
{
    switch (encoding) {
    case Enc::Utf8:
        return "\xEF\xBB\xBF" + text.toUtf8();
    case Enc::Utf16LE:
        return "\xFF\xFE" + utf16(text, true);
    case Enc::Utf16BE:
        return "\xFE\xFF" + utf16(text, false);
    case Enc::Ansi: {
        QByteArray out;
        Windows1252::encode(text, out);
        return out;
    }
    default:
        return text.toUtf8();
    }
}

// Characters of one, two, three and four UTF-8 bytes (the last two UTF-16 units) where the
// 80 code units after the tag end, in every encoding, and bytes that are not UTF-8 there.
TEST(LineStreamAfterTag, CharactersAtTheEdgeOfTheWindowAsInTheWholeLine)
{
    // The lengths 76 to 81 move the wide character across the limit of 80 code units. With 78
    // letters an emoji of two units just fits; with 79 the limit falls between its two halves, and
    // the cut must be the same as from the whole line. The second line of each pair repeats the
    // wide character, so that its 80 units take up to 240 bytes in UTF-8.
    QString text;
    for (const QString& wide :
         {QString("x"), eAcute, QString(QChar(0x20AC)), QString::fromUcs4(U"\U0001F600")})
        for (int before = 76; before <= 81; ++before)
            text += "#I:" + QString(before, 'a') + wide + wide + " tail\r\n" + "I:" + wide.repeated(before) +
                    "\n";
    text += " \t\r\nno tag\nI I: x\rII::y\n\nI:";
    for (Enc encoding : {Enc::Utf8, Enc::Utf8NoMark, Enc::Utf16LE, Enc::Utf16BE, Enc::Ansi})
        expectSameAsWholeLines(qPrintable(QString("encoding %1").arg(int(encoding))),
                               inEncoding(text, encoding), {1, 3});
    // The mark is what keeps these bytes UTF-8; without it the first invalid sequence would turn
    // the file into Windows-1252.
    QByteArray invalid = "\xEF\xBB\xBF";
    for (const QByteArray& bad :
         {QByteArray("\xF0\x9F\x98"), QByteArray("\xE2\x82"), QByteArray("\xF4\x90\x80\x80"),
          QByteArray("\xC0\xAF"), QByteArray("\xED\xA0\x80"), QByteArray("\xC3")})
        for (int before = 76; before <= 80; ++before)
            invalid +=
                "I:" + QByteArray(before, 'a') + bad + bad + "b\n" + "I:" + bad.repeated(before) + "\n";
    expectSameAsWholeLines("bytes that are not UTF-8", invalid, {1, 2});
    // A pair of UTF-16 units whose bytes spell the tag one byte off.
    expectSameAsWholeLines("a tag one byte off",
                           "\xFF\xFE" + utf16(QString::fromUcs4(U"\u4941\u3A00\u0041\nI:b"), true), {1, 3});
}

// Lines far longer than the read window, the tag on either side of wherever a window ends
// and spanning one; the line's first character that is not ASCII comes long after the tag.
TEST(LineStreamAfterTag, LinesLongerThanTheWindowAsInTheWholeLine)
{
    const qsizetype kib = 1024;
    for (Enc encoding : {Enc::Utf8NoMark, Enc::Utf16LE}) {
        // The offsets step around multiples of 128 KiB. The first line takes 7 characters, so with
        // 128 KiB - 7 the tag of the second line begins exactly 128 KiB into the unmarked UTF-8
        // text. The UTF-16 text is twice as long, so there the same offsets fall elsewhere.
        for (qsizetype at : {0 * kib, 128 * kib - 7, 128 * kib - 2, 128 * kib - 1, 256 * kib - 3,
                             256 * kib - 2, 256 * kib - 1, 256 * kib, 300 * kib}) {
            const QString line = QString(at, 'N') + "I: http://x/1 " + QString(300 * kib, 'M') + eAcute;
            // The run of 300 KiB of spaces is a blank line that must be skipped although it is
            // long. The short tagged lines at both ends show that reading is in step before and
            // after the long ones.
            const QString text =
                "I: u A\n" + line + "\r\n" + QString(300 * kib, ' ') + "\n" + line + "\nI: u B";
            // The step is odd, so a read can end between the two bytes of a UTF-16 unit.
            expectSameAsWholeLines(qPrintable(QString("tag at %1, encoding %2").arg(at).arg(int(encoding))),
                                   inEncoding(text, encoding), {7919});
        }
        // The search must give up at the line break and not run on to the tag of the line below,
        // which has to come out with its own number.
        const QString noTag = "I: u A\n" + QString(400 * kib, 'N') + "\nI: u B";
        expectSameAsWholeLines("a long line without a tag", inEncoding(noTag, encoding), {7919});
        // The last line ends with the file, in UTF-16 with an odd byte.
        const QByteArray open = inEncoding("I: u A\n" + QString(300 * kib, 'N') + "I: end", encoding) + "x";
        expectSameAsWholeLines("a long last line", open, {7919});
    }
}

TEST(LineStreamBlank, SkipDropsBlankLinesAndKeepsTheOthersAsTheyAre)
{
    // Control characters such as 01 and 1F count as blank, like spaces and tabs. The mark is
    // removed first, so it does not make the first line look filled. Lines that are kept lose none
    // of their outer spaces.
    LineStream stream(QByteArray("\xEF\xBB\xBF \t\r\n  a b  \n\x01\x1F\n\n\tc"), LineStream::Blank::Skip);
    EXPECT_EQ(allLines(stream), (QStringList{"  a b  ", "\tc"}));
}

TEST(TextLinesErase, BlankLinesGoOthersStayUnchanged)
{
    TextLines t;
    // Blank lines stand first, last and between the others, so removing one must not cause its
    // neighbour to be missed.
    t.lines = {" \t ", "", "  word  ", "\x01", "x", " "};
    t.EraseEmptyLine();
    EXPECT_EQ(t.lines, (QStringList{"  word  ", "x"}));
}

struct SaveCase
{
    const char* label;
    Enc encoding;
    QStringList lines;
    QByteArray bytes;
};

TEST(TextLinesSave, MarkThenEveryLineWithCrLf)
{
    const QString cafe = "Caf" + eAcute;
    const SaveCase cases[] = {
        {"never read: ANSI without mark", Enc::Unset, {cafe, ""}, "Caf\xE9\r\n\r\n"},
        {"ANSI", Enc::Ansi, {QString(QChar(0x20AC)) + QChar(0x0081)}, "\x80\x81\r\n"},
        {"ANSI cannot hold it: ?", Enc::Ansi, {QString::fromUtf8("\xD0\x9F\xF0\x9F\x98\x80z")}, "??z\r\n"},
        {"UTF-8",
         Enc::Utf8,
         {cafe},
         "\xEF\xBB\xBF"
         "Caf\xC3\xA9\r\n"},
        {"UTF-8 read without a mark is written without one", Enc::Utf8NoMark, {cafe}, "Caf\xC3\xA9\r\n"},
        {"UTF-16 LE", Enc::Utf16LE, {cafe}, "\xFF\xFE" + utf16(cafe + "\r\n", true)},
        {"UTF-16 BE", Enc::Utf16BE, {cafe}, "\xFE\xFF" + utf16(cafe + "\r\n", false)},
        {"no line", Enc::Utf8, {}, "\xEF\xBB\xBF"},
    };
    for (const SaveCase& c : cases) {
        TextLines t;
        t.encoding = c.encoding;
        t.lines = c.lines;
        EXPECT_EQ(t.save(), c.bytes) << c.label;
    }
}

TEST(TextLinesSave, RoundTripInEveryEncoding)
{
    // The empty last line survives because save() ends it with CR LF and load() adds no line for a
    // final break. The characters beyond ASCII matter for Utf8NoMark: plain ASCII would come back
    // as Ansi. Ansi itself is left out, as it cannot hold the Cyrillic word.
    const QStringList lines{"I: http://a TV_CAF" + eAcute, QString::fromUtf8("\xD0\x9F\xD0\xB5\xD1\x80"), ""};
    for (Enc e : {Enc::Utf8, Enc::Utf8NoMark, Enc::Utf16LE, Enc::Utf16BE}) {
        TextLines t;
        t.encoding = e;
        t.lines = lines;
        TextLines back;
        back.load(t.save());
        EXPECT_EQ(back.encoding, e);
        EXPECT_EQ(back.lines, lines);
    }
}

TEST(Windows1252, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    // NUL is left out because it ends the text, CR and LF because they would split the line; the
    // other 253 bytes stay one line. Together they are not valid UTF-8, so load() chooses Ansi and
    // save() writes the same bytes back.
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n') all += char(b);
    TextLines t;
    t.load(all);
    ASSERT_EQ(t.lines.size(), 1);
    EXPECT_EQ(t.save(), all + "\r\n");
}

// canHold says whether save() keeps a line as it is.
TEST(TextLinesCanHold, AgreesWithWhatSaveWrites)
{
    // The "?" in the first text is genuine, so canHold() must not take it for a lost character.
    // The last text begins with half of a surrogate pair, which is not valid text by itself.
    const QString texts[] = {"plain ?", "Caf" + eAcute + QChar(0x20AC) + QChar(0x0081),
                             QString::fromUtf8("\xD0\x9F"), QString::fromUtf8("\xF0\x9F\x98\x80"),
                             QString(QChar(0xDC00)) + "x"};
    for (Enc e : {Enc::Unset, Enc::Ansi, Enc::Utf8, Enc::Utf8NoMark, Enc::Utf16LE, Enc::Utf16BE})
        for (const QString& text : texts) {
            TextLines t;
            t.encoding = e;
            t.lines = {text};
            const QByteArray bytes = t.save();
            QString back;
            if (e == Enc::Unset || e == Enc::Ansi) {
                // Room for one code unit per byte is enough here. decode() returns the end of what
                // it wrote, which gives the length to cut to. Decoding directly keeps the CR LF
                // and leaves no choice of encoding to a stream.
                back.resize(bytes.size());
                back.truncate(Windows1252::decode(bytes, back.data()) - back.data());
            } else {
                // Declaring unmarked bytes UTF-8 keeps the Utf8NoMark output from being judged by
                // its contents. The stream drops the line break, so it is added again for the
                // comparison below.
                LineStream stream(bytes, LineStream::Blank::Keep, LineStream::Unmarked::Utf8);
                back = allLines(stream).join(u'\n') + "\r\n";
            }
            EXPECT_EQ(t.canHold(text), back == text + "\r\n") << int(e) << " " << text.toStdString();
        }
}

} // namespace
