/*
 * Checks that what a playlist says about its entries beyond name, URL and picon survives being
 * opened, edited, synced and exported. The first tests go through real files: bytes are written to
 * a temporary directory, opened in a ListDocument, perhaps changed through ListEdit, exported, and
 * compared with the expected text. The later ones call M3uFile and PlaylistExtras directly, for
 * the warnings, the compact stored form and the group read from it. That form is built against the
 * service's name, so compacting, expanding and reading the group must be given the same name.
 */
#include "PlaylistExtras.h"
#include "ListBuilders.h"
#include "ListDocument.h"
#include "ListEdit.h"
#include "ListFormat.h"
#include "M3uFile.h"
#include "RecordingPrompts.h"
#include "ServiceList.h"
#include "StoredServices.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// A playlist file as a provider writes it: the lines as given, each ended by eol, after the
// mark when there is one.
QByteArray playlistFile(const QByteArrayList& lines, const QByteArray& eol = "\n", bool mark = false)
{
    // The mark is the three-byte UTF-8 byte order mark. It goes in front once, not per line.
    QByteArray bytes = mark ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (const QByteArray& line : lines)
        bytes += line + eol;
    return bytes;
}

// The same lines as the export writes them: LF, no mark, no blank line.
QByteArray exported(const QByteArrayList& lines)
{
    QByteArray bytes;
    // Trimming only decides whether a line is blank. The line is added untrimmed, so blanks at its
    // ends must come back too.
    for (const QByteArray& line : lines)
        if (!line.trimmed().isEmpty()) bytes += line + '\n';
    return bytes;
}

// Each object has its own temporary directory, deleted with its files when the object goes, so a
// path from write() is good only while the object lives.
class PlaylistFiles
{
public:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is closed, and with that flushed, when f goes out of scope, before a caller can
        // open the path.
        f.write(bytes);
        return path;
    }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        // A file that cannot be opened reads as empty. The tests expect text from every export, so
        // that still shows as a mismatch.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The playlist the document exports, read back from its file.
    QByteArray exportOf(ListDocument& document)
    {
        // Every export of one object goes to this same name, so the bytes are read back at once.
        const QString out = m_dir.filePath("out.m3u");
        EXPECT_TRUE(document.save(out, *ListFormats::bySaveName("m3u"), false));
        return read(out);
    }

private:
    QTemporaryDir m_dir;
};

// Opens the file as a fresh list and returns the same document, so that calls can be chained. The
// format is picked from the path, so the file name needs the right extension. The check inside is
// an EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
ListDocument& opened(ListDocument& document, const QString& path)
{
    document.setMergeMode(false);
    EXPECT_EQ(document.readFile(path, *ListFormats::forPath(path)), ReadResult::Completed);
    return document;
}

// Has blanks, commas, semicolons and parentheses in it, none of which may be taken for the end of
// a value. The size test also relies on it being stored byte for byte.
const QByteArray kAgent = "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko)";

// One playlist for the round trip. The line end and the mark shape only the input; the expected
// export is made from the lines alone.
struct RoundTrip
{
    const char* label;
    QByteArrayList lines;
    QByteArray eol = "\n";
    bool mark = false;
};

