/*
 * Runs the M3U reader FillAllFromM3u over small playlists and checks what it leaves behind. Two
 * tables feed parameterised tests: M3uRead covers single rules and error endings, M3uShape whole
 * playlists that must open completely. Both hand their row to checkReader, and M3uShape goes on to
 * compare the ReadNotes it returns, which hold the playlist's own lines and the passed-over ones.
 * Two plain tests stand apart: one fills ReadNotes directly to check its wording, the other feeds
 * raw UTF-16 bytes through LineStream and readLines.
 */
#include "M3uFile.h"
#include "ServiceList.h"
#include "TextInput.h"

#include <gtest/gtest.h>

namespace {

using M3uFile::FillAllFromM3u;

// The blank at the end belongs to the text: the boxes are compared as whole strings, so trimming
// it here would fail the three format error cases.
const QString notM3u = "This is not a valid M3u file ";

// The fixture is empty because a case carries its whole state in its ReaderCase: label, lines of
// the file, merge flag (true for Sync, false for Open), services held before, services expected,
// boxes in order, outcome, and selected row with -1 for none. A new rule needs only a new row in
// the table.
class M3uRead : public ::testing::TestWithParam<ReaderCase>
{
};

// The expected selection is row 0 when the read completed with services in the list, and also
// after a format error under Sync, where the old list stays. It is -1 for an empty list and for an
// abandoned read, even if that read kept entries: "A" stays in the list there, yet nothing is
// selected.
TEST_P(M3uRead, ServicesBoxesAndSelection)
{
    // The notes checkReader returns are dropped here, so a row that makes the reader pass over a
    // line, such as the "u" after "#EXTINF -1,A", proves only that no service came of it. Counts
    // and quotes of such lines are compared in M3uShape.
    checkReader(FillAllFromM3u, GetParam());
}

// A service's fifth value is the text kept besides name, URL and picon. It is left out where the
// info text is plainly "-1," or -1 with a filled tvg-logo alone; anything else stays as written,
// blanks included, as "0 , " shows. The logo's value moves to the picon and leaves tvg-logo="" in
// its place. Lines between info line and URL follow, each after a "\n". In the Sync row report(1,
// 2) means one added and two updated: Old is updated, the first N is added, the second N updates
// that new row.
INSTANTIATE_TEST_SUITE_P(
    Cases, M3uRead,
    ::testing::Values(
        ReaderCase{"pairs, logo or not",
                   {"#EXTM3U", "#EXTINF:-1 tvg-logo=\"http://l/1.png\" group-title=\"A\",One", "http://s/1",
                    "#EXTINF:-1,Two", "http://s/2"},
                   false,
                   {kOld},
                   {{"One", "http://s/1", "http://l/1.png", false, "-1 tvg-logo=\"\" group-title=\"A\","},
                    {"Two", "http://s/2", "", false}},
                   boxes({{"information", report(2, 0)}}),
                   ReadOutcome::Completed,
                   0},
        ReaderCase{"blank lines and trimming change nothing",
                   {"", "  #EXTM3U \t", " ", "\t#EXTINF:0 , Name  ", "", "  http://u  ", ""},
                   false,
                   {},
                   {{"Name", "http://u", "", false, "0 , "}},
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
        ReaderCase{"a header glued to more text, Open clears first",
                   {"#EXTM3U,x-tvg-url=\"http://e\"", "#EXTINF:-1,A", "u"},
                   false,
                   {kOld},
                   {},
                   boxes({{"error", notM3u}, {"information", report(0, 0)}}),
                   ReadOutcome::FormatError,
                   -1},
        ReaderCase{"a header with attributes but not first",
                   {"# made by hand", "#EXTM3U x-tvg-url=\"http://e\"", "#EXTINF:-1,A", "u"},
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
        ReaderCase{"a comma inside a quoted value is no separator; the logo anywhere",
                   {"#EXTM3U", "#EXTINF:-1 group-title=\"News, Sport\" tvg-logo=\"http://l.png\",Name", "u"},
                   false,
                   {},
                   {{"Name", "u", "http://l.png", false, "-1 group-title=\"News, Sport\" tvg-logo=\"\","}},
                   boxes({{"information", report(1, 0)}}),
                   ReadOutcome::Completed,
                   0},
        ReaderCase{"no comma, a final comma, logo edge cases",
                   {"#EXTM3U", "#EXTINF:-1", "u1", "#EXTINF:-1 tvg-logo=\"\",", "u2",
                    "#EXTINF:-1 tvg-logo=\"open,N", "u3", "#EXTINF:-1 tvg-logo=\" a b \",N", "u4"},
                   false,
                   {},
                   {{"#EXTINF:-1", "u1", "", false},
                    {"", "u2", "", false, "-1 tvg-logo=\"\","},
                    {"N", "u3", "", false, "-1 tvg-logo=\"open,"},
                    {"N", "u4", " a b ", false}},
                   boxes({{"information", report(4, 0)}}),
                   ReadOutcome::Completed,
                   0},
        ReaderCase{
            "a directive before the URL is no URL and stops nothing",
            {"#EXTM3U", "#EXTINF:-1,A", "#EXTVLCOPT:http-referrer=x", "http://a", "#EXTINF:-1,B", "http://b"},
            false,
            {},
            {{"A", "http://a", "", false, "\n#EXTVLCOPT:http-referrer=x"}, {"B", "http://b", "", false}},
            boxes({{"information", report(2, 0)}}),
            ReadOutcome::Completed,
            0},
        ReaderCase{"#EXTINF without its colon is a comment, its URL a line of no service",
                   {"#EXTM3U", "#EXTINF -1,A", "u"},
                   false,
                   {kOld},
                   {},
                   boxes({{"information", report(0, 0)}}),
                   ReadOutcome::Completed,
                   -1},
        ReaderCase{"the next info line before any URL leaves the URL empty",
                   {"#EXTM3U", "#EXTINF:-1,A", "#EXTGRP:News", "#EXTINF:-1,B", "http://b"},
                   false,
                   {},
                   {{"A", "", "", false, "\n#EXTGRP:News"}, {"B", "http://b", "", false}},
                   boxes({{"information", report(2, 0)}}),
                   ReadOutcome::Completed,
                   0},
        ReaderCase{"ends with an info line and its directives: abandoned",
                   {"#EXTM3U", "#EXTINF:-1,A", "u", "#EXTINF:-1,B", "#EXTVLCOPT:x", "# end"},
                   false,
                   {},
                   {{"A", "u", "", false}},
                   boxes({{"error", M3uFile::missingUrlLineText()}}),
                   ReadOutcome::Abandoned,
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

// Playlists as providers and public lists write them: every one opens whole, with the names,
// stream URLs and picons their players show, the playlist's own lines kept for the document
// and the lines that belong to no service noted.
struct Shape
{
    // Serves twice: as the label of the ReaderCase and, with its punctuation replaced, as the
    // gtest name. It must therefore not be empty.
    const char* label;
    // One element for each line, without its line break.
    QStringList file;
    // In file order. The size also gives the number of added services in the expected report, so a
    // missing entry here fails the box as well as the list.
    std::vector<Service> services;
    // The head is what follows "#EXTM3U", beginning with the blank or tab that ends the word, then
    // any comment lines under the header, each after a "\n". So "#EXTM3U" followed by "# TV
    // channels" gives "\n# TV channels".
    PlaylistEnds playlist;
    // Counts all passed-over lines, also those not quoted: the decoration shape has four, the
    // fourth being "***", but quotes three. The defaults here and below let a shape without such
    // lines end at its playlist.
    qsizetype passedOver = 0;
    // At most the first three passed-over lines, in file order. A long one is cut: 100 "=" signs
    // are expected as 80 and an ellipsis.
    QStringList quoted = {};
};

// A type of its own, since gtest ties a fixture to one parameter type and a Shape also holds what
// ReaderCase has no field for: the playlist's ends and the passed-over lines.
class M3uShape : public ::testing::TestWithParam<Shape>
{
};

// Builds a ReaderCase from the shape, with the fixed expectations of a playlist that opens whole:
// one report box, a completed read and the first row selected. A shape must therefore hold at
// least one service.
TEST_P(M3uShape, OpensWhole)
{
    // gtest owns the parameter for the whole run, so a reference is enough.
    const Shape& c = GetParam();
    // The read is an Open (merge flag false) over a list holding kOld. As no shape expects kOld,
    // each also proves that the old list was cleared.
    const ReadNotes notes =
        checkReader(FillAllFromM3u, ReaderCase{c.label,
                                               c.file,
                                               false,
                                               {kOld},
                                               c.services,
                                               boxes({{"information", report(int(c.services.size()), 0)}}),
                                               ReadOutcome::Completed,
                                               0});
    // Compared to the byte, so the separator after "#EXTM3U" counts: a tab read as a blank would
    // fail the second shape.
    EXPECT_EQ(notes.playlist.head, c.playlist.head);
    // No shape sets a tail, as each file ends with the URL of its last entry. Text here would mean
    // that lines of an entry, or passed-over ones, were taken for the playlist's end.
    EXPECT_EQ(notes.playlist.tail, c.playlist.tail);
    // Checked apart from the quotes below, which stop at three and could not show a wrong total.
    EXPECT_EQ(notes.passedOver, c.passedOver);
    // Also fixes the order, which is that of the file.
    EXPECT_EQ(notes.firstPassedOver, c.quoted);
}

// Holds a comma, semicolons and blanks, so inside a quoted attribute it tests that "(KHTML, like
// Gecko)" does not end the info text. It is a plain char pointer because the file lines need it as
// QString and the kept text as QByteArray; one of these must wrap it before "+", as two char
// pointers cannot be added.
const char* const kBrowser = "Mozilla/5.0 (Linux; Android 10; K) AppleWebKit/537.36 (KHTML, like Gecko) "
                             "Chrome/120.0 Mobile Safari/537.36";

// In kept text "\n\x03" starts a line that stood before the info line, a bare "\n" one that stood
// after it: the second "#EXTM3U" goes to Omdurman as "\n\x03#EXTM3U", while "#EXTGRP:News" follows
// Test Channel's info line. With an unclosed quote the first comma separates, so tvg-name="Open,
// Air,Name gives the name "Air,Name" and keeps the blank after the comma in the info text. In
// tvg-name="a,b" the quotes are closed and the only comma lies inside them, so no separator is
// left and the whole line becomes the name.
INSTANTIATE_TEST_SUITE_P(
    RealWorld, M3uShape,
    ::testing::Values(
        Shape{"guide address and ids in the header and the info line",
              {"#EXTM3U x-tvg-url=\"http://epg.example/guide.xml.gz\" tvg-shift=\"0\"",
               "#EXTINF:-1 tvg-id=\"news.example\" tvg-name=\"News 24\" tvg-logo=\"http://l.example/n.png\" "
               "group-title=\"News\",News 24",
               "http://s.example/news/index.m3u8"},
              {{"News 24", "http://s.example/news/index.m3u8", "http://l.example/n.png", false,
                "-1 tvg-id=\"news.example\" tvg-name=\"News 24\" tvg-logo=\"\" group-title=\"News\","}},
              " x-tvg-url=\"http://epg.example/guide.xml.gz\" tvg-shift=\"0\""},
        Shape{"url-tvg with two guides, after a tab",
              {"#EXTM3U\turl-tvg=\"http://a.example/e.xml,http://b.example/e.xml\" refresh=\"3600\"",
               "#EXTINF:-1 tvg-chno=\"7\",Seven", "http://s.example/7"},
              {{"Seven", "http://s.example/7", "", false, "-1 tvg-chno=\"7\","}},
              "\turl-tvg=\"http://a.example/e.xml,http://b.example/e.xml\" refresh=\"3600\""},
        Shape{"group, player options and stream properties before the URL",
              {"#EXTM3U", "#EXTINF:-1 tvg-logo=\"http://l.example/t.png\",Test Channel", "#EXTGRP:News",
               "#EXTVLCOPT:http-user-agent=" + QString(kBrowser),
               "#EXTVLCOPT:http-referrer=http://r.example/", "http://s.example/t.m3u8", "#EXTINF:-1,Dash",
               "#KODIPROP:inputstream.adaptive.manifest_type=mpd",
               "#KODIPROP:inputstream.adaptive.license_type=com.widevine.alpha", "https://s.example/d.mpd"},
              {{"Test Channel", "http://s.example/t.m3u8", "http://l.example/t.png", false,
                "\n#EXTGRP:News\n#EXTVLCOPT:http-user-agent=" + QByteArray(kBrowser) +
                    "\n#EXTVLCOPT:http-referrer=http://r.example/"},
               {"Dash", "https://s.example/d.mpd", "", false,
                "\n#KODIPROP:inputstream.adaptive.manifest_type=mpd\n"
                "#KODIPROP:inputstream.adaptive.license_type=com.widevine.alpha"}},
              {}},
        Shape{"comments, a second header and decoration lines between entries",
              {"#EXTM3U", "# TV channels", "=====sudan=====", "#EXTINF:-1,Blue Nile", "http://s.example/bn",
               "#EXTM3U", "----- radio -----", "#EXTINF:-1,Omdurman", "http://s.example/om", "~~~~~", "***",
               "#EXTINF:-1,Last", "http://s.example/last"},
              {{"Blue Nile", "http://s.example/bn", "", false},
               {"Omdurman", "http://s.example/om", "", false, "\n\x03#EXTM3U"},
               {"Last", "http://s.example/last", "", false}},
              {"\n# TV channels"},
              4,
              {"=====sudan=====", "----- radio -----", "~~~~~"}},
        Shape{"commas and quotes inside attribute values",
              {"#EXTM3U",
               "#EXTINF:-1 tvg-id=\"campo\" user-agent=\"" + QString(kBrowser) +
                   "\" tvg-logo=\"https://l.example/campo.png\" group-title=\"Entertainment\",Campo TV",
               "https://s.example/campo.m3u8",
               "#EXTINF:-1 tvg-name=\"Sport, Live\" group-title=\"Sport;HD\",Sport, Live",
               "http://s.example/sl", "#EXTINF:-1 tvg-logo=\"http://l.example/q.png\",The \"Late\" Show",
               "http://s.example/late", "#EXTINF:-1 tvg-logo=\"http://l.example/s.png\",12\" Singles",
               "http://s.example/12"},
              {{"Campo TV", "https://s.example/campo.m3u8", "https://l.example/campo.png", false,
                "-1 tvg-id=\"campo\" user-agent=\"" + QByteArray(kBrowser) +
                    "\" tvg-logo=\"\" group-title=\"Entertainment\","},
               {"Sport, Live", "http://s.example/sl", "", false,
                "-1 tvg-name=\"Sport, Live\" group-title=\"Sport;HD\","},
               {"The \"Late\" Show", "http://s.example/late", "http://l.example/q.png", false},
               {"12\" Singles", "http://s.example/12", "http://l.example/s.png", false}},
              {}},
        Shape{"header options on the URL and relative URLs",
              {"#EXTM3U", "#EXTINF:-1,Piped",
               "http://s.example/p.m3u8|User-Agent=Mozilla/5.0 (X11, Linux)&Referer=http://r.example/",
               "#EXTINF:-1,Near", "channels/near.ts", "#EXTINF:-1,Up", "../hls/up.m3u8"},
              {{"Piped",
                "http://s.example/p.m3u8|User-Agent=Mozilla/5.0 (X11, Linux)&Referer=http://r.example/", "",
                false},
               {"Near", "channels/near.ts", "", false},
               {"Up", "../hls/up.m3u8", "", false}},
              {}},
        Shape{"durations other than -1, a blank after the colon, a value without quotes",
              {"#EXTM3U", "#EXTINF:0,Zero", "http://s.example/0", "#EXTINF:3600 tvg-id=\"f\",Film",
               "http://s.example/f", "#EXTINF:123.5,Track", "music/t.mp3", "#EXTINF: -1,Spaced",
               "http://s.example/sp", "#EXTINF:-1 radio=true tvg-logo=\"http://l.example/r.png\",Radio One",
               "http://s.example/r1"},
              {{"Zero", "http://s.example/0", "", false, "0,"},
               {"Film", "http://s.example/f", "", false, "3600 tvg-id=\"f\","},
               {"Track", "music/t.mp3", "", false, "123.5,"},
               {"Spaced", "http://s.example/sp", "", false, " -1,"},
               {"Radio One", "http://s.example/r1", "http://l.example/r.png", false,
                "-1 radio=true tvg-logo=\"\","}},
              {}},
        Shape{"an unclosed quote: the first comma counts",
              {"#EXTM3U", "#EXTINF:-1 tvg-name=\"Open, Air,Name", "http://s.example/oa",
               "#EXTINF:-1 tvg-name=\"a,b\"", "http://s.example/ab"},
              {{"Air,Name", "http://s.example/oa", "", false, "-1 tvg-name=\"Open, "},
               {"#EXTINF:-1 tvg-name=\"a,b\"", "http://s.example/ab", "", false}},
              {}},
        Shape{"a long decoration line is quoted by its beginning",
              {"#EXTM3U", QString(100, u'='), "#EXTINF:-1,A", "http://s.example/a"},
              {{"A", "http://s.example/a", "", false}},
              {},
              1,
              {QString(80, u'=') + QChar(0x2026)}}),
    [](const ::testing::TestParamInfo<Shape>& info) {
        // gtest accepts only letters, digits and underscores in a parameter's name and stops on a
        // duplicate. Two labels must therefore differ in more than punctuation: "a-b" and "a b"
        // would both become "a_b".
        std::string name;
        // The cast matters, as isalnum is undefined for the negative values a plain char can hold.
        for (const char* p = info.param.label; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// The box after the report, as the window shows it; kivora-cli prints it on one line.
TEST(M3uPassedOver, TheBoxCountsAndQuotesTheFirstThree)
{
    // The wording has three forms: singular for one line, plural up to three, and "; the first
    // three" once lines are left out, as with five. No line at all gives an empty text. Quotes
    // stand on lines of their own, parted by "\r\n" with none at the end.
    const struct
    {
        QStringList lines;
        QString text;
    } cases[] = {
        {{}, {}},
        {{"==== A ===="}, "1 line belongs to no service and was passed over:\r\n\"==== A ====\""},
        {{"a", "b", "c"}, "3 lines belong to no service and were passed over:\r\n\"a\"\r\n\"b\"\r\n\"c\""},
        {{"a", "b", "c", "d", "e"},
         "5 lines belong to no service and were passed over; the first three:\r\n\"a\"\r\n\"b\"\r\n\"c\""},
    };
    for (const auto& c : cases) {
        // Made anew for each case, because passOver adds to what the notes already hold.
        ReadNotes notes;
        // Lines are noted as bytes, as the reader has them, hence the conversion to UTF-8.
        for (const QString& line : c.lines)
            notes.passOver(line.toUtf8());
        // The joined lines tell which case failed, since all share this one test.
        EXPECT_EQ(notes.passedOverText(), c.text) << c.lines.join('|').toStdString();
    }
}

// A UTF-16 playlist may hold a lone surrogate; it reaches the list as it stood.
TEST(M3uReadUtf16, LoneSurrogatesSurvive)
{
    // 0xD83D is the first half of a surrogate pair, and the "B" after it is no second half, so it
    // stands alone.
    const QString name = QString("A") + QChar(0xD83D) + "B";
    // The other kind: 0xDE00 is a second half with no first half before it. In the text the picon
    // comes before the name, so the two halves cannot meet and form a pair.
    const QString picon = QString("http://p/") + QChar(0xDE00);
    const QString text = "#EXTM3U\r\n#EXTINF:-1 tvg-logo=\"" + picon + "\"," + name + "\r\nhttp://u\r\n";
    // The byte order mark of little-endian UTF-16, which tells the reader how to take the bytes
    // that follow.
    QByteArray bytes("\xFF\xFE");
    // Writes each UTF-16 unit low byte first, to match the mark: "A" becomes 41 00 and 0xD83D
    // becomes 3D D8. Going unit by unit keeps the lone halves as they are, with no text converter
    // between that might replace them.
    for (const QChar c : text)
        bytes += char(c.unicode() & 0xFF), bytes += char(c.unicode() >> 8);
    // Declared before the document that is given it, so it is destroyed after it.
    RecordingPrompts prompts;
    ListDocument document(prompts);
    // Bound before the read but looked at after it, so it has to refer to the document's own list,
    // not to a copy.
    const ServiceList& list = document.services();
    LineStream lines(bytes);
    ReadNotes notes;
    // Calls readLines directly instead of checkReader, because the input here is raw bytes and not
    // a list of lines.
    EXPECT_EQ(readLines(document, FillAllFromM3u, lines, notes), ReadOutcome::Completed);
    // No fifth value is expected, as the info text is -1 with a filled logo alone. The parentheses
    // around the vector keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(list.services(), (std::vector<Service>{{name, "http://u", picon, false}}));
}

} // namespace
