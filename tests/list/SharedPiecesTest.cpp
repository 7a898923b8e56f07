/*
 * Exercises one process-wide table that hands out an index for a piece of text and gives the text
 * back for an index. Four threads first fill it together, each recording the indexes it was given,
 * and the results are compared once the threads have ended. The second test then adds pieces until
 * the table refuses, so it must come last: nothing new fits afterwards.
 */
#include "SharedPieces.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

// Built with ThreadSanitizer: readers of several threads add and look up pieces at once.

namespace {

std::string piece(int i)
{
    return "group-title=\"Group " + std::to_string(i) + "\"";
}

// Runs first: the table is the process's and the next test fills it.
TEST(SharedPieces, EveryThreadGetsTheSameIndexForAPieceAndThePieceBack)
{
    constexpr int kThreads = 4;
    constexpr int kCommon = 300;
    constexpr int kOwn = 200;
    std::vector<std::vector<int>> common(kThreads, std::vector<int>(kCommon));
    std::vector<std::vector<int>> own(kThreads, std::vector<int>(kOwn));
    {
        // The block ends before the results are read: destroying the jthreads joins them, so no
        // thread still writes to the vectors.
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                // Each thread meets the common pieces in another order, many times over.
                for (int round = 0; round < 20; ++round)
                    for (int i = 0; i < kCommon; ++i) {
                        // A stride of 3 (t = 1) reaches only 100 of the 300 pieces in a round,
                        // since 3 divides 300; adding round shifts the start, so three rounds
                        // cover them all.
                        const int at = (i * (2 * t + 1) + round) % kCommon;
                        common[size_t(t)][size_t(at)] = SharedPieces::indexOf(piece(at));
                    }
                for (int i = 0; i < kOwn; ++i)
                    own[size_t(t)][size_t(i)] = SharedPieces::indexOf(piece(1000 * (t + 1) + i));
            });
    }
    std::vector<bool> taken(SharedPieces::kCapacity);
    for (int i = 0; i < kCommon; ++i) {
        const int index = common[0][size_t(i)];
        ASSERT_GE(index, 0);
        EXPECT_EQ(SharedPieces::at(index), piece(i));
        for (int t = 1; t < kThreads; ++t)
            EXPECT_EQ(common[size_t(t)][size_t(i)], index);
        taken[size_t(index)] = true;
    }
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kOwn; ++i) {
            const int index = own[size_t(t)][size_t(i)];
            // Stops the test on -1, which must not become a subscript of taken.
            ASSERT_GE(index, 0);
            EXPECT_FALSE(taken[size_t(index)]) << "two pieces share index " << index;
            taken[size_t(index)] = true;
            EXPECT_EQ(SharedPieces::at(index), piece(1000 * (t + 1) + i));
        }
}

TEST(SharedPieces, AFullTableTakesNoMoreAndKeepsWhatItHolds)
{
    EXPECT_EQ(SharedPieces::indexOf(std::string(SharedPieces::kLongestPiece + 1, 'x')), -1);
    const std::string longest(SharedPieces::kLongestPiece, 'y');
    const int first = SharedPieces::indexOf(longest);
    ASSERT_GE(first, 0);
    int added = 0;
    while (SharedPieces::indexOf("filler " + std::to_string(added)) >= 0)
        ++added;
    // Only a lower bound, because the first test may already have put 1100 pieces into the table.
    EXPECT_GT(added, SharedPieces::kCapacity / 2);
    EXPECT_EQ(SharedPieces::indexOf("one more"), -1);
    EXPECT_EQ(SharedPieces::indexOf(longest), first);
    EXPECT_EQ(SharedPieces::at(first), longest);
}

} // namespace
