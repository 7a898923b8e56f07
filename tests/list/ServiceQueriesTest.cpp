/*
 * Tests the queries that read a list of services: the order by name, rows that head a group,
 * duplicates, rows containing a text, and the first row whose name begins with one. The queries
 * answer with row numbers, and several can be narrowed to given rows or cancelled through an
 * atomic flag. Small lists pin the rules down by example. Large lists, big enough to be worked on
 * in parts, are mostly compared with a slower plain version of the same rule: QCollator called per
 * comparison, sets filled in one pass, or a simple loop.
 */
#include "ServiceQueries.h"
#include "ListBuilders.h"
#include "ListEdit.h"
#include "NameCollator.h"

#include <QCollator>
#include <QSet>
#include <gtest/gtest.h>
#include <numeric>

namespace {

QStringList namesInOrder(const ServiceList& list, const std::vector<int>& order)
{
    QStringList n;
    for (int r : order)
        n << list.at(r).name;
    return n;
}

TEST(NameSortOrder, NumbersCompareAsNumbersAnyCaseAndTiesKeepTheirOrder)
{
    ServiceList list;
    fillList(list, {{"ch 10", "1", "", false},
                    {"Ch 2", "2", "", false},
                    {"bbc", "3", "", false},
                    {"BBC", "4", "", false},
                    {"Arte", "5", "", false}});
    const std::vector<int> up = nameSortOrder(list, false);
    EXPECT_EQ(namesInOrder(list, up), (QStringList{"Arte", "bbc", "BBC", "Ch 2", "ch 10"}));
    // Not the ascending result reversed: bbc and BBC tie, so row 2 stays before row 3 in both
    // directions.
    const std::vector<int> down = nameSortOrder(list, true);
    EXPECT_EQ(namesInOrder(list, down), (QStringList{"ch 10", "Ch 2", "bbc", "BBC", "Arte"}));
}

// The order as QCollator gives it, one collation per comparison: the rule the keys must keep.
std::vector<int> collatorOrder(const ServiceList& list, bool descending, std::vector<int> rows,
                               const QLocale& locale = QLocale(QLocale::English))
{
    QCollator collator(locale);
    // Numeric mode compares digit runs by value; without it "ch 10" would come before "Ch 2".
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QStringList names;
    // Folded once per row, ahead of the sort, and for the whole list, because the comparison looks
    // names up by row number even when rows holds just a part of them.
    for (int r = 0; r < list.RowCount(); ++r)
        names << list.at(r).name.toCaseFolded();
    // Stable, so names that compare equal keep the order in which their rows came. For the
    // descending order the comparison is turned round instead of the result, since reversing would
    // turn the ties round as well.
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        const int c = collator.compare(names.at(a), names.at(b));
        return descending ? c > 0 : c < 0;
    });
    return rows;
}