// Opened and exported without an edit, a playlist comes back byte for byte, but for its
// line ends, blank lines and mark.
TEST(PlaylistExtras, APlaylistOpenedAndExportedComesBackAsItWas)
{
    // In the Windows case, for example, nine lines go in with CR LF and a mark. Three are blank,
    // so six lines ended by LF are expected.
    const RoundTrip cases[] = {
        {"a provider's guide, groups and catch-up",
         {"#EXTM3U x-tvg-url=\"http://epg.example/guide.xml.gz\" url-tvg=\"http://epg.example/a.xml\"",
          "#EXTINF:-1 tvg-id=\"one.uk\" tvg-name=\"One\" tvg-logo=\"http://l.example/1.png\" "
          "group-title=\"UK, "
          "News\" catchup=\"default\" catchup-days=\"7\" catchup-source=\"?utc={utc}&lutc={lutc}\",One",
          "http://s.example/live/1.m3u8",
          "#EXTINF:-1 tvg-chno=\"12\" tvg-id=\"\" tvg-name=\"\" tvg-logo=\"\" group-title=\"Films\",Film 12",
          "http://s.example/live/12.ts"}},
        {"quotes, commas and = inside values, an attribute without a value",
         {"#EXTM3U", "#EXTINF:-1 radio tvg-name=\"a=b, c\" group-title=\"Rock; Pop\",Radio \"X\", live",
          "http://s.example/r.mp3",
          "#EXTINF:0 tvg-logo=\"http://l.example/q.png?a=1&b=2\" tvg-shift=-2,Shifted",
          "http://s.example/sh"}},
        {"several directives and a comment before the URL",
         {"#EXTM3U", "#EXTINF:-1 tvg-logo=\"http://l.example/t.png\",Test", "#EXTGRP:News",
          "#EXTVLCOPT:http-user-agent=" + kAgent, "#EXTVLCOPT:http-referrer=http://r.example/",
          "# the backup stream follows", "#KODIPROP:inputstream.adaptive.manifest_type=mpd",
          "https://s.example/t.mpd", "#EXTINF:-1,Plain", "http://s.example/plain"}},
        {"Windows line ends, a mark and blank lines",
         {"#EXTM3U tvg-shift=\"1\"", "", "#EXTINF:3600 tvg-id=\"f\" group-title=\"Film\",Film", "",
          "#EXTGRP:Cinema", "http://s.example/f", "",
          "#EXTINF:-1 tvg-logo=\"http://l.example/p.png\",Picon only", "http://s.example/p"},
         "\r\n",
         true},
        {"a value that names the service, a group the same as the name, a logo after the group",
         {"#EXTM3U",
          "#EXTINF:-1 tvg-name=\"Sport\" group-title=\"Sport\" tvg-logo=\"http://l.example/s.png\",Sport",
          "http://s.example/s"}},
        {"control characters and the bytes the store uses for its own marks",
         {"#EXTM3U", "#EXTINF:-1 tvg-id=\"a\tb\x01\x02\x10\x1f\" group-title=\"\x02Sport\x02\",Sport",
          "#EXTVLCOPT:x=\x1e\x11y", "http://s.example/c"}},
        {"durations with a blank, a tvg-logo left empty, no name",
         {"#EXTM3U", "#EXTINF: -1 tvg-logo=\"\" ,Spaced", "http://s.example/sp", "#EXTINF:-1 tvg-logo=\"\",",
          "http://s.example/none"}},
        {"commented-out alternatives after each stream, a list that ends with a comment",
         {"#EXTM3U", "#EXTINF:-1 tvg-id=\"bbc1\" group-title=\"UK\",BBC One", "http://s.example/bbc1/hd.m3u8",
          "#http://s.example/bbc1/sd.m3u8", "#http://backup.example/bbc1.ts", "#EXTINF:-1,ITV",
          "http://s.example/itv.m3u8", "#rtmp://old.example/itv", "# last checked 2026-11-30"}},
        {"lines under the header, section comments, two lists put together",
         {"#EXTM3U url-tvg=\"http://epg.example/e.xml\"", "#PLAYLIST:Family TV", "#EXTENC: UTF-8",
          "# ---------- News ----------", "#EXTINF:-1 group-title=\"News\",News One", "http://s.example/n1",
          "#EXTM3U", "# ---------- Kids ----------", "#EXTGRP:Kids", "#EXTINF:-1,Cartoons",
          "http://s.example/k1"}},
        {"HLS-style tags between and after the entries",
         {"#EXTM3U", "#EXT-X-VERSION:3", "#EXTINF:10.0,Part one", "seg/1.ts", "#EXT-X-DISCONTINUITY",
          "#EXTINF:9.5,Part two", "seg/2.ts", "#EXT-X-ENDLIST"}},
        {"attributes right after the duration",
         {"#EXTM3U", "#EXTINF:-1group-title=\"Sport\" tvg-logo=\"http://l.example/s.png\",Sport 1",
          "http://s.example/s1", "#EXTINF:0tvg-id=\"x\",Zero", "http://s.example/0"}},
        {"only comments after the header",
         {"#EXTM3U", "# nothing here yet", "#EXTVLCOPT:network-caching=1000"}},
    };
    for (const RoundTrip& c : cases) {
        PlaylistFiles files;
        // Declared before the document that is given it, so it is destroyed after the document.
        RecordingPrompts prompts;
        ListDocument document(prompts);
        opened(document, files.write("in.m3u", playlistFile(c.lines, c.eol, c.mark)));
        EXPECT_EQ(files.exportOf(document), exported(c.lines)) << c.label;
        // Equal bytes are not enough: the control characters and odd quotes must also pass without
        // the user being warned.
        EXPECT_FALSE(prompts.kinds().contains("warning")) << c.label;
    }
}

