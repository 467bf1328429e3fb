// The balance check's targets by level number, on tables made from records
// of made-up games: level 1 won most often, a plateau from level 15 on, no
// level much easier than the one before, and the standard error beside
// every rate.
#include "app/balance/BalancePlot.hpp"
#include "app/balance/BalanceTable.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace zorbel {
namespace {

using ::testing::HasSubstr;

// `games` games of each level, won `wins[level]` times, each lasting 100 s.
std::vector<BalanceGame::Record> Games(const std::map<int, int>& wins, int games = 100, std::uint64_t seed = 1) {
    std::vector<BalanceGame::Record> records;
    for (const auto& [level, won] : wins)
        for (int g = 0; g < games; ++g) {
            BalanceGame::Record r;
            r.level = level;
            r.game = g;
            r.seed = seed;
            r.finished = true;
            r.won = g < won;
            r.seconds = 100;
            records.push_back(r);
        }
    return records;
}

std::vector<std::string> Missed(const BalanceTable& table) {
    std::vector<std::string> missed;
    for (const auto& v : table.Check())
        if (!v.met) missed.push_back(v.target);
    return missed;
}

TEST(BalanceTableTest, WinRatesAreHeldToTheTargetsOfTheirLevelNumber) {
    const std::vector<std::string> scenes(30, "scene");
    struct Case {
        std::map<int, int> wins;
        std::vector<std::string> missed;
    };
    const Case cases[] = {
        // A curve that meets every target: 80% down to the plateau, never 8 points easier.
        {{{1, 80}, {2, 75}, {3, 83}, {14, 46}, {15, 40}, {16, 45}, {30, 30}}, {}},
        {{{1, 91}}, {"level 1 (scene): win rate 91.0% (s.e. 2.9) within 70.0%-90.0%"}},
        {{{1, 69}}, {"level 1 (scene): win rate 69.0% (s.e. 4.6) within 70.0%-90.0%"}},
        // Level 14 may be easier than the plateau; level 15 may not.
        {{{14, 50}, {15, 46}},
         {"level 15 (scene): win rate 46.0% (s.e. 5.0) within 30.0%-45.0%"}},
        {{{29, 31}, {30, 29}}, {"level 30 (scene): win rate 29.0% (s.e. 4.5) within 30.0%-45.0%"}},
        // Nine points easier than the level before.
        {{{4, 50}, {5, 59}},
         {"level 5 (scene): win rate 59.0% (s.e. 4.9) at most 8 points above level 4's 50.0%"}},
        {{{6, 96}}, {"level 6 (scene): win rate 96.0% (s.e. 2.0) within 20.0%-95.0%"}},
        // Levels not played one after the other are not compared.
        {{{4, 40}, {6, 60}}, {}},
    };
    for (const Case& c : cases) {
        const BalanceTable table(Games(c.wins), scenes);
        EXPECT_EQ(Missed(table), c.missed) << c.wins.begin()->first;
    }
}

TEST(BalanceTableTest, TheTableAndTheCsvCarryTheStandardErrorAndTheSeed) {
    const BalanceTable table(Games({{1, 80}, {31, 40}}, 100, 7), {"first", "second"});
    EXPECT_EQ(table.seed(), 7u);
    ASSERT_EQ(table.levels().size(), 2u);
    EXPECT_NEAR(table.levels()[0].winRateError(), 0.04, 1e-9);  // sqrt(0.8 x 0.2 / 100)
    // Level 31 of two scenes plays the second scene again (the last ten, here both, come round).
    EXPECT_EQ(table.levels()[1].scene, "first");
    std::ostringstream text, csv;
    table.Print(text);
    EXPECT_THAT(text.str(), HasSubstr("80.0%   ±4.0"));
    BalanceTable::PrintCsv(csv, {table});
    EXPECT_THAT(csv.str(), HasSubstr(",win_rate_se,seed\n"));
    EXPECT_THAT(csv.str(), HasSubstr(",0.8000,"));
    EXPECT_THAT(csv.str(), HasSubstr(",0.0400,7\n"));
}

TEST(BalanceTableTest, ThePlotDrawsAPointPerLevelAndTheTargetBands) {
    const std::vector<std::string> scenes(20, "s");
    const BalanceTable one(Games({{1, 80}, {2, 70}, {15, 40}}, 100, 1), scenes);
    const BalanceTable two(Games({{1, 84}, {2, 66}, {15, 36}}, 100, 2), scenes);
    std::ostringstream svg;
    BalancePlot::Write(svg, {one, two}, "typical & <test>");
    const std::string s = svg.str();
    EXPECT_TRUE(s.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\""));
    EXPECT_TRUE(s.ends_with("</svg>\n"));
    EXPECT_THAT(s, HasSubstr("typical &amp; &lt;test&gt;"));
    // A mean point per level; a thin line per seed and a bold one for the mean.
    const auto count = [&s](const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("<circle "), 3u);
    EXPECT_EQ(count("stroke-opacity=\"0.35\""), 2u);
    // The bands of level 1, the plateau and the median length.
    EXPECT_EQ(count("fill-opacity=\"0.18\""), 3u);
}

}  // namespace
}  // namespace zorbel