std::vector<int> allRows(const ServiceList& list)
{
    std::vector<int> rows(size_t(list.RowCount()));
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

// Names whose order is easy to get wrong: accents against case, composed and decomposed
// letters, digit runs with leading zeros or beyond 64 bits, punctuation, control characters,
// scripts, and keys longer than a few bytes that only differ late.
const char* const kAwkwardNames[] = {"Ch 2",
                                     "ch 10",
                                     "CH 02",
                                     "Ch 1.5",
                                     "Ch 99999999999999999999999",
                                     "Ch 100000000000000000000000",
                                     "cote",
                                     "côte",
                                     "coté",
                                     "côté",
                                     "co\u0302te\u0301",
                                     "COTE",
                                     "Ärzte TV",
                                     "arzte tv",
                                     "A\u0308rzte TV",
                                     "\u1100\u1161 TV",
                                     "\uAC00 TV",
                                     "a\u0302\u0323 tv",
                                     "\u1EAD TV",
                                     "A\u0323\u0302 TV",
                                     "a\u0302 tv",
                                     "Zebra",
                                     "zebra",
                                     "Éclair",
                                     "",
                                     " ",
                                     "  Lead",
                                     "\x01Kino",
                                     "Kino",
                                     "\u212Aino",
                                     "Straße",
                                     "strasse",
                                     "Ελληνική TV",
                                     "ελληνικη tv",
                                     "Первый канал",
                                     "первый",
                                     "日本テレビ",
                                     "にほん",
                                     "a-b",
                                     "a_b",
                                     "a b",
                                     "ab",
                                     "a.b",
                                     "#1",
                                     "$ Money",
                                     "Documentary Channel Premium HD 1",
                                     "Documentary Channel Premium HD 2",
                                     "documentary channel premium hd 10",
                                     "Documentary Channel Premium HD 1",
                                     "News 7 HD",
                                     "news 7 hd",
                                     "Ǆ",
                                     "ǅ",
                                     "ǆ",
                                     "ﬁlm",
                                     "film"};

TEST(NameSortOrder, KeepsTheCollatorsOrderOnAwkwardNames)
{
    ServiceList list;
    {
        ListEdit edit(list);
        for (const char* name : kAwkwardNames)
            edit.append(Service{QString::fromUtf8(name), QStringLiteral("u"), {}, false});
    }
    // Comparing names cannot show which of two identical ones came first, such as the repeated
    // "Documentary Channel Premium HD 1"; names spelled differently but equal to the collator must
    // still keep their row order.
    for (bool descending : {false, true})
        EXPECT_EQ(namesInOrder(list, nameSortOrder(list, descending)),
                  namesInOrder(list, collatorOrder(list, descending, allRows(list))))
            << (descending ? "Z-A" : "A-Z");
}

// Keys of every length around the 16 bytes an entry holds, equal up to their last letters
// or one a prefix of the other: the order past an entry's bytes comes from the rest of the key.
TEST(NameSortOrder, KeysDifferingAtAnyLengthKeepTheCollatorsOrder)
{
    ServiceList list;
    {
        ListEdit edit(list);
        // For n = 2 the names are mmb, mm, MMa, mmé and "mm 9": case aside, the bare run begins
        // the other four, and the capitals must not affect the order. As n grows the names differ
        // later and later.
        for (int n = 1; n <= 24; ++n) {
            const QString run(n, QLatin1Char('m'));
            for (const QString& name : {run + QStringLiteral("b"), run, run.toUpper() + QStringLiteral("a"),
                                        run + QStringLiteral("é"), run + QStringLiteral(" 9")})
                edit.append(Service{name, QString::number(n), {}, false});
        }
    }
    for (bool descending : {false, true})
        EXPECT_EQ(namesInOrder(list, nameSortOrder(list, descending)),
                  namesInOrder(list, collatorOrder(list, descending, allRows(list))))
            << (descending ? "Z-A" : "A-Z");
}

// Enough rows for their keys to be made in parts on several cores, with equal names far apart.
TEST(NameSortOrder, ALargeListSortsAsOneWithTiesInRowOrder)
{
    ServiceList list;
    {
        ListEdit edit(list);
        const int n = 120'000;
        for (int i = 0; i < n; ++i) {
            const int k = int((uint32_t(i) * 2654435761u) % 40'000u); // each name three times, far apart
            // One value of k in ten gives a name with an accent, the rest are ASCII. k also
            // decides the capitals, so rows with the same k have the same text: "TÉLÉ 30" for k =
            // 30, "News 31" for k = 31.
            const QString name =
                k % 10 == 0 ? QStringLiteral("Télé %1").arg(k) : QStringLiteral("News %1").arg(k);
            edit.append(Service{k % 3 ? name : name.toUpper(), QString::number(i), {}, false});
        }
    }
    // Here the row numbers themselves are compared, not the names, so a tie in the wrong order
    // fails even between identical names.
    for (bool descending : {false, true})
        EXPECT_EQ(nameSortOrder(list, descending), collatorOrder(list, descending, allRows(list)))
            << (descending ? "Z-A" : "A-Z");
}

// The rows in the order of their keys.
std::vector<int> keyOrder(const ServiceList& list)
{
    // Made on each call and without a locale argument, so a caller that wants another locale sets
    // the default one first.
    NameCollator collator;
    std::vector<std::string> keys;
    for (int r = 0; r < list.RowCount(); ++r) {
        NameCollator::Keys key;
        collator.appendKey(list.texts(r).name, key);
        keys.emplace_back(key.begin(), key.end());
    }
    std::vector<int> rows = allRows(list);
    // std::string compares its bytes as unsigned values, and a key that is the beginning of a
    // longer one sorts first. Rows with equal keys stay in row order, as they do in collatorOrder.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; });
    return rows;
}

// The keys order names as the locale's collator does, ASCII names (folded byte by byte) among
// themselves and against others, also where a locale joins letters (Czech "ch", Hungarian
// "cs") or weighs them otherwise.
TEST(NameSortOrder, KeepsEachLocalesOrderOnRandomNames)
{
    ServiceList list;
    {
        ListEdit edit(list);
        const QStringList words{"ch", "Chata", "hra", "aa",    "Aalborg", "zoo",   "cs",  "dzs",
                                "ll", "i",     "I",   "ı",     "Télé",    "Ärzte", "x-y", "a_b",
                                "#",  "  ",    "\t",  "Œuvre", "ß",       "ij"};
        // A fixed start value, so each run of the test builds the same names.
        uint64_t state = 0x5EEDULL;
        const auto next = [&state](uint32_t n) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            // Takes the upper 31 bits of the state and reduces them to 0 to n - 1; n must not be
            // 0.
            return uint32_t(state >> 33) % n;
        };
        for (int i = 0; i < 3000; ++i) {
            QString name;
            for (uint32_t part = 0, parts = 1 + next(4); part < parts; ++part) {
                switch (next(4)) {
                case 0:
                    name += words[int(next(uint32_t(words.size())))];
                    break;
                case 1:
                    name += QString::number(next(3) ? next(2'000'000) : next(100));
                    break;
                case 2:
                    name += QString(QChar(char16_t(next(95) + 32)));
                    break;
                default:
                    // A leading zero and eight trailing ones around a small number, such as
                    // 04200000000 for 42. From 43 on the value no longer fits 32 bits, and it must
                    // still compare as a number.
                    name += QStringLiteral("0") + QString::number(next(1'000)) + QStringLiteral("00000000");
                    break;
                }
            }
            edit.append(Service{name, QString::number(i), {}, false});
        }
    }
    // Remembers the default locale, which the whole process shares, so that it can be put back for
    // later tests. The check in the loop is an EXPECT, because a failed ASSERT would leave the
    // test before the restore.
    const QLocale before;
    for (const char* id : {"en", "de", "fr_CA", "cs", "da", "hu", "sv", "tr", "ru", "ja", "es", "lt"}) {
        const QLocale locale(QString::fromLatin1(id));
        QLocale::setDefault(locale);
        EXPECT_EQ(namesInOrder(list, keyOrder(list)),
                  namesInOrder(list, collatorOrder(list, false, allRows(list), locale)))
            << id;
    }
    QLocale::setDefault(before);
}

TEST(NameSortOrder, WithinSortsOnlyThoseRows)
{
    ServiceList list;
    fillList(list, {{"d", "0", "", false},
                    {"c", "1", "", false},
                    {"b", "2", "", false},
                    {"a", "3", "", false},
                    {"B", "4", "", false}});
    // Rows 0, 2 and 4 are d, b and B. Upwards b and B tie and come before d, which gives 2, 4, 0;
    // downwards d leads and the tie still reads 2, 4. The results are rows of the list, not
    // positions in shown.
    const std::vector<int> shown{0, 2, 4};
    EXPECT_EQ(nameSortOrder(list, false, &shown), (std::vector<int>{2, 4, 0}));
    EXPECT_EQ(nameSortOrder(list, true, &shown), (std::vector<int>{0, 2, 4}));
    // An empty set of rows is not the same as none given: it yields nothing, while leaving the
    // argument out sorts the whole list.
    const std::vector<int> none;
    EXPECT_TRUE(nameSortOrder(list, false, &none).empty());
}

// Providers head their groups with fake entries named by a word in a decoration; a real
// channel's name may begin or end with such characters too, but not with the same run at both.
TEST(HeaderRows, ADecorationAroundAWord)
{
    // The closing run must be the opening one read backwards: "||==" answers "==||", while "<=="
    // reads backwards as "==<" and does not answer "==>". A run needs three characters, and blanks
    // next to the word count towards them.
    const struct
    {
        const char* name;
        bool header;
    } cases[] = {
        {"#### SPORTS ####", true},
        {"---- NEWS ----", true},
        {"\u2605\u2605 UK \u2605\u2605", true},
        {"  ***Kids*** ", true},
        {"==|| 24/7 Movies ||==", true},
        {"-=- \u0424\u0438\u043B\u044C\u043C\u044B -=-", true},
        {"#### SPORTS ###", false}, // runs of different lengths
        {"==> News <==", false},    // not the same run
        {"** UK **", true},         // two stars and a blank make three
        {"# UK #", false},          // a run of two
        {"BBC One", false},
        {"#1 Hits #", false},
        {"(BBC) One (HD)", false},
        {"--------", false}, // no word
        {"--- ---", false},
        {"\u2605\u2605 \u2605\u2605", false},
        {"", false},
    };
    std::vector<Service> services;
    std::vector<int> expected;
    for (const auto& c : cases) {
        if (c.header) expected.push_back(int(services.size()));
        services.push_back({QString::fromUtf8(c.name), "u", "", false});
    }
    ServiceList list;
    fillList(list, services);
    EXPECT_EQ(headerRows(list), expected);
    // Rows 1 and 2 are headers, 7 is "==> News <==" and 10 is BBC One. The answer names rows of
    // the list, not positions in within.
    const std::vector<int> within{1, 2, 7, 10};
    EXPECT_EQ(headerRows(list, &within), (std::vector<int>{1, 2}));
    const std::atomic<bool> cancelled{true};
    EXPECT_TRUE(headerRows(list, nullptr, &cancelled).empty());
}

struct DuplicateCase
{
    const char* label;
    DuplicateKey key;
    std::vector<int> rows;
};

class DuplicateRows : public ::testing::TestWithParam<DuplicateCase>
{
};

TEST_P(DuplicateRows, KeepsTheFirstOfEachGroup)
{
    ServiceList list;
    fillList(list, {{"BBC One", "http://a", "", false},
                    {"  bbc one ", "http://b", "", false}, // same name, trimmed and any case
                    {"Arte", "http://a", "", false},       // same URL as row 0
                    {"", "http://c", "", false},           // an empty name matches nothing
                    {"", "", "", false},                   // nor an empty URL
                    {"BBC ONE", "http://a", "", false}});  // both
    // Both asks for a match in either field, not in the two together: row 1 shares just its name
    // with row 0, row 2 just its URL, and both are reported. Row 0 is the first of its group and
    // stays out.
    EXPECT_EQ(duplicateRows(list, GetParam().key), GetParam().rows);
}

TEST(DuplicateRowsBeyondAscii, NamesFoldAndTrimAsQtDoes)
{
    ServiceList list;
    fillList(list, {{"Kino", "1", "", false},
                    {QString::fromUtf8("\u212Aino"), "2", "", false},  // KELVIN SIGN folds to k
                    {QString::fromUtf8("\u00A0kINO"), "3", "", false}, // no-break space is trimmed
                    {QString::fromUtf8("Ärzte"), "4", "", false},
                    {QString::fromUtf8("ärzte"), "5", "", false},
                    {"\x01Kino", "6", "", false}}); // a control character is part of the name
    // After trimming and folding, rows 0 to 2 read kino and rows 3 and 4 ärzte; the first of each
    // stays out. Row 5 keeps its control character and so has no partner.
    EXPECT_EQ(duplicateRows(list, DuplicateKey::Name), (std::vector<int>{1, 2, 4}));
}

INSTANTIATE_TEST_SUITE_P(Keys, DuplicateRows,
                         ::testing::Values(DuplicateCase{"name", DuplicateKey::Name, {1, 5}},
                                           DuplicateCase{"url", DuplicateKey::Url, {2, 5}},
                                           DuplicateCase{"both", DuplicateKey::Both, {1, 2, 5}}),
                         [](const ::testing::TestParamInfo<DuplicateCase>& info) {
                             return info.param.label;
                         });

TEST(DuplicateRowsWithin, OnlyTheGivenRowsCount)
{
    ServiceList list;
    fillList(list, {{"Arte", "http://a", "", false},
                    {"BBC", "http://b", "", false},
                    {"arte", "http://c", "", false},
                    {"Sky", "http://b", "", false}});
    struct Case
    {
        std::vector<int> within;
        std::vector<int> rows;
    };
    // Row 2 repeats the name of row 0, and row 3 the URL of row 1. Given rows 1 and 2 alone, row 2
    // has no earlier partner among them and is not reported; with rows 0 and 2 it is.
    for (const Case& c :
         {Case{{1, 2}, {}}, Case{{0, 2}, {2}}, Case{{1, 3}, {3}}, Case{{0, 1, 2, 3}, {2, 3}}, Case{{}, {}}})
        EXPECT_EQ(duplicateRows(list, DuplicateKey::Both, &c.within), c.rows) << c.within.size();
}

// The rule as one pass over the rows states it, for a list large enough to be searched in
// parts on several cores.
std::vector<int> duplicatesOnePass(const ServiceList& list)
{
    QSet<QString> names, urls;
    std::vector<int> rows;
    for (int r = 0; r < list.RowCount(); ++r) {
        const Service s = list.at(r);
        // Trimmed before the test for emptiness, so a name of blanks alone counts as empty and
        // matches nothing.
        const QString name = s.name.trimmed().toCaseFolded();
        bool duplicate = false;
        if (!name.isEmpty()) {
            duplicate = names.contains(name);
            names.insert(name);
        }
        if (!s.url.isEmpty()) {
            duplicate = duplicate || urls.contains(s.url);
            // Stored even when the row is a duplicate already, so later rows can match it: with
            // (a, u1), (a, u2), (b, u2) the second row repeats a name and the third repeats the
            // second's URL.
            urls.insert(s.url);
        }
        if (duplicate) rows.push_back(r);
    }
    return rows;
}

TEST(DuplicateRows, ALargeListFindsWhatOnePassFinds)
{
    ServiceList list;
    {
        ListEdit edit(list);
        for (int i = 0; i < 120'000; ++i) {
            const uint32_t h = uint32_t(i) * 2654435761u;
            const QString name = h % 7 == 0 ? QStringLiteral(" Télé %1 ").arg(h % 90'000)
                                            : QStringLiteral("News %1").arg(h % 100'000);
            edit.append(Service{
                h % 5 ? name : name.toUpper(), QStringLiteral("http://s/%1").arg(h % 110'000), {}, false});
        }
    }
    const std::vector<int> expected = duplicatesOnePass(list);
    // The 120,000 rows share at most 110,000 different URLs, so at least 10,000 rows repeat one.
    // The check makes sure the comparison below is not one of two nearly empty results.
    ASSERT_GT(expected.size(), 10'000u);
    EXPECT_EQ(duplicateRows(list, DuplicateKey::Both), expected);
}

TEST(RowsContaining, NameOrUrlAnyCaseAndNarrowing)
{
    ServiceList list;
    fillList(list, {{"Sport One", "http://x/1", "", false},
                    {"News", "http://SPORT.example/2", "", false},
                    {"Movies", "http://x/3", "", false}});
    EXPECT_EQ(rowsContaining(list, "sport"), (std::vector<int>{0, 1}));
    EXPECT_EQ(rowsContaining(list, ""), (std::vector<int>{0, 1, 2}));
    const std::vector<int> within{1, 2};
    EXPECT_EQ(rowsContaining(list, "sport", &within), (std::vector<int>{1}));
    EXPECT_TRUE(rowsContaining(list, "nothing").empty());
}

// Enough rows to be searched in parts on several cores: the rows found come back in order.
TEST(RowsContaining, ALargeListFindsWhatOnePassFinds)
{
    ServiceList list;
    {
        ListEdit edit(list);
        for (int i = 0; i < 120'000; ++i)
            edit.append(Service{i % 9 ? QStringLiteral("News %1").arg(i) : QStringLiteral("Télé %1").arg(i),
                                QStringLiteral("http://s/%1").arg(i * 7),
                                {},
                                false});
    }
    std::vector<int> expected, everyOther;
    for (int r = 0; r < list.RowCount(); ++r) {
        // A digit in the name or in the URL is enough. Row 1 matches although its name is "News
        // 1", because its URL ends in 7.
        const Service s = list.at(r);
        if (s.name.contains(QStringLiteral("7"), Qt::CaseInsensitive) || s.url.contains(QStringLiteral("7")))
            expected.push_back(r);
        if (r % 2 == 0) everyOther.push_back(r);
    }
    EXPECT_EQ(rowsContaining(list, QStringLiteral("7")), expected);
    std::vector<int> expectedWithin;
    std::copy_if(expected.begin(), expected.end(), std::back_inserter(expectedWithin),
                 [](int r) { return r % 2 == 0; });
    EXPECT_EQ(rowsContaining(list, QStringLiteral("7"), &everyOther), expectedWithin);
}

// Positions [first, last) of the rows considered, a block at a time as the filter asks, give
// together what one search gives; a cancelled search gives nothing.
TEST(RowsContaining, BlocksAddUpToTheWholeAndCancelledGivesNothing)
{
    ServiceList list;
    fillNumbered(list, 120'000);
    const std::vector<int> whole = rowsContaining(list, QStringLiteral("7"));
    std::vector<int> everyThird;
    for (int r = 0; r < list.RowCount(); r += 3)
        everyThird.push_back(r);
    // The two passes search the whole list and then every third row. The cast and as_const give
    // both pointers the same type, which the braced list needs.
    for (const std::vector<int>* within :
         {static_cast<const std::vector<int>*>(nullptr), &std::as_const(everyThird)}) {
        const std::vector<int> expected = rowsContaining(list, QStringLiteral("7"), within);
        std::vector<int> blocks;
        // first counts positions in the rows considered, not row numbers. The steps run to the
        // length of the list, so with everyThird, which holds 40,000 rows, the blocks from 42,000
        // on lie past its end and must come back empty, and the one before them is cut short.
        for (size_t first = 0; first < size_t(list.RowCount()); first += 7'000) {
            const std::vector<int> block =
                rowsContaining(list, QStringLiteral("7"), within, first, first + 7'000);
            blocks.insert(blocks.end(), block.begin(), block.end());
        }
        EXPECT_EQ(blocks, expected);
    }
    EXPECT_GT(whole.size(), 10'000u);
    const std::atomic<bool> cancelled = true;
    EXPECT_TRUE(rowsContaining(list, QStringLiteral("7"), nullptr, 0, whole.size(), &cancelled).empty());
}

TEST(FirstRowBeginningWith, PrefixIgnoringCaseFromTheFirstRow)
{
    ServiceList list;
    fillList(list, {{"Abb", "", "", false}, {"BBC One", "", "", false}, {"bbc two", "", "", false}});
    // Abb contains bb but does not begin with it, so row 0 is passed over; both later rows begin
    // with it and the earlier wins.
    EXPECT_EQ(firstRowBeginningWith(list, "bb"), 1);
    EXPECT_EQ(firstRowBeginningWith(list, "BBC T"), 2);
    // An empty text begins any name, so row 0 answers; the empty list further down has no row to
    // give and yields -1.
    EXPECT_EQ(firstRowBeginningWith(list, ""), 0);
    EXPECT_EQ(firstRowBeginningWith(list, "bbc one and more"), -1);
    EXPECT_EQ(firstRowBeginningWith(list, "One"), -1);
    EXPECT_EQ(firstRowBeginningWith(ServiceList(), ""), -1);
}

TEST(FirstRowBeginningWith, NamesBeyondAsciiFoldAsQtDoes)
{
    ServiceList list;
    // U+212A KELVIN SIGN folds to "k"; "É" only to "é".
    fillList(
        list,
        {{"Eva", "", "", false}, {QString(QChar(0x212A)) + "ids", "", "", false}, {"Émile", "", "", false}});
    EXPECT_EQ(firstRowBeginningWith(list, "kI"), 1);
    EXPECT_EQ(firstRowBeginningWith(list, QString(QChar(0xE9)) + "MI"), 2);
    // Folding removes case, not accents, so éva does not match the Eva in row 0.
    EXPECT_EQ(firstRowBeginningWith(list, QString(QChar(0xE9)) + "va"), -1);
}

// On several cores the earliest row wins, wherever the parts meet; cancelled finds none.
TEST(FirstRowBeginningWith, ALargeListGivesTheEarliestRow)
{
    ServiceList list;
    fillNumbered(list, 200'000);
    // "S5000" also begins row 50,000, where the second part starts.
    const std::pair<const char*, int> cases[] = {{"S5000", 5'000},     {"S0", 0},
                                                 {"S49999", 49'999},   {"S150001", 150'001},
                                                 {"S199999", 199'999}, {"T", -1}};
    for (const auto& [text, row] : cases)
        EXPECT_EQ(firstRowBeginningWith(list, QString::fromLatin1(text)), row) << text;
    const std::atomic<bool> cancelled = true;
    EXPECT_EQ(firstRowBeginningWith(list, QStringLiteral("S199999"), &cancelled), -1);
}

TEST(RowsContaining, CaseFoldsBeyondAscii)
{
    ServiceList list;
    fillList(list, {{QString::fromUtf8("ÄRZTE TV"), "http://x/1", "", false},
                    {QString::fromUtf8("\u212Aino"), "http://x/2", "", false}, // KELVIN SIGN
                    {"Kino", "http://x/3", "", false},
                    {"Arzte", "http://x/4", "", false}});
    struct Case
    {
        const char* text;
        std::vector<int> rows;
    };
    // Folding leaves accents alone, so ärzte and arzte each find just their own row. k and the
    // Kelvin sign fold alike, so either one in the text finds both rows 1 and 2.
    for (const Case& c :
         {Case{"ärzte", {0}}, Case{"kin", {1, 2}}, Case{"\u212AIN", {1, 2}}, Case{"arzte", {3}}})
        EXPECT_EQ(rowsContaining(list, QString::fromUtf8(c.text)), c.rows) << c.text;
}

} // namespace
