#include "M3uFile.h"
#include "ServiceList.h"
#include "TextInput.h"

#include <gtest/gtest.h>

namespace {

using M3uFile::FillAllFromM3u;

const QString notM3u = "This is not a valid M3u file ";
const QString stopped = "Error in format: import stopped";

class M3uRead : public ::testing::TestWithParam<ReaderCase>
{
};

TEST_P(M3uRead, ServicesBoxesAndSelection)
{
    checkReader(FillAllFromM3u, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, M3uRead,
    ::testing::Values(
        ReaderCase{"pairs, logo or not",
                   {"#EXTM3U", "#EXTINF:-1 tvg-logo=\"http://l/1.png\" group-title=\"A\",One", "http://s/1",
                    "#EXTINF:-1,Two", "http://s/2"},
                   false,
                   {kOld},
                   {{"One", "http://s/1", "http://l/1.png", false}, {"Two", "http://s/2", "", false}},
                   boxes({{"information", report(2, 0)}}),
                   ReadOutcome::Completed,
                   0},
        ReaderCase{"blank lines and trimming change nothing",
                   {"", "  #EXTM3U \t", " ", "\t#EXTINF:0 , Name  ", "", "  http://u  ", ""},
                   false,
                   {},
                   {{"Name", "http://u", "", false}},
                   boxes({{"information", report(1, 0)}}),
                   ReadOutcome::Completed,
                   0},
        ReaderCase{"header only",
                   {"#EXTM3U"},
                   false,
                   {kOld},
                   {},
                   boxes({{"information", report(0, 0)}}),
                   ReadOutcome::Completed,
                   -1},
        ReaderCase{"header with attributes, Open clears first",
                   {"#EXTM3U x-tvg-url=\"http://e\"", "#EXTINF:-1,A", "u"},
                   false,
                   {kOld},
                   {},
                   boxes({{"error", notM3u}, {"information", report(0, 0)}}),
                   ReadOutcome::FormatError,
                   -1},
        ReaderCase{"lower-case header, Sync keeps the list",
                   {"#extm3u", "#EXTINF:-1,A", "u"},
                   true,
                   {kOld},
                   {kOld},
                   boxes({{"error", notM3u}, {"information", report(0, 0)}}),
                   ReadOutcome::FormatError,
                   0},
        ReaderCase{"first comma counts, even inside a value; the logo anywhere",
                   {"#EXTM3U", "#EXTINF:-1 group-title=\"News, Sport\" tvg-logo=\"http://l.png\",Name", "u"},
                   false,
                   {},
                   {{"Sport\" tvg-logo=\"http://l.png\",Name", "u", "http://l.png", false}},
                   boxes({{"information", report(1, 0)}}),
                   ReadOutcome::Completed,
                   0},
        ReaderCase{"no comma, a final comma, logo edge cases",
                   {"#EXTM3U", "#EXTINF:-1", "u1", "#EXTINF:-1 tvg-logo=\"\",", "u2",
                    "#EXTINF:-1 tvg-logo=\"open,N", "u3", "#EXTINF:-1 tvg-logo=\" a b \",N", "u4"},
                   false,
                   {},
                   {{"#EXTINF:-1", "u1", "", false},
                    {"", "u2", "", false},
                    {"N", "u3", "", false},
                    {"N", "u4", " a b ", false}},
                   boxes({{"information", report(4, 0)}}),
                   ReadOutcome::Completed,
                   0},
        ReaderCase{
            "a directive in the URL's place is the URL; the real URL then stops the import",
            {"#EXTM3U", "#EXTINF:-1,A", "#EXTVLCOPT:http-referrer=x", "http://a", "#EXTINF:-1,B", "http://b"},
            false,
            {},
            {{"A", "#EXTVLCOPT:http-referrer=x", "", false}},
            boxes({{"error", stopped}, {"information", report(1, 0)}}),
            ReadOutcome::FormatError,
            0},
        ReaderCase{"#EXTINF without its colon stops",
                   {"#EXTM3U", "#EXTINF -1,A", "u"},
                   false,
                   {},
                   {},
                   boxes({{"error", stopped}, {"information", report(0, 0)}}),
                   ReadOutcome::FormatError,
                   -1},
        ReaderCase{"Sync updates url and picon, clears adult; a repeated name updates the row it added",
                   {"#EXTM3U", "#EXTINF:-1 tvg-logo=\"p\",Old", "http://new", "#EXTINF:-1,N", "n1",
                    "#EXTINF:-1,N", "n2"},
                   true,
                   {kOld},
                   {{"Old", "http://new", "p", false}, {"N", "n2", "", false}},
                   boxes({{"information", report(1, 2)}}),
                   ReadOutcome::Completed,
                   0},
        ReaderCase{"Open appends duplicates",
                   {"#EXTM3U", "#EXTINF:-1,N", "n1", "#EXTINF:-1,N", "n2"},
                   false,
                   {},
                   {{"N", "n1", "", false}, {"N", "n2", "", false}},
                   boxes({{"information", report(2, 0)}}),
                   ReadOutcome::Completed,
                   0},
        ReaderCase{"ends with an info line: abandoned, entries kept, no report, no selection",
                   {"#EXTM3U", "#EXTINF:-1,A", "u", "#EXTINF:-1,B", "  "},
                   false,
                   {kOld},
                   {{"A", "u", "", false}},
                   boxes({{"error", M3uFile::missingUrlLineText()}}),
                   ReadOutcome::Abandoned,
                   -1},
        ReaderCase{"no line at all: abandoned after Open cleared the list",
                   {"", " \t"},
                   false,
                   {kOld},
                   {},
                   boxes({{"error", M3uFile::emptyPlaylistText()}}),
                   ReadOutcome::Abandoned,
                   -1}),
    caseName);

// A UTF-16 playlist may hold a lone surrogate; it reaches the list as it stood.
TEST(M3uReadUtf16, LoneSurrogatesSurvive)
{
    const QString name = QString("A") + QChar(0xD83D) + "B";
    const QString picon = QString("http://p/") + QChar(0xDE00);
    const QString text = "#EXTM3U\r\n#EXTINF:-1 tvg-logo=\"" + picon + "\"," + name + "\r\nhttp://u\r\n";
    QByteArray bytes("\xFF\xFE");
    for (const QChar c : text)
        bytes += char(c.unicode() & 0xFF), bytes += char(c.unicode() >> 8);
    ServiceList list;
    RecordingPrompts prompts;
    LineStream lines(bytes);
    EXPECT_EQ(FillAllFromM3u(lines, list, false, prompts), ReadOutcome::Completed);
    EXPECT_EQ(list.services(), (std::vector<Service>{{name, "http://u", picon, false}}));
}

} // namespace
