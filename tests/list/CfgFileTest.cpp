#include "CfgFile.h"
#include "TextInput.h"
#include "TextLines.h"

#include <gtest/gtest.h>

using namespace CfgFile;

namespace {

const QString cfgStopped = "Error in format: import stopped";

class CfgRead : public ::testing::TestWithParam<ReaderCase>
{
};

TEST_P(CfgRead, ServicesBoxesAndSelection)
{
    checkReader(FillAllFromCFG, GetParam());
}

const QString u10 = "http://ten";                      // 10 code units
const QString name100 = QString(100, 'N');             // longer than the read window
const QString face = QString::fromUcs4(U"\U0001F600"); // two code units
const QString euro = QString(QChar(0x20AC));

INSTANTIATE_TEST_SUITE_P(
    Cases, CfgRead,
    ::testing::Values(ReaderCase{"text before I: is ignored, no blank needed after the colon",
                                 {"I: http://a RAI_UNO", "#I:http://b NEWS", "xxI:  http://c    TWO WORDS  "},
                                 false,
                                 {kOld},
                                 {{"RAI_UNO", "http://a", "", false},
                                  {"NEWS", "http://b", "", false},
                                  {"TWO WORDS", "http://c", "", false}},
                                 boxes({{"information", report(3, 0)}}),
                                 ReadOutcome::Completed,
                                 0},
                      ReaderCase{"no name: the URL becomes the name; nothing after I: gives empty fields",
                                 {"I: http://alone", "I:", "I:   "},
                                 false,
                                 {},
                                 {{"http://alone", "", "", false}, {"", "", "", false}, {"", "", "", false}},
                                 boxes({{"information", report(3, 0)}}),
                                 ReadOutcome::Completed,
                                 0},
                      ReaderCase{"only 80 code units after I: are read; the first blank splits",
                                 {"I: " + u10 + " " + name100, "I: http://a b NAME"},
                                 false,
                                 {},
                                 {{QString(68, 'N'), u10, "", false}, {"b NAME", "http://a", "", false}},
                                 boxes({{"information", report(2, 0)}}),
                                 ReadOutcome::Completed,
                                 0},
                      ReaderCase{"characters at the edge of the window and a line of 300 KiB",
                                 {"I: " + u10 + " " + QString(66, 'N') + face + "x",
                                  "I: " + u10 + " " + QString(67, 'N') + euro + face,
                                  "I: " + u10 + " " + QString(67, 'N') + face,
                                  "x I: " + u10 + " " + QString(300 * 1024, 'N'), "I: u B"},
                                 false,
                                 {},
                                 {{QString(66, 'N') + face, u10, "", false},
                                  {QString(67, 'N') + euro, u10, "", false},
                                  {QString(67, 'N') + face.first(1), u10, "", false},
                                  {QString(68, 'N'), u10, "", false},
                                  {"B", "u", "", false}},
                                 boxes({{"information", report(5, 0)}}),
                                 ReadOutcome::Completed,
                                 0},
                      ReaderCase{"a line without I: as the third line",
                                 {"I: u1 A", "I: u2 B", "i: u3 C", "I: u4 D"},
                                 false,
                                 {kOld},
                                 {{"A", "u1", "", false}, {"B", "u2", "", false}},
                                 boxes({{"error", cfgStopped}, {"information", report(2, 0)}}),
                                 ReadOutcome::FormatError,
                                 0},
                      ReaderCase{"Sync clears the picon and the adult flag of the service it updates",
                                 {"I: http://new Old", "I: u N"},
                                 true,
                                 {kOld},
                                 {{"Old", "http://new", "", false}, {"N", "u", "", false}},
                                 boxes({{"information", report(1, 1)}}),
                                 ReadOutcome::Completed,
                                 0},
                      ReaderCase{"no line: Open empties the list",
                                 {},
                                 false,
                                 {kOld},
                                 {},
                                 boxes({{"information", report(0, 0)}}),
                                 ReadOutcome::Completed,
                                 -1}),
    caseName);

struct WriteResult
{
    int limit;
    QStringList lines;
    QStringList boxes;
};

WriteResult write(int (*create)(const ServiceList&, bool, Prompts&, TextLines&), const ServiceList& list,
                  bool admin)
{
    RecordingPrompts prompts;
    TextLines LineList;
    LineList.lines = {"stale"};
    LineList.encoding = TextLines::Encoding::Utf16BE;
    const int limit = create(list, admin, prompts, LineList);
    EXPECT_EQ(LineList.encoding, TextLines::Encoding::Utf16BE); // the writer keeps the encoding
    return {limit, LineList.lines, prompts.texts()};
}

TEST(CfgWrite, LineForAService)
{
    ServiceList list;
    fillList(list, {{"Rai Uno", "http://r/1", "http://p", true},
                    {QString::fromUtf8("Tv Caf\u00e9 \u00e0z"), "u", "", false},
                    {"", "", "", false}});
    const WriteResult r = write(Create_210, list, false);
    EXPECT_EQ(r.limit, 40);
    EXPECT_EQ(r.lines,
              (QStringList{"I: http://r/1 RAI_UNO", QString::fromUtf8("I: u TV_CAF\u00e9_\u00e0Z"), "I:  "}));
    EXPECT_TRUE(r.boxes.isEmpty());
}

struct LimitCase
{
    const char* label;
    int services;
    std::vector<int> longUrlRows; // rows whose stream URL has 64 code units
    bool admin;
    int lines;
    QStringList boxes;
};

TEST(CfgWrite, LimitsAndTheirBox)
{
    const LimitCase cases[] = {
        {"exactly 40", 40, {}, false, 40, {}},
        {"41 cut at 40", 41, {}, false, 40, {"Service(s)  saved: 40"}},
        {"a 64-unit URL is left out", 3, {1}, false, 2, {"\r\nService(s) not saved: 1"}},
        {"skipped rows do not use the limit", 41, {0}, false, 40, {"\r\nService(s) not saved: 1"}},
        {"both", 43, {0, 5}, false, 40, {"Service(s)  saved: 40\r\nService(s) not saved: 2"}},
        {"rows cut by the limit are not counted as skipped", 42, {41}, false, 40, {"Service(s)  saved: 40"}},
        {"admin", 5001, {}, true, 5000, {"Service(s)  saved: 5000"}},
    };
    for (const LimitCase& c : cases) {
        std::vector<Service> services = numberedServices(c.services);
        for (int row : c.longUrlRows)
            services[size_t(row)].url = QString(64, 'u');
        ServiceList list;
        fillList(list, services);
        const WriteResult r = write(Create_210, list, c.admin);
        EXPECT_EQ(r.limit, c.admin ? 5000 : 40) << c.label;
        EXPECT_EQ(r.lines.size(), c.lines) << c.label;
        EXPECT_EQ(r.boxes, c.boxes) << c.label;
    }
}

TEST(CfgWrite, UrlOf63UnitsGoesInAndOf64StaysOut)
{
    ServiceList list;
    fillList(list, {{"A", QString(63, 'u'), "", false}, {"B", QString(64, 'u'), "", false}});
    const WriteResult r = write(Create_210, list, false);
    EXPECT_EQ(r.lines, QStringList{"I: " + QString(63, 'u') + " A"});
    EXPECT_EQ(r.boxes, QStringList{"\r\nService(s) not saved: 1"});
}

TEST(CfgWrite, Tm260WritesTheTm210Lines)
{
    std::vector<Service> services = numberedServices(45);
    services[3].url = QString(70, 'u');
    services[4].name = "a b";
    ServiceList list;
    fillList(list, services);
    for (bool admin : {false, true}) {
        const WriteResult a = write(Create_210, list, admin);
        const WriteResult b = write(Create_260, list, admin);
        EXPECT_EQ(a.limit, b.limit);
        EXPECT_EQ(a.lines, b.lines);
        EXPECT_EQ(a.boxes, b.boxes);
    }
}

// A line break or NUL would end the service's line early and the file after it: such a
// service is left out and named, with its reason, in one warning after the limit box.
TEST(CfgWrite, ServicesThatWouldBreakTheirLineAreLeftOut)
{
    ServiceList list;
    fillList(list, {{"Line\nbreak", "http://1", "", false},
                    {"Kept", "http://2", "", false},
                    {"CR", "http://3\r", "", false},
                    {QString("Nul") + QChar(0) + "x", "http://4", "", false},
                    {"Long", QString(64, 'u'), "", false}});
    const WriteResult r = write(Create_210, list, false);
    EXPECT_EQ(r.lines, QStringList{"I: http://2 KEPT"});
    EXPECT_EQ(r.boxes,
              (QStringList{"\r\nService(s) not saved: 1",
                           "3 service(s) not saved: a .cfg file cannot give them back as they are.\r\n"
                           "No. 1: \"Line\\nbreak\": a line break in the name\r\n"
                           "No. 3: \"CR\": a line break in the stream URL\r\n"
                           "No. 4: \"Nul\\x00x\": a NUL in the name"}));
    RecordingPrompts prompts;
    ListDocument document(prompts);
    const ServiceList& back = document.services();
    TextLines LineList;
    Create_210(list, false, prompts, LineList);
    LineStream lines(LineList.save(), LineStream::Blank::Skip);
    ReadNotes notes;
    EXPECT_EQ(readLines(document, FillAllFromCFG, lines, notes), ReadOutcome::Completed);
    EXPECT_EQ(back.services(), (std::vector<Service>{{"KEPT", "http://2", "", false}}));
}

TEST(CfgWrite, ReadingBackGivesTheWrittenForm)
{
    ServiceList list;
    fillList(list, {{"Rai Uno", "http://r/1", "http://p", true}, {"", "http://empty", "", false}});
    RecordingPrompts prompts;
    TextLines LineList;
    Create_210(list, false, prompts, LineList);
    ListDocument document(prompts);
    const ServiceList& back = document.services();
    LineStream lines(LineList.save(), LineStream::Blank::Skip);
    ReadNotes notes;
    EXPECT_EQ(readLines(document, FillAllFromCFG, lines, notes), ReadOutcome::Completed);
    EXPECT_EQ(back.services(),
              (std::vector<Service>{{"RAI_UNO", "http://r/1", "", false}, {"http://empty", "", "", false}}));
}

// The rows a save turns characters of into "?" are those whose line the file's encoding
// cannot hold: Windows-1252 (also before any file was read), never UTF-8 or UTF-16.
TEST(CfgWrite, RowsWithCharactersTheEncodingCannotHold)
{
    ServiceList list;
    fillList(list, {{QString::fromUtf8("Caf\u00e9 \u0152 \u20ac ?"), "u", "", false},
                    {QString::fromUtf8("\u041f\u0435\u0440\u0432\u044b\u0439"), "u", "", false},
                    {"x", QString(64, 'u') + QChar(0x0100), "", false},
                    {QString::fromUtf8("Tv \U0001F600"), "u", "", false}});
    using Enc = TextLines::Encoding;
    const std::pair<Enc, std::vector<int>> cases[] = {{Enc::Unset, {1, 3}},
                                                      {Enc::Ansi, {1, 3}},
                                                      {Enc::Utf8, {}},
                                                      {Enc::Utf8NoMark, {}},
                                                      {Enc::Utf16BE, {}}};
    for (const auto& [encoding, rows] : cases) {
        RecordingPrompts prompts;
        TextLines LineList;
        LineList.encoding = encoding;
        LineList.lossyRows = {7};
        Create_260(list, false, prompts, LineList);
        EXPECT_EQ(std::vector<int>(LineList.lossyRows.begin(), LineList.lossyRows.end()), rows)
            << int(encoding);
    }
    EXPECT_EQ(
        lossyCharactersText({1, 3}, list),
        QString::fromUtf8("The encoding of this file cannot hold some characters of 2 service(s): they "
                          "were written as \"?\".\r\nNo. 2: \"\u041f\u0435\u0440\u0432\u044b\u0439\"\r\n"
                          "No. 4: \"Tv \U0001F600\""));
}

} // namespace
