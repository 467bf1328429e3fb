#include "game/ListShuffle.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace zorbel {
namespace {

TEST(ListShuffleTest, ReachesEveryOrderEvenly) {
    // A shuffle that never leaves the last entry in place, or that draws from one
    // entry too few, shows up as a missing or lopsided order.
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> list{0, 1, 2};
        Shuffle(list);
        seen[list] += 1;
    }
    EXPECT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 150);
}

TEST(ListShuffleTest, KeepsEveryEntryAndTakesAnyList) {
    std::string letters = "abcdefghij";
    Shuffle(letters);
    std::string sorted = letters;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, "abcdefghij");
    std::vector<int> empty;
    Shuffle(empty);
    std::vector<int> one{7};
    Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
}

TEST(ListShuffleTest, AReseededRunShufflesTheSameWay) {
    auto run = [] {
        Random::InitState(1234);
        ListShuffle::Reset();
        std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8}, b{1, 2, 3, 4, 5, 6, 7, 8};
        Shuffle(a);
        Shuffle(b);  // the second call goes on with the same generator
        return std::make_pair(a, b);
    };
    const auto first = run();
    const auto second = run();
    EXPECT_EQ(first, second);
    EXPECT_NE(first.first, first.second);
}

}  // namespace
}  // namespace zorbel
