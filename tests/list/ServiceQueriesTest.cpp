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

} // namespace
