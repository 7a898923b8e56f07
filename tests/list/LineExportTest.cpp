/*
 * Runs the playlist and text list writers into memory and checks the bytes, the warnings and what
 * the readers make of the result. A writer leaves out a service its format could not give back
 * unchanged and names it in a warning, so a test has to look at both the file and the recorded
 * boxes. The round trip draws on one table of awkward services, where a flag for each format says
 * whether a row returns or is named. The remaining tests fix exact lines, exact reasons, empty
 * exports and large or failing writes.
 */
#include "LineExport.h"
#include "LineStream.h"
#include "ListFormat.h"
#include "M3uFile.h"
#include "TextInput.h"
#include "TxtFile.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// The file an export writes, as bytes.
QByteArray written(ListFormat::FileWriter write, const ServiceList& list, Prompts& prompts)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    // Leaving services out still counts as a successful write; the warning tells of them, not the
    // return value.
    EXPECT_TRUE(write(list, {}, prompts, file));
    return file.data();
}

// A service the exports meet, and whether each format gives it back the same.
struct Awkward
{
    const char* label;
    Service service;
    // True means the row must come back from the reader, false that it must be left out and named.
    // The adult flag, and the picon in a text list, are lost without a warning, so they do not
    // make a row false.
    bool inM3u;
    bool inTxt;
};

// Half of a surrogate pair on its own. It is no character and has no valid UTF-8 form, so a file
// could not return it.
const QString lone = QString(QChar(0xD800));

std::vector<Awkward> awkwardServices()
{
    // The two formats fail on different things. A text list line is the URL, a "#" and the name,
    // so a "#" in the URL would end it early while one in the name does no harm. A playlist puts
    // the picon in double quotes, so a quote there is what breaks it. The second "Rai Uno" shows
    // that repeated names come back as separate rows.
    return {
        {"plain, adult", {"Rai Uno", "http://r/1", "http://p/1.png", true}, true, true},
        {"commas", {"News, Sport, More", "http://a/b,c", "", false}, true, true},
        {"quotes in name and URL", {"Say \"Hi\"", "http://q/\"x\"", "", false}, true, true},
        {"# in name, URL and picon", {"#1 #2", "http://h/x?a=1#frag", "http://p/#x.png", false}, true, false},
        {"non-ASCII",
         {QString::fromUtf8("Caf\u00e9 \u041f\u0435\u0440\u0432\u044b\u0439 \u65e5\u672c \U0001F600"),
          QString::fromUtf8("http://\u00fc/\u00df"), QString::fromUtf8("http://p/\u00e9.png"), false},
         true,
         true},
        {"empty name", {"", "http://empty-name", "", false}, true, true},
        {"empty URL", {"No URL", "", "http://p/n.png", false}, false, true},
        {"duplicate name", {"Rai Uno", "http://r/2", "", false}, true, true},
        {"line break in the name", {"Line\nbreak", "http://x", "", false}, false, false},
        {"CR in the URL", {"CR", "http://x\r", "", false}, false, false},
        {"blanks at the ends", {" padded ", "http://x", "", false}, false, false},
        {"tab at the end of the URL", {"Tab", "http://x\t", "", false}, false, false},
        {"comma in the picon", {"Logo comma", "http://x", "http://p/a,b.png", false}, true, true},
        {"quotes and a comma in the name after a comma in the picon",
         {"5\" TV, \"Live", "http://x", "http://p/a,b.png", false},
         true,
         true},
        {"quote in the picon", {"Logo quote", "http://x", "http://p/\"a\".png", false}, false, true},
        {"a logo attribute in the name",
         {"fake tvg-logo=\"http://evil\" x", "http://x", "", false},
         true,
         true},
        {"directives as name and URL", {"#EXTINF:-1,x", "#EXTM3U", "", false}, false, false},
        {"a comment as URL", {"Comment", "# not a URL", "", false}, false, false},
        {"blanks inside", {"Tab\tinside", "http://t u", "  spaced picon  ", false}, true, true},
        {"NUL in the name", {QString("a") + QChar(0) + "b", "http://x", "", false}, false, false},
        {"lone surrogate", {"S" + lone, "http://x", "", false}, false, false},
        // Unmarked UTF-8 that starts with U+FEFF reads back as a byte-order mark.
        {"U+FEFF at the start of the URL",
         {"Bom", QString(QChar(0xFEFF)) + "http://x", "", false},
         true,
         false},
    };
}

