#include "TextLines.h"
#include "LineStream.h"
#include "TextInput.h"
#include "Windows1252.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Enc = TextLines::Encoding;

QStringList allLines(LineStream& stream)
{
    QStringList out;
    QStringView line;
    while (stream.next(line))
        out << line.toString();
    return out;
}

QByteArray utf16(const QString& text, bool littleEndian)
{
    QByteArray out;
    for (QChar c : text) {
        const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
        out +=
            littleEndian ? QByteArray{&lo, 1} + QByteArray{&hi, 1} : QByteArray{&hi, 1} + QByteArray{&lo, 1};
    }
    return out;
}

struct LoadCase
{
    const char* label;
    QByteArray bytes;
    Enc encoding;
    QStringList lines;
};

const QString eAcute = QString(QChar(0xE9));
const QString fffd = QString(QChar::ReplacementCharacter);

std::vector<LoadCase> loadCases()
{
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
    QByteArray body;
    while (body.size() < 300 * 1024)
        body += "http://a#ascii " + QByteArray::number(body.size()) + "\n";
    while (body.size() < 900 * 1024)
        body += "http://a#Caf\xC3\xA9 " + QByteArray::number(body.size()) + "\n";
    const QStringList utf8Lines = QString::fromUtf8(body).split(u'\n', Qt::SkipEmptyParts);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const bool lateInvalid : {false, true}) {
        const QByteArray bytes = lateInvalid ? body + "\xE9" : body;
        QStringList expected = utf8Lines;
        if (lateInvalid) {
            expected.replaceInStrings(eAcute, QString(QChar(0xC3)) + QChar(0xA9));
            expected.append(eAcute);
        }
        const Enc encoding = lateInvalid ? Enc::Ansi : Enc::Utf8NoMark;

        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        LineStream fromBuffer(buffer, LineStream::Blank::Keep);
        EXPECT_TRUE(allLines(fromBuffer) == expected) << lateInvalid;
        EXPECT_EQ(fromBuffer.encoding(), encoding) << lateInvalid;

        QFile out(dir.filePath("list.txt"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(out.write(bytes), bytes.size());
        out.close();
        QFile file(out.fileName());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        LineStream fromFile(file, LineStream::Blank::Keep);
        EXPECT_TRUE(allLines(fromFile) == expected) << lateInvalid;
        EXPECT_EQ(fromFile.encoding(), encoding) << lateInvalid;
        EXPECT_EQ(file.error(), QFileDevice::NoError);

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
    QByteArray bytes = "a\r\n" + longLine + "\r\n" + longLine + "\rb";
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    LineStream stream(buffer, LineStream::Blank::Keep);
    EXPECT_EQ(allLines(stream),
              (QStringList{"a", QString::fromLatin1(longLine), QString::fromLatin1(longLine), "b"}));
}

TEST(LineStreamBlank, SkipDropsBlankLinesAndKeepsTheOthersAsTheyAre)
{
    LineStream stream(QByteArray("\xEF\xBB\xBF \t\r\n  a b  \n\x01\x1F\n\n\tc"), LineStream::Blank::Skip);
    EXPECT_EQ(allLines(stream), (QStringList{"  a b  ", "\tc"}));
}

TEST(TextLinesErase, BlankLinesGoOthersStayUnchanged)
{
    TextLines t;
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
                back.resize(bytes.size());
                back.truncate(Windows1252::decode(bytes, back.data()) - back.data());
            } else {
                LineStream stream(bytes, LineStream::Blank::Keep, LineStream::Unmarked::Utf8);
                back = allLines(stream).join(u'\n') + "\r\n";
            }
            EXPECT_EQ(t.canHold(text), back == text + "\r\n") << int(e) << " " << text.toStdString();
        }
}

} // namespace
