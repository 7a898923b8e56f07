#include "RowArray.h"

#include <gtest/gtest.h>

namespace {

ServiceRecord recordOf(std::size_t i)
{
    return ServiceRecord{reinterpret_cast<const char*>(i + 1)};
}

// Each row keeps its record while the array grows from the heap to mapped pages and on,
// its pages moved rather than copied, and while it is cut, resized and swapped.
TEST(RowArray, RowsSurviveEveryGrowthAndCut)
{
    RowArray rows;
    constexpr std::size_t kRows = 3'000'000; // 24 MB: several growths of a mapped array
    for (std::size_t i = 0; i < kRows; ++i)
        rows.push_back(recordOf(i));
    ASSERT_EQ(rows.size(), kRows);
    for (std::size_t i = 0; i < kRows; i += 9973)
        ASSERT_EQ(rows[i].block, recordOf(i).block) << i;
    EXPECT_EQ(rows[kRows - 1].block, recordOf(kRows - 1).block);

    rows.truncate(10);
    rows.resize(5'000'000, recordOf(42));
    EXPECT_EQ(rows[9].block, recordOf(9).block);
    EXPECT_EQ(rows[10].block, recordOf(42).block);
    EXPECT_EQ(rows[4'999'999].block, recordOf(42).block);

    RowArray other(3);
    other[0] = other[1] = other[2] = recordOf(7);
    rows.swap(other);
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_EQ(other.size(), 5'000'000u);
    EXPECT_EQ(rows[2].block, recordOf(7).block);

    other.release();
    EXPECT_TRUE(other.empty());
    other.push_back(recordOf(1));
    EXPECT_EQ(other[0].block, recordOf(1).block);
}

} // namespace
