#include "ImportFrame.h"
#include "ListBuilders.h"
#include "ListDocument.h"
#include "RecordingPrompts.h"
#include "ServiceList.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace {

// Only the document makes a frame, for a read it runs: a reader is handed one.
static_assert(!std::is_constructible_v<ImportFrame, ServiceList&, bool, Prompts&>);

// One entry, stored as a reader hands it over.
void take(ImportFrame& frame, const Service& entry)
{
    ServiceEncoder encoder;
    frame.take(encoder.encode(entry));
}

// A document, whose read makes the frame, with its boxes recorded.
struct Document
{
    RecordingPrompts prompts;
    ListDocument document{prompts};
    ServiceList& list = document.services();

    // Runs body in a read's frame, replacing the list or merging into it.
    void read(bool merge, const std::function<void(ImportFrame&)>& body)
    {
        document.setMergeMode(merge);
        document.readWith("list", [&body](ImportFrame& frame) {
            body(frame);
            return ReadOutcome::Completed;
        });
    }
    // Runs the frame over the entries as a reader would.
    void import(bool merge, std::initializer_list<Service> entries)
    {
        read(merge, [entries](ImportFrame& frame) {
            frame.start();
            for (const Service& e : entries)
                take(frame, e);
            frame.report();
            frame.selectFirst();
        });
    }
};

TEST(ImportFrame, WithoutMergingEveryEntryIsAppendedDuplicatesIncluded)
{
    Document d;
    ServiceList& list = d.list;
    fillList(list, {{"Old", "o", "", false}});
    d.import(false, {{"News", "u1", "p1", false}, {"News", "u2", "", true}});
    ASSERT_EQ(list.RowCount(), 2);
    EXPECT_EQ(list.at(0), (Service{"News", "u1", "p1", false}));
    EXPECT_EQ(list.at(1), (Service{"News", "u2", "", true}));
    EXPECT_EQ(d.prompts.texts(), QStringList{"Service added   : 2\r\nService updated : 0"});
    EXPECT_EQ(list.SelectedRow(), 0);
}

TEST(ImportFrame, MergingUpdatesTheFirstExactNameOnly)
{
    Document d;
    ServiceList& list = d.list;
    fillList(list, {{"News", "old", "pic", true}, {"Sport", "s", "", false}, {"News", "second", "", false}});
    d.import(true, {{"news", "lower", "", false}, {"News", "new", "", false}, {" Sport", "x", "", false}});
    ASSERT_EQ(list.RowCount(), 5);
    // Name not rewritten; picon cleared even though empty; adult unticked.
    EXPECT_EQ(list.at(0), (Service{"News", "new", "", false}));
    EXPECT_EQ(list.at(2), (Service{"News", "second", "", false}));
    EXPECT_EQ(list.at(3).name, "news");
    EXPECT_EQ(list.at(4).name, " Sport");
    EXPECT_EQ(d.prompts.texts(), QStringList{"Service added   : 2\r\nService updated : 1"});
}

TEST(ImportFrame, MergingAnEntryRepeatedInOneFileUpdatesTheRowItAdded)
{
    Document d;
    const ServiceList& list = d.list;
    d.import(true, {{"A", "1", "", false}, {"B", "2", "", false}, {"A", "3", "p", true}});
    ASSERT_EQ(list.RowCount(), 2);
    EXPECT_EQ(list.at(0), (Service{"A", "3", "p", true}));
    EXPECT_EQ(d.prompts.texts(), QStringList{"Service added   : 2\r\nService updated : 1"});
}

TEST(ImportFrame, EmptyReadClearsOnlyWithoutMerging)
{
    for (bool merge : {false, true}) {
        Document d;
        ServiceList& list = d.list;
        fillList(list, {{"A", "1", "", false}});
        d.import(merge, {});
        EXPECT_EQ(list.RowCount(), merge ? 1 : 0);
        EXPECT_EQ(d.prompts.texts(), QStringList{"Service added   : 0\r\nService updated : 0"});
        EXPECT_EQ(list.SelectedRow(), merge ? 0 : -1);
    }
}

