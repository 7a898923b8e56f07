/*
 * Checks group counting, ordering and rewriting on lists that went through the real reader, so the
 * rows carry whatever the file gave them. A Playlist stores its bytes in a temporary file and
 * reads them into a ListDocument. From there a test either counts a GroupIndex, derives a row
 * order from it and hands that to ListEdit, or sets a group on the rows and compares the saved
 * playlist byte for byte. An index holds row numbers, so it fits only a list whose rows stand as
 * they did when it was counted, unless it is carried along with reordered.
 */
#include "GroupIndex.h"
#include "GroupOrders.h"
#include "GroupRewrite.h"
#include "ListDocument.h"
#include "ListEdit.h"
#include "ListFormat.h"
#include "RecordingPrompts.h"
#include "ServiceList.h"
#include "StoredServices.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The groups of a playlist read from a file: counted in the order they first appear, put in
// orders of their own, and written back where each entry had its group.

namespace {

class Playlist
{
public:
    // The extension of name picks the format that reads the bytes, which is how one test loads a
    // receiver's list as "in.cfg". The checks are EXPECT because a constructor cannot use ASSERT,
    // so a failed read is recorded and the test runs on.
    explicit Playlist(const QByteArray& bytes, const QString& name = "in.m3u") : m_document(m_prompts)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Closed before the read, so that no bytes are still buffered when readFile opens the same
        // path.
        f.close();
        EXPECT_EQ(m_document.readFile(path, *ListFormats::forPath(path)), ReadResult::Completed);
    }
    ServiceList& list() { return m_document.services(); }
    // Always saves as a playlist, whatever format the list was read from. A file that cannot be
    // opened gives empty bytes, which then fail the caller's comparison.
    QByteArray exported()
    {
        const QString out = m_dir.filePath("out.m3u");
        EXPECT_TRUE(m_document.save(out, *ListFormats::bySaveName("m3u"), false));
        QFile f(out);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Every row put in the group, through the list's own door.
    void setGroup(const QByteArray& group)
    {
        StoredServices after;
        std::string extras;
        for (int r = 0; r < list().RowCount(); ++r) {
            const ServiceTexts s = list().texts(r);
            extras.clear();
            GroupRewrite::extrasInGroup(s, group, extras);
            // The view does not own its bytes: it points into extras, which the next turn of the
            // loop clears and fills again.
            after.add(r, ServiceTexts{s.name, s.url, s.picon, s.adult,
                                      QByteArrayView(extras.data(), qsizetype(extras.size()))});
        }
        // Applied once after the loop, so each row's texts were taken from the list as it stood
        // before the change.
        ListEdit(list()).setServices(after);
    }
    QStringList names()
    {
        QStringList n;
        for (const Service& s : list().services())
            n << s.name;
        return n;
    }

private:
    // Members are destroyed from the last to the first: the document goes before the prompts it
    // was built with, and the folder goes last.
    QTemporaryDir m_dir;
    RecordingPrompts m_prompts;
    ListDocument m_document;
};

// Rows 0 to 4 are in News, no group, Sport, News and Sport, with row 2 grouped by its #EXTGRP
// line. In both groups the names run against the alphabet (b1 before a2, Sport2 before Sport1), so
// keeping the inner order and sorting by name give different results.
const QByteArray kMixed = "#EXTM3U\n"
                          "#EXTINF:-1 group-title=\"News\",b1\nhttp://s/1\n"
                          "#EXTINF:-1,none1\nhttp://s/2\n"
                          "#EXTINF:-1,Sport2\n#EXTGRP:Sport\nhttp://s/3\n"
                          "#EXTINF:-1 tvg-id=\"x\" group-title=\"News\",a2\nhttp://s/4\n"
                          "#EXTINF:-1 group-title=\"Sport\",Sport1\nhttp://s/5\n";

TEST(GroupIndexTest, CountsEachGroupInTheOrderItFirstAppears)
{
    Playlist p(kMixed);
    const GroupIndex index = GroupIndex::of(p.list());
    // Rows without a group count as a group with an empty name. It takes place 1 here because row
    // 1 is the first such row.
    EXPECT_EQ(index.names, (std::vector<QByteArray>{"News", "", "Sport"}));
    EXPECT_EQ(index.counts, (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(index.rowGroup, (std::vector<int>{0, 1, 2, 0, 2}));
    EXPECT_EQ(index.find("Sport"), 2);
    EXPECT_EQ(index.find("Films"), -1);
    // One flag for each group, in index order. Groups 0 and 2 hold rows 0, 3 and 2, 4, and the
    // result comes in row order, not group by group.
    EXPECT_EQ(index.rowsOf({true, false, true}), (std::vector<int>{0, 2, 3, 4}));
}

// Parts of the list counted on several cores still give the first appearance's order.
TEST(GroupIndexTest, ALongListKeepsTheOrderAcrossItsParts)
{
    QByteArray bytes = "#EXTM3U\n";
    const int n = 120'000;
    // The first 60,000 rows cycle through G0 to G2 and the rest alternate G3 and G4, which gives
    // 20,000 and 30,000 rows each. The later groups appear only in the second half, so their
    // numbers depend on what came before. The last row, 119,999, is odd and lands in group 3 + 1 =
    // 4.
    for (int i = 0; i < n; ++i)
        bytes += "#EXTINF:-1 group-title=\"G" + QByteArray::number(i < n / 2 ? i % 3 : 3 + i % 2) + "\",C" +
                 QByteArray::number(i) + "\nhttp://s/" + QByteArray::number(i) + "\n";
    Playlist p(bytes);
    const GroupIndex index = GroupIndex::of(p.list());
    EXPECT_EQ(index.names, (std::vector<QByteArray>{"G0", "G1", "G2", "G3", "G4"}));
    EXPECT_EQ(index.counts, (std::vector<int>{20'000, 20'000, 20'000, 30'000, 30'000}));
    EXPECT_EQ(index.rowGroup[size_t(n - 1)], 4);
    // Set before the count begins, so the count must give up and return an index without groups.
    std::atomic<bool> cancelled = true;
    EXPECT_TRUE(GroupIndex::of(p.list(), &cancelled).names.empty());
}

// An index followed through a reorder is the one a count of the reordered list gives.
TEST(GroupIndexTest, AReorderedIndexIsTheCountOfTheReorderedList)
{
    // Reversing the rows, for example, makes the groups Sport, News, none, News and Sport swap
    // ends: names become Sport, News, "" with counts 2, 2, 1, so groups need renumbering and not
    // just their rows moved.
    const std::vector<std::vector<int>> orders = {
        {0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}, {2, 4, 1, 0, 3}, {1, 0, 2, 3, 4}, {3, 0, 1, 2, 4}};
    for (const std::vector<int>& order : orders) {
        Playlist p(kMixed);
        const GroupIndex before = GroupIndex::of(p.list());
        ListEdit(p.list()).reorder(order);
        // The list's change count is read after the reorder, so the followed index is marked as
        // belonging to the new order, just as a fresh count is.
        const GroupIndex followed = before.reordered(order, p.list().changeCount());
        const GroupIndex counted = GroupIndex::of(p.list());
        EXPECT_EQ(followed.names, counted.names) << ::testing::PrintToString(order);
        EXPECT_EQ(followed.counts, counted.counts) << ::testing::PrintToString(order);
        EXPECT_EQ(followed.rowGroup, counted.rowGroup) << ::testing::PrintToString(order);
        EXPECT_EQ(followed.changeCount, counted.changeCount);
    }
}

TEST(GroupOrdersTest, GroupsMoveWholeAndKeepTheirInnerOrder)
{
    Playlist p(kMixed);
    const GroupIndex index = GroupIndex::of(p.list());
    struct Case
    {
        // The group at place from goes in front of the one at place before, and 3, the number of
        // groups, means the end: {0, 3} turns 0, 1, 2 into 1, 2, 0. A group put before itself
        // stays where it is.
        int from, before;
        std::vector<int> groups;
        QStringList names;
    } cases[] = {
        {2, 0, {2, 0, 1}, {"Sport2", "Sport1", "b1", "a2", "none1"}},
        {0, 3, {1, 2, 0}, {"none1", "Sport2", "Sport1", "b1", "a2"}},
        {1, 1, {0, 1, 2}, {"b1", "a2", "none1", "Sport2", "Sport1"}},
    };
    for (const Case& c : cases) {
        const std::vector<int> groups = GroupOrders::movedGroup(3, c.from, c.before);
        EXPECT_EQ(groups, c.groups) << c.from << " before " << c.before;
        Playlist moved(kMixed);
        // The index was counted on p, yet it fits this list too, because both were read from the
        // same bytes and have the same rows.
        ListEdit(moved.list()).reorder(GroupOrders::byGroupOrder(index, groups));
        EXPECT_EQ(moved.names(), c.names) << c.from << " before " << c.before;
    }
}

TEST(GroupOrdersTest, SortsByGroupThenNameWithTheUngroupedLast)
{
    Playlist p(kMixed);
    const GroupIndex index = GroupIndex::of(p.list());
    ListEdit(p.list()).reorder(GroupOrders::byGroupThenName(p.list(), index));
    EXPECT_EQ(p.names(), (QStringList{"a2", "b1", "Sport1", "Sport2", "none1"}));
    // Within rows 0, 3 and 4 only (b1, a2, Sport1): sorted among the places they hold.
    Playlist q(kMixed);
    const std::vector<int> within{0, 3, 4};
    // Sorting gives a2, b1, Sport1, which fill places 0, 3 and 4 in turn. Rows 1 and 2 keep their
    // places, even though none1 then stands ahead of grouped rows.
    ListEdit(q.list()).reorder(GroupOrders::byGroupThenName(q.list(), GroupIndex::of(q.list()), &within));
    EXPECT_EQ(q.names(), (QStringList{"a2", "none1", "Sport2", "b1", "Sport1"}));
}

// Each shape of entry, put in the group "Kids": the playlist written back.
TEST(GroupRewriteTest, TheGroupIsWrittenWhereTheEntryHadIt)
{
    struct Case
    {
        const char* label;
        QByteArray entry;
        // An empty group takes the entry out of its group: the attribute or the #EXTGRP line that
        // held it disappears, with no empty one left behind.
        QByteArray group;
        QByteArray written;
    } cases[] = {
        {"group-title",
         "#EXTINF:-1 tvg-id=\"a\" group-title=\"News\" tvg-logo=\"http://l/a\",A\nhttp://s/a\n", "Kids",
         "#EXTINF:-1 tvg-id=\"a\" group-title=\"Kids\" tvg-logo=\"http://l/a\",A\nhttp://s/a\n"},
        {"#EXTGRP", "#EXTINF:-1 tvg-id=\"a\",A\n#EXTGRP:News\n#EXTVLCOPT:x=1\nhttp://s/a\n", "Kids",
         "#EXTINF:-1 tvg-id=\"a\",A\n#EXTGRP:Kids\n#EXTVLCOPT:x=1\nhttp://s/a\n"},
        {"both: the attribute wins", "#EXTINF:-1 group-title=\"News\",A\n#EXTGRP:Old\nhttp://s/a\n", "Kids",
         "#EXTINF:-1 group-title=\"Kids\",A\n#EXTGRP:Old\nhttp://s/a\n"},
        {"no group", "#EXTINF:-1 tvg-id=\"a\",A\nhttp://s/a\n", "Kids",
         "#EXTINF:-1 tvg-id=\"a\" group-title=\"Kids\",A\nhttp://s/a\n"},
        {"plain line", "#EXTINF:-1,A\nhttp://s/a\n", "Kids",
         "#EXTINF:-1 group-title=\"Kids\",A\nhttp://s/a\n"},
        {"the group named as the service", "#EXTINF:-1 group-title=\"News\",Kids\nhttp://s/a\n", "Kids",
         "#EXTINF:-1 group-title=\"Kids\",Kids\nhttp://s/a\n"},
        {"out of its group-title", "#EXTINF:-1 tvg-id=\"a\" group-title=\"News\",A\nhttp://s/a\n", "",
         "#EXTINF:-1 tvg-id=\"a\",A\nhttp://s/a\n"},
        {"out of its only attribute", "#EXTINF:-1 group-title=\"News\",A\nhttp://s/a\n", "",
         "#EXTINF:-1,A\nhttp://s/a\n"},
        {"glued to the duration", "#EXTINF:-1group-title=\"News\",A\nhttp://s/a\n", "Kids",
         "#EXTINF:-1group-title=\"Kids\",A\nhttp://s/a\n"},
        {"a comment line before the entry", "#EXTGRP:Old\n#EXTINF:-1,A\nhttp://s/a\n", "Kids",
         "#EXTGRP:Old\n#EXTINF:-1 group-title=\"Kids\",A\nhttp://s/a\n"},
        {"out of its #EXTGRP", "#EXTINF:-1,A\n#EXTGRP:News\nhttp://s/a\n", "", "#EXTINF:-1,A\nhttp://s/a\n"},
    };
    for (const Case& c : cases) {
        Playlist p("#EXTM3U\n" + c.entry);
        p.setGroup(c.group);
        EXPECT_EQ(p.exported(), "#EXTM3U\n" + c.written) << c.label;
        // The list must agree with the bytes. Where an #EXTGRP:Old line stays in the file, Kids is
        // still the only group counted, and an entry taken out of its group counts under the empty
        // name.
        EXPECT_EQ(GroupIndex::of(p.list()).names, std::vector<QByteArray>{c.group}) << c.label;
    }
}

// A service from a receiver's list has no extras: it gets a group-title attribute.
TEST(GroupRewriteTest, AReceiverServiceGetsAGroupTitle)
{
    Playlist p("I: http://s/1 One\r\n", "in.cfg");
    ASSERT_EQ(p.list().RowCount(), 1);
    p.setGroup("Films");
    EXPECT_EQ(p.list().group(0), QStringLiteral("Films"));
    EXPECT_EQ(p.exported(), "#EXTM3U\n#EXTINF:-1 group-title=\"Films\",One\nhttp://s/1\n");
}

// An empty text means the name can be used; otherwise the text tells the fault. A double quote
// would end the group-title value early, and a line break would split the #EXTINF line.
TEST(GroupRewriteTest, NamesThatWouldBreakTheLineAreRefused)
{
    EXPECT_TRUE(GroupRewrite::faultInName("Sport & News").isEmpty());
    EXPECT_FALSE(GroupRewrite::faultInName("Say \"hi\"").isEmpty());
    EXPECT_FALSE(GroupRewrite::faultInName("a\nb").isEmpty());
}

} // namespace