// What the window changes goes where it was: the picon cell in tvg-logo's place, a new name
// after the attributes, which keep what was written.
TEST(PlaylistExtras, EditedCellsGoInPlaceAndTheRestStaysAsWritten)
{
    // Row 0 has a tvg-logo and a directive between its #EXTINF line and its URL. Row 1 has
    // neither, so a picon given to it needs a new attribute.
    const QByteArray file = playlistFile(
        {"#EXTM3U",
         "#EXTINF:-1 tvg-id=\"n\" tvg-name=\"News\" tvg-logo=\"http://l/n.png\" group-title=\"News\",News",
         "#EXTGRP:Info", "http://s/n", "#EXTINF:-1 tvg-id=\"m\" group-title=\"Films\",Movies", "http://s/m"});
    const struct
    {
        const char* label;
        // Must be 0 or 1: the check on the untouched entry finds it as 1 - row.
        int row;
        // Takes a copy of the service and returns it changed, so fields the lambda does not touch,
        // the extras among them, go back into the list as they were read.
        Service (*edit)(Service);
        QByteArray entry;
    } cases[] = {
        {"a new picon in its place", 0,
         [](Service s) {
             s.picon = "http://l/new.png";
             return s;
         },
         "#EXTINF:-1 tvg-id=\"n\" tvg-name=\"News\" tvg-logo=\"http://l/new.png\" group-title=\"News\",News\n"
         "#EXTGRP:Info\nhttp://s/n\n"},
        {"a cleared picon leaves its attribute empty", 0,
         [](Service s) {
             s.picon.clear();
             return s;
         },
         "#EXTINF:-1 tvg-id=\"n\" tvg-name=\"News\" tvg-logo=\"\" "
         "group-title=\"News\",News\n#EXTGRP:Info\nhttp://s/n\n"},
        {"a renamed service keeps the tvg-name it was given", 0,
         [](Service s) {
             // The old name is also the value of tvg-name and group-title, and the compact form
             // stores a quoted name as one byte that stands for the service's name. Both values
             // must still read "News" after the rename, not "News 24".
             s.name = "News 24";
             return s;
         },
         "#EXTINF:-1 tvg-id=\"n\" tvg-name=\"News\" tvg-logo=\"http://l/n.png\" group-title=\"News\",News "
         "24\n"
         "#EXTGRP:Info\nhttp://s/n\n"},
        {"a picon where there was none goes before the name", 1,
         [](Service s) {
             s.picon = "http://l/m.png";
             s.url = "http://s/m2";
             return s;
         },
         "#EXTINF:-1 tvg-id=\"m\" group-title=\"Films\" tvg-logo=\"http://l/m.png\",Movies\nhttp://s/m2\n"},
    };
    for (const auto& c : cases) {
        PlaylistFiles files;
        RecordingPrompts prompts;
        ListDocument document(prompts);
        ServiceList& list = opened(document, files.write("in.m3u", file)).services();
        // Stops the test if the edit is refused, as the checks below would then compare an
        // unedited list.
        ASSERT_TRUE(ListEdit(list).setServices(StoredServices::single(c.row, c.edit(list.at(c.row)))));
        const QByteArray out = files.exportOf(document);
        // Looks for the edited entry anywhere in the export, since the header and the other entry
        // stand around it. The other entry is checked by opening the export again.
        EXPECT_TRUE(out.contains(c.entry)) << c.label << "\n" << out.toStdString();
        // The other entry is as it was.
        ListDocument again(prompts);
        EXPECT_EQ(opened(again, files.write("again.m3u", out)).services().at(1 - c.row),
                  document.services().at(1 - c.row))
            << c.label;
    }
}