TEST(ImportFrame, SerExistReturnsFalseWithoutMergingAndLeavesTheListAlone)
{
    Document d;
    ServiceList& list = d.list;
    fillList(list, {{"A", "1", "", false}});
    d.read(false, [](ImportFrame& frame) { EXPECT_FALSE(frame.SerExist("A", "x", "y", true)); });
    EXPECT_EQ(list.at(0), (Service{"A", "1", "", false}));
}

TEST(ImportFrame, SerExistSetsAndClearsTheAdultFlag)
{
    Document d;
    ServiceList& list = d.list;
    fillList(list, {{"A", "1", "", false}});
    d.read(true, [&list](ImportFrame& frame) {
        frame.start();
        EXPECT_TRUE(frame.SerExist("A", "x", "", true));
        EXPECT_TRUE(list.at(0).adult);
        EXPECT_TRUE(frame.SerExist("A", "x", "", false));
        EXPECT_FALSE(list.at(0).adult);
        EXPECT_FALSE(frame.SerExist("a", "x", "", true)); // the case of a name counts
    });
}

TEST(ImportFrame, IndexGivesTheSameResultAsARowScanAtScale)
{
    Document d;
    ServiceList& list = d.list;
    fillNumbered(list, 5000);
    d.read(true, [](ImportFrame& frame) {
        frame.start();
        for (int i = 4999; i >= 0; i -= 2)
            take(frame, Service{QStringLiteral("S%1").arg(i), "upd", "", false});
        take(frame, Service{"S5000", "new", "", false});
        take(frame, Service{"S5000", "again", "", false});
        frame.report();
        EXPECT_EQ(frame.added(), 1);
        EXPECT_EQ(frame.updated(), 2501);
    });
    EXPECT_EQ(list.at(4999).url, "upd");
    EXPECT_EQ(list.at(4998).url, "http://h/4998");
    EXPECT_EQ(list.at(5000).url, "again");
}