struct Format
{
    const char* name;
    ListFormat::FileWriter write;
    TextReader read;
    LineStream::Unmarked unmarked; // how the extension says an unmarked file is read
    // Points at the flag of Awkward that belongs to this format, so one loop serves all formats.
    bool Awkward::*carried;
    bool keepsPicon;
};

// The first two rows share writer and reader and differ only in how unmarked bytes are decoded, so
// the same playlist must read back alike whether its encoding is detected or given.
const Format formats[] = {
    {".m3u", M3uFile::writePlaylist, M3uFile::FillAllFromM3u, LineStream::Unmarked::Detect, &Awkward::inM3u,
     true},
    {".m3u8", M3uFile::writePlaylist, M3uFile::FillAllFromM3u, LineStream::Unmarked::Utf8, &Awkward::inM3u,
     true},
    {".txt", TxtFile::writeTextList, TxtFile::FillAllFromTxt, LineStream::Unmarked::Detect, &Awkward::inTxt,
     false},
};

// Reading an export back gives the names, stream URLs and picon URLs it carries, in order;
// the others are named in the warning.
TEST(LineExportRoundTrip, AwkwardServicesComeBackOrAreNamed)
{
    const std::vector<Awkward> table = awkwardServices();
    ServiceList list;
    for (const Awkward& a : table)
        fillList(list, {a.service});
    for (const Format& f : formats) {
        RecordingPrompts prompts;
        const QByteArray bytes = written(f.write, list, prompts);
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << f.name;
        // Lines end with a line feed alone, and the service with a CR in its URL is among those
        // left out, so no CR may appear at all.
        EXPECT_FALSE(bytes.contains('\r')) << f.name;
        std::vector<Service> expected;
        QList<int> skipped;
        for (int row = 0; row < int(table.size()); ++row) {
            if (!(table[size_t(row)].*f.carried)) {
                skipped.append(row);
                continue;
            }
            // Brought down to what the format keeps before comparing. The first service is marked
            // adult, so the comparison also shows that the flag does not come back.
            Service s = table[size_t(row)].service;
            s.adult = false;
            if (!f.keepsPicon) s.picon.clear();
            expected.push_back(s);
        }
        // ASSERT, because the next line takes the first text and would run past the end if no box
        // had been shown.
        ASSERT_EQ(prompts.kinds(), QStringList{"warning"}) << f.name;
        const QString warning = prompts.texts()[0];
        EXPECT_TRUE(warning.startsWith(QStringLiteral("%1 service(s) not saved: ").arg(skipped.size())))
            << f.name;
        // Warnings number services from 1. The first one a playlist leaves out is row 6, the empty
        // URL, named as No. 7; for a text list it is row 3, named as No. 4. Neither name holds a
        // control character, so it can be compared without escaping.
        const Service& first = table[size_t(skipped[0])].service;
        EXPECT_TRUE(
            warning.contains(QStringLiteral("\r\nNo. %1: \"%2\"").arg(skipped[0] + 1).arg(first.name)))
            << f.name;

        LineStream lines(bytes, LineStream::Blank::Skip, f.unmarked);
        RecordingPrompts readPrompts;
        ListDocument document(readPrompts);
        const ServiceList& back = document.services();
        ReadNotes notes;
        EXPECT_EQ(readLines(document, f.read, lines, notes), ReadOutcome::Completed) << f.name;
        // Each line written must also be understood: a line the reader passed over would mean the
        // export held something its own format does not read.
        EXPECT_EQ(notes.passedOver, 0) << f.name;
        EXPECT_EQ(back.services(), expected) << f.name;
        EXPECT_EQ(lines.encoding(), TextLines::Encoding::Utf8NoMark) << f.name;
    }
}