// The comment lines that stood before an entry go where it goes, and go with it; those under
// the header and after the last entry stay there.
TEST(PlaylistExtras, CommentLinesGoWithTheEntryTheyStoodBefore)
{
    const QByteArray file =
        playlistFile({"#EXTM3U", "#PLAYLIST:Mine", "#EXTINF:-1,A", "http://s/a", "# before B", "#EXTINF:-1,B",
                      "http://s/b", "#http://s/b2", "#EXTINF:-1,C", "http://s/c", "# end"});
    const struct
    {
        const char* label;
        // Returns nothing, so the lambdas can use ASSERT_TRUE. A failure there leaves only the
        // lambda, and the export is still compared.
        void (*edit)(ServiceList&);
        QByteArray out;
    } cases[] = {
        {"reversed",
         [](ServiceList& list) {
             // Reversing is its own inverse, so the expected order is the same whether the numbers
             // are read as old rows or as new places.
             ASSERT_TRUE(ListEdit(list).reorder({2, 1, 0}));
         },
         "#EXTM3U\n#PLAYLIST:Mine\n#http://s/b2\n#EXTINF:-1,C\nhttp://s/c\n# before B\n#EXTINF:-1,B\n"
         "http://s/b\n#EXTINF:-1,A\nhttp://s/a\n# end\n"},
        {"the entry deleted", [](ServiceList& list) { ListEdit(list).takeServices({1}); },
         "#EXTM3U\n#PLAYLIST:Mine\n#EXTINF:-1,A\nhttp://s/a\n#http://s/b2\n#EXTINF:-1,C\nhttp://s/c\n"
         "# end\n"},
        {"every entry deleted",
         [](ServiceList& list) {
             // The lines before B and C go with their entries, while the head and the end belong
             // to the list and are left even when it is empty.
             ListEdit(list).takeServices({0, 1, 2});
         },
         "#EXTM3U\n#PLAYLIST:Mine\n# end\n"},
        {"renamed",
         [](ServiceList& list) {
             Service b = list.at(1);
             b.name = "Bee";
             // The service put back is a copy with another name, so the line before B must survive
             // the replacement of the whole row.
             ASSERT_TRUE(ListEdit(list).setServices(StoredServices::single(1, b)));
         },
         "#EXTM3U\n#PLAYLIST:Mine\n#EXTINF:-1,A\nhttp://s/a\n# before B\n#EXTINF:-1,Bee\nhttp://s/b\n"
         "#http://s/b2\n#EXTINF:-1,C\nhttp://s/c\n# end\n"},
    };
    for (const auto& c : cases) {
        PlaylistFiles files;
        RecordingPrompts prompts;
        ListDocument document(prompts);
        c.edit(opened(document, files.write("in.m3u", file)).services());
        EXPECT_EQ(files.exportOf(document), c.out) << c.label;
    }
}

// A Sync from a playlist brings the entry's extras with its URL and picon, none included; a
// Sync from a format without extras leaves them.
TEST(PlaylistExtras, SyncFromAPlaylistUpdatesThemAndFromATextListLeavesThem)
{
    PlaylistFiles files;
    RecordingPrompts prompts;
    ListDocument document(prompts);
    ServiceList& list =
        opened(document, files.write("in.m3u", playlistFile({"#EXTM3U x-tvg-url=\"http://g\"",
                                                             "#EXTINF:-1 group-title=\"A\",One", "http://s/1",
                                                             "#EXTINF:-1 group-title=\"B\",Two", "#EXTGRP:B2",
                                                             "http://s/2"})))
            .services();
    // Must come after opened(), which turns merge mode off. From here on, reading a file updates
    // the services already in the list.
    document.setMergeMode(true);
    ASSERT_EQ(document.readFile(files.write("sync.txt", "http://t/1#One\n"), *ListFormats::forPath("x.txt")),
              ReadResult::Completed);
    // The last field is the extras as text: what follows "#EXTINF:", up to and including the comma
    // before the name. The text list changed the URL and left this alone.
    EXPECT_EQ(list.at(0), (Service{"One", "http://t/1", "", false, "-1 group-title=\"A\","}));
    ASSERT_EQ(document.readFile(
                  files.write("sync.m3u", playlistFile({"#EXTM3U", "#EXTINF:-1 tvg-id=\"one\",One",
                                                        "http://u/1", "#EXTINF:-1,Two", "http://u/2"})),
                  *ListFormats::forPath("x.m3u")),
              ReadResult::Completed);
    // The extras are replaced as a whole, not merged: group-title "A" is gone and only the synced
    // file's tvg-id is left.
    EXPECT_EQ(list.at(0), (Service{"One", "http://u/1", "", false, "-1 tvg-id=\"one\","}));
    // An entry with nothing but "-1," counts as having no extras, so Two loses both its
    // group-title and its #EXTGRP line.
    EXPECT_EQ(list.at(1), (Service{"Two", "http://u/2", "", false}));
    // The head is the text after "#EXTM3U" in the file first opened. The synced playlist's bare
    // header does not clear it.
    EXPECT_EQ(document.playlistEnds().head, " x-tvg-url=\"http://g\"");
}