// A few entries are looked up in one pass over the list, split between the cores: the first
// row of a name still wins wherever the parts meet, and a name added by the file is found again.
TEST(ImportFrame, AFewEntriesFindTheFirstRowOfTheirNameInALongList)
{
    Document d;
    ServiceList& list = d.list;
    fillNumbered(list, 200'000);
    fillList(list, {{"S5", "later", "", false}, {"S150000", "later", "", false}});
    d.import(true, {{"S150000", "u1", "", false},
                    {"S5", "u2", "", false},
                    {"new", "u3", "", false},
                    {"S199999", "u4", "", false},
                    {"new", "u5", "p", true}});
    ASSERT_EQ(list.RowCount(), 200'003);
    EXPECT_EQ(list.at(150'000).url, "u1");
    EXPECT_EQ(list.at(5).url, "u2");
    EXPECT_EQ(list.at(199'999).url, "u4");
    EXPECT_EQ(list.at(200'000).url, "later");
    EXPECT_EQ(list.at(200'001).url, "later");
    EXPECT_EQ(list.at(200'002), (Service{"new", "u5", "p", true}));
    EXPECT_EQ(d.prompts.texts(), QStringList{"Service added   : 1\r\nService updated : 4"});
}

// A merge of a few entries holds them back until it knows how many come: they take effect
// however the read ends, with its report, an error box, or no box (an abandoned read).
TEST(ImportFrame, HeldEntriesTakeEffectHoweverTheReadEnds)
{
    enum class End { Report, Error, Abandoned };
    for (const End end : {End::Report, End::Error, End::Abandoned}) {
        Document d;
        ServiceList& list = d.list;
        fillList(list, {{"A", "a", "", false}, {"B", "b", "", false}});
        d.read(true, [end, &list](ImportFrame& frame) {
            frame.start();
            take(frame, Service{"B", "b2", "", false});
            take(frame, Service{"C", "c", "", false});
            take(frame, Service{"C", "c2", "", false});
            if (end == End::Report) frame.report();
            if (end == End::Error) frame.showError("broken");
            EXPECT_EQ(list.RowCount(), end == End::Abandoned ? 2 : 3) << int(end);
        });
        EXPECT_EQ(
            list.services(),
            (std::vector<Service>{{"A", "a", "", false}, {"B", "b2", "", false}, {"C", "c2", "", false}}))
            << int(end);
        const QStringList boxes = end == End::Report  ? QStringList{importReportText(1, 2)}
                                  : end == End::Error ? QStringList{"broken"}
                                                      : QStringList{};
        EXPECT_EQ(d.prompts.texts(), boxes) << int(end);
    }
}

// Updates that no longer fit their blocks move them, and the list reclaims the old ones
// during the import: the index must still find every row by its name.
TEST(ImportFrame, IndexFindsRowsWhoseBlocksMovedDuringTheImport)
{
    Document d;
    ServiceList& list = d.list;
    fillNumbered(list, 4000);
    QString url;
    d.read(true, [&url](ImportFrame& frame) {
        frame.start();
        for (int pass = 0; pass < 4; ++pass) {
            url = QString(300 * (pass + 1), u'u');
            for (int i = 0; i < 4000; ++i)
                take(frame, Service{QStringLiteral("S%1").arg(i), url + QString::number(i), "", false});
        }
        frame.report();
        EXPECT_EQ(frame.added(), 0);
        EXPECT_EQ(frame.updated(), 16000);
    });
    EXPECT_EQ(list.at(3999), (Service{"S3999", url + "3999", "", false}));
    EXPECT_EQ(list.at(0).name, "S0");
}

// A merge tries the row after the last one it found before the index; that shortcut must
// never pick a later row of a repeated name, nor miss a name that moved. It serves files
// longer than a few entries: new names come first, so that each case's own entries are read
// after the index is built.
TEST(ImportFrame, TheRowAfterTheLastFoundIsOnlyAShortcut)
{
    struct Case
    {
        const char* label;
        std::vector<Service> before;
        std::vector<Service> merged;
        std::vector<QString> urlsAfter;
    };
    const Case cases[] = {
        {"same order",
         {{"A", "a", "", false}, {"B", "b", "", false}},
         {{"A", "a2", "", false}, {"B", "b2", "", false}},
         {"a2", "b2"}},
        {"a repeated name: the first row wins",
         {{"A", "a", "", false}, {"B", "b", "", false}, {"A", "a'", "", false}},
         {{"B", "b2", "", false}, {"A", "a2", "", false}},
         {"a2", "b2", "a'"}},
        {"other order and a new name",
         {{"A", "a", "", false}, {"B", "b", "", false}, {"C", "c", "", false}},
         {{"C", "c2", "", false}, {"D", "d", "", false}, {"A", "a2", "", false}, {"B", "b2", "", false}},
         {"a2", "b2", "c2", "d"}},
    };
    for (const Case& c : cases) {
        Document d;
        ServiceList& list = d.list;
        for (const Service& s : c.before)
            fillList(list, {s});
        std::vector<Service> merged;
        std::vector<QString> urlsAfter(c.urlsAfter.begin(), c.urlsAfter.begin() + qsizetype(c.before.size()));
        for (size_t i = 0; i <= ImportFrame::kFewEntries; ++i) {
            merged.push_back(
                Service{QStringLiteral("new %1").arg(i), QStringLiteral("n%1").arg(i), "", false});
            urlsAfter.push_back(merged.back().url);
        }
        merged.insert(merged.end(), c.merged.begin(), c.merged.end());
        urlsAfter.insert(urlsAfter.end(), c.urlsAfter.begin() + qsizetype(c.before.size()),
                         c.urlsAfter.end());
        d.read(true, [&merged](ImportFrame& frame) {
            frame.start();
            for (const Service& s : merged) {
                ServiceEncoder encoder;
                frame.take(encoder.encode(s));
            }
            frame.report();
        });
        std::vector<QString> urls;
        for (const Service& s : list.services())
            urls.push_back(s.url);
        EXPECT_EQ(urls, urlsAfter) << c.label;
    }
}

} // namespace
