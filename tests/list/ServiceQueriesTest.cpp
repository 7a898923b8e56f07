#include "ServiceQueries.h"
#include "ListBuilders.h"

#include <gtest/gtest.h>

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
    const std::vector<int> down = nameSortOrder(list, true);
    EXPECT_EQ(namesInOrder(list, down), (QStringList{"ch 10", "Ch 2", "bbc", "BBC", "Arte"}));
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
    EXPECT_EQ(duplicateRows(list, DuplicateKey::Name), (std::vector<int>{1, 2, 4}));
}

INSTANTIATE_TEST_SUITE_P(Keys, DuplicateRows,
                         ::testing::Values(DuplicateCase{"name", DuplicateKey::Name, {1, 5}},
                                           DuplicateCase{"url", DuplicateKey::Url, {2, 5}},
                                           DuplicateCase{"both", DuplicateKey::Both, {1, 2, 5}}),
                         [](const ::testing::TestParamInfo<DuplicateCase>& info) {
                             return info.param.label;
                         });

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
    for (const Case& c :
         {Case{"ärzte", {0}}, Case{"kin", {1, 2}}, Case{"\u212AIN", {1, 2}}, Case{"arzte", {3}}})
        EXPECT_EQ(rowsContaining(list, QString::fromUtf8(c.text)), c.rows) << c.text;
}

} // namespace