// Attributes that would not read back keep their service out of the export, with a warning,
// as any field does.
TEST(PlaylistExtras, AttributesThatWouldNotReadBackAreNamedInTheWarning)
{
    const struct
    {
        // The NUL case gives its length, 16, because a QByteArray made from the literal alone
        // would end at the NUL, after 12 bytes. In the last case the quote never closes, so the
        // comma before the name would be read as part of the value.
        QByteArray extras;
        const char* reason;
    } cases[] = {
        {QByteArray("-1 tvg-id=\"a\0b\",", 16), "a NUL in the attributes"},
        {"-1,\n#EXTVLCOPT:a\rb", "a line break in the attributes"},
        {"-1 x=\"\xED\xA0\x80\",", "a lone surrogate in the attributes"},
        {"-1 tvg-logo=\"open,", "attributes that would hide the name or the picon"},
    };
    for (const auto& c : cases) {
        ServiceList list;
        // Name, URL and picon are all fine here, so only the extras can keep the service out.
        fillList(list, {{"Name", "http://u", "http://p", false, c.extras}});
        RecordingPrompts prompts;
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        // Leaving a service out is not a failed write: the call still returns true, and the box
        // tells the user.
        ASSERT_TRUE(M3uFile::writePlaylist(list, {}, prompts, file));
        EXPECT_EQ(file.data(), "#EXTM3U\n") << c.reason;
        // Has to stop the test on a mismatch, since front() below needs a box to be there.
        ASSERT_EQ(prompts.boxes.size(), 1);
        EXPECT_TRUE(prompts.boxes.front().text.contains(QLatin1String(c.reason)))
            << prompts.boxes.front().text.toStdString();
    }
}

// The compact form of plain for a service called name. Only the same name gives the text back.
QByteArray stored(const QByteArray& plain, const QByteArray& name)
{
    std::string compact;
    PlaylistExtras::compact(plain, name, compact);
    // The size is passed along so that a NUL byte in the result would not cut the copy short.
    return QByteArray(compact.data(), qsizetype(compact.size()));
}

// The compact form gives back every byte, and costs less than the text where providers repeat
// themselves.
TEST(PlaylistExtras, TheCompactFormGivesBackEveryByte)
{
    const struct
    {
        QByteArray plain;
        QByteArray name;
        // True where the compact form must be strictly smaller. False makes no claim about size:
        // such text may have nothing to shorten, or bytes that clash with the codes.
        bool shorter;
    } cases[] = {
        {"-1 tvg-id=\"ch1.tv\" tvg-name=\"News 1\" tvg-logo=\"\" group-title=\"News\",", "News 1", true},
        {"-1,\n#EXTGRP:News\n#EXTVLCOPT:http-referrer=x\n#KODIPROP:a=b", "N", true},
        {"\x01\x02\x10\x1f \x1e\"\"", "", false},
        {"0 x=\"\x02N\x02\" y=\"N\",", "N", false},
        {"-1 tvg-name=\"\" catchup=\"shift\" catchup-days=\"3\" catchup-source=\"s\" tvg-chno=\"1\" "
         "tvg-country=\"DE\" tvg-language=\"de\" tvg-shift=\"1\" tvg-rec=\"2\",",
         "", true},
        {"", "N", false},
        // Values (a known attribute's, an unknown one's, the name's) with code bytes in them.
        {"-1 x-id=\"\x01\x03\xE0\" tvg-id=\"a\x10\x03b\" tvg-chno=\"\" tvg-id=\"N\" "
         "group-title=\"\x03\xff\",\n"
         "#EXTVLCOPT:http-user-agent=" +
             kAgent,
         "N", true},
        {"-1 tvg-id=\"open, no close", "N", false},
        {"-1 tvg-id=\"closed on the next line\n#EXTGRP:a\"", "N", false},
    };
    for (const auto& c : cases) {
        const QByteArray compact = stored(c.plain, c.name);
        std::string plain;
        // Expanded with the name it was compacted with, as a stored code may stand for that name.
        PlaylistExtras::expand(compact, c.name, plain);
        EXPECT_EQ(QByteArray::fromStdString(plain), c.plain);
        if (c.shorter) {
            EXPECT_LT(compact.size(), c.plain.size()) << c.plain.toStdString();
        }
    }
}