TEST(LineExportM3u, LinesOfThePlaylist)
{
    ServiceList list;
    // B has no picon and gets no tvg-logo, but the third service gets an empty one, because its
    // name contains text that looks like the attribute. With a real attribute ahead of it, that
    // text stays part of the name. The comma in "A, b" is written as it is.
    fillList(list, {{"A, b", "http://a", "http://p/a.png", true},
                    {"B", "http://b", "", false},
                    {"x tvg-logo=\"y\"", "http://c", "", false}});
    RecordingPrompts prompts;
    EXPECT_EQ(written(M3uFile::writePlaylist, list, prompts), "#EXTM3U\n"
                                                              "#EXTINF:-1 tvg-logo=\"http://p/a.png\",A, b\n"
                                                              "http://a\n"
                                                              "#EXTINF:-1,B\n"
                                                              "http://b\n"
                                                              "#EXTINF:-1 tvg-logo=\"\",x tvg-logo=\"y\"\n"
                                                              "http://c\n");
    EXPECT_TRUE(prompts.boxes.isEmpty());
}

TEST(LineExportTxt, LinesOfTheTextList)
{
    ServiceList list;
    // The first "#" parts URL from name, so the one inside the name needs no escaping. Picon and
    // adult flag are not written. A service with every text empty still gets its line, a lone "#".
    fillList(list, {{QString::fromUtf8("Caf\u00e9 #1"), "http://a", "http://p", true}, {"", "", "", false}});
    RecordingPrompts prompts;
    EXPECT_EQ(written(TxtFile::writeTextList, list, prompts), "http://a#Caf\xC3\xA9 #1\n#\n");
    EXPECT_TRUE(prompts.boxes.isEmpty());
}

TEST(LineExportWarning, NamesTheFirstFiveAndCountsTheRest)
{
    std::vector<Service> services = numberedServices(8);
    // Each row but 1 gets a "#" in its URL, so one service is written and seven are not. Five are
    // named and 7 - 5 = 2 are only counted. The numbers follow the list, not the faults: row 2 is
    // No. 3, and No. 2 is missing.
    for (int row : {0, 2, 3, 4, 5, 6, 7})
        services[size_t(row)].url = "http://h/#" + QString::number(row);
    ServiceList list;
    fillList(list, services);
    RecordingPrompts prompts;
    EXPECT_EQ(written(TxtFile::writeTextList, list, prompts), "http://h/1#S1\n");
    EXPECT_EQ(
        prompts.texts(),
        QStringList{"7 service(s) not saved: a text list cannot give them back as they are.\r\n"
                    "No. 1: \"S0\": a \"#\" in the stream URL\r\nNo. 3: \"S2\": a \"#\" in the stream URL\r\n"
                    "No. 4: \"S3\": a \"#\" in the stream URL\r\nNo. 5: \"S4\": a \"#\" in the stream URL\r\n"
                    "No. 6: \"S5\": a \"#\" in the stream URL\r\n... and 2 more"});
}

// Each service left out is named with its own reason, its name with control characters
// escaped as show prints them, so no terminal sequence reaches a terminal through a warning.
TEST(LineExportWarning, NamesTheExactReason)
{
    // Each service goes through both writers, since they can disagree. A text list refuses a "#"
    // anywhere in the URL, a playlist only at its start, so "Hash" fails one and "Directive" fails
    // both with different reasons. Faults in the picon matter only to the playlist, as a text list
    // does not write it. In "Esc" the escape character in the name is no fault by itself; the line
    // break in the URL is.
    const struct
    {
        Service service;
        const char* txtReason;
        const char* m3uReason; // nullptr: the playlist carries it
    } cases[] = {
        {{QString("a") + QChar(0) + "b", "http://x", "", false}, "a NUL in the name", "a NUL in the name"},
        {{"S" + lone, "http://x", "", false}, "a lone surrogate in the name", "a lone surrogate in the name"},
        {{"Esc\x1b[31m", "http://x\n", "", false},
         "a line break in the stream URL",
         "a line break in the stream URL"},
        {{"Pad", " http://x", "", false},
         "a blank or control character at an end of the stream URL",
         "a blank or control character at an end of the stream URL"},
        {{"Hash", "http://x#y", "", false}, "a \"#\" in the stream URL", nullptr},
        {{"Bom", QString(QChar(0xFEFF)) + "http://x", "", false},
         "a U+FEFF at the start of the stream URL, read back as a byte-order mark",
         nullptr},
        {{"Empty", "", "p", false}, nullptr, "an empty stream URL"},
        {{"Picon", "http://x", "a\"b", false}, nullptr, "a double quote in the picon URL"},
        {{"Directive", "#EXTGRP:News", "", false},
         "a \"#\" in the stream URL",
         "a stream URL that begins with \"#\""},
        {{"Picon", "http://x", "a" + lone, false}, nullptr, "a lone surrogate in the picon URL"},
    };
    for (const auto& c : cases) {
        ServiceList list;
        fillList(list, {c.service});
        const struct
        {
            ListFormat::FileWriter write;
            const char* reason;
            const char* format;
        } writers[] = {{TxtFile::writeTextList, c.txtReason, "text list"},
                       {M3uFile::writePlaylist, c.m3uReason, "playlist"}};
        for (const auto& w : writers) {
            RecordingPrompts prompts;
            written(w.write, list, prompts);
            // A service that is carried must cause no box at all, not merely one without its name.
            if (!w.reason) {
                EXPECT_TRUE(prompts.boxes.isEmpty()) << w.format << " " << c.service.name.toStdString();
                continue;
            }
            // Works on a copy, because replace changes the string it is called on. Only the escape
            // character and the NUL occur in these names, so they are the only two to turn into
            // visible text.
            const QString name = QString(c.service.name).replace("\x1b", "\\x1b").replace(QChar(0), "\\x00");
            EXPECT_EQ(prompts.texts(),
                      QStringList{QStringLiteral("1 service(s) not saved: a %1 cannot give them "
                                                 "back as they are.\r\nNo. 1: \"%2\": %3")
                                      .arg(w.format, name, w.reason)});
        }
    }
}

TEST(LineExportEmpty, NothingCarriedGivesAFileThatReadsAsEmpty)
{
    ServiceList list;
    fillList(list, {{"x", "", "", false}});
    RecordingPrompts prompts;
    // With its one service left out for an empty URL, the playlist still has its header line. A
    // text list has no header, so an empty list gives no bytes at all.
    EXPECT_EQ(written(M3uFile::writePlaylist, list, prompts), "#EXTM3U\n");
    ServiceList empty;
    EXPECT_EQ(written(TxtFile::writeTextList, empty, prompts), "");
}

} // namespace

namespace {

// An export larger than the writer's block reaches the file whole; a file that takes no
// write is told, not taken for a written one.
TEST(LineExportTest, ALargeExportGoesOutInBlocksAndAFailedWriteIsTold)
{
    ServiceList list;
    fillNumbered(list, 80000);
    QByteArray expected = "#EXTM3U\n";
    for (int i = 0; i < 80000; ++i)
        expected += "#EXTINF:-1,S" + QByteArray::number(i) + "\nhttp://h/" + QByteArray::number(i) + '\n';
    // Guards the test itself: the expected text has to stay above 2 MiB. It is 2,617,788 bytes
    // with 80,000 services, so a much smaller number would no longer reach that size.
    ASSERT_GT(expected.size(), 2 * 1024 * 1024);
    RecordingPrompts prompts;
    EXPECT_EQ(written(M3uFile::writePlaylist, list, prompts), expected);
    QBuffer readOnly;
    // A buffer opened only for reading refuses writes, which stands for a device that fails. The
    // writer reports it by returning false and shows no box, leaving it to the caller to tell the
    // user.
    readOnly.open(QIODevice::ReadOnly);
    EXPECT_FALSE(M3uFile::writePlaylist(list, {}, prompts, readOnly));
    EXPECT_TRUE(prompts.boxes.isEmpty());
}

} // namespace