// The attribute names providers write on every entry, and the quoted name, cost a byte each;
// the rest of an entry is kept as it is.
TEST(PlaylistExtras, KnownWordsAndTheQuotedNameCostOneByteEach)
{
    const QByteArray plain =
        "-1 tvg-id=\"uk1.tv\" tvg-name=\"N\" tvg-logo=\"\" group-title=\"UK | Entertainment HD\" "
        "catchup=\"default\" catchup-days=\"7\",\n#EXTVLCOPT:http-user-agent=" +
        kAgent;
    // Each word shrinks to one byte and so saves its length less one: " tvg-id=" has 8 bytes and
    // saves 7. The blank before and the = after are part of the word, and an empty tvg-logo is one
    // word with its quotes. The nine together save 73 bytes.
    qsizetype saved = 0;
    for (const char* word : {"-1", " tvg-id=", " tvg-name=", "\"N\"", " tvg-logo=\"\"",
                             " group-title=", " catchup=", " catchup-days=", "#EXTVLCOPT:"})
        saved += qsizetype(std::strlen(word)) - 1;
    const QByteArray compact = stored(plain, "N");
    // An exact size, not a limit: every byte outside those words, kAgent included, must cost just
    // one byte. A change to the set of known words may change this sum.
    EXPECT_EQ(compact.size(), plain.size() - saved);
    std::string expanded, scratch;
    PlaylistExtras::expand(compact, "N", expanded);
    EXPECT_EQ(QByteArray::fromStdString(expanded), plain);
    // The group is read straight from the compact form, without expanding the entry first.
    EXPECT_EQ(PlaylistExtras::groupOf(ServiceTexts{"N", {}, {}, false, compact}, scratch),
              "UK | Entertainment HD");
}

// A group-title on the #EXTINF line wins over an #EXTGRP line, whose value is trimmed: " Info "
// gives "Info". The text "group-title=" inside another directive does not count. Lines starting
// with \x03 are those that stood before the entry, and an #EXTGRP among them is not the entry's
// own group.
TEST(PlaylistExtras, TheGroupIsTheGroupTitleElseTheGroupDirective)
{
    const struct
    {
        QByteArray plain;
        // Where the group equals the name, as with "Sport", the compact form holds only a code for
        // it, and the name has to be given back in its place.
        QByteArray name;
        QByteArray group;
    } cases[] = {
        {"-1 tvg-id=\"x\" group-title=\"UK, News\",", "N", "UK, News"},
        {"-1 group-title=\"Sport\",", "Sport", "Sport"},
        {"-1 group-title=\"A\x01\",", "N", "A\x01"},
        {"-1,\n#EXTVLCOPT:a=b\n#EXTGRP: Info ", "N", "Info"},
        {"-1 group-title=\"First\",\n#EXTGRP:Second", "N", "First"},
        {"-1 tvg-group=\"no\",\n#EXTVLCOPT:group-title=\"no\"", "N", ""},
        {"-1 tvg-id=\"\x10\" x-a=\"\x03\" group-title=\"After own values\",", "N", "After own values"},
        {"-1 tvg-id=\"x\",\n#EXTGRP:Shared directive", "N", "Shared directive"},
        {"-1group-title=\"Glued\" tvg-id=\"x\",", "N", "Glued"},
        {" 10.5group-title=\"N\",\n#EXTGRP:Other", "N", "N"},
        {"-1,\n\x03#EXTGRP:Before the entry", "N", ""},
        {"-1,\n\x03#EXTGRP:Before the entry\n#EXTGRP:Own", "N", "Own"},
        {"", "N", ""},
    };
    for (const auto& c : cases) {
        const QByteArray compact = stored(c.plain, c.name);
        // New for each case, so text left from an earlier group cannot pass for this one's result.
        std::string scratch;
        EXPECT_EQ(PlaylistExtras::groupOf(ServiceTexts{c.name, {}, {}, false, compact}, scratch), c.group)
            << c.plain.toStdString();
    }
}

} // namespace
