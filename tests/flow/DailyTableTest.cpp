// The day's table's calendar and record: which game counts, what a quit leaves,
// the streak of days in a row, and the line a player copies.
#include "flow/DailyTable.hpp"

#include "platform/store/MemoryStore.hpp"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

CalendarDay Day(const char* text) { return *CalendarDay::Parse(text); }

TEST(CalendarDayTest, ReadsOnlyDaysThatExist) {
    for (const char* good : {"2026-12-31", "2024-02-29", "2000-02-29", "0001-01-01", "9999-12-31"})
        EXPECT_TRUE(CalendarDay::Parse(good)) << good;
    for (const char* bad : {"2023-02-29", "1900-02-29", "2026-13-01", "2026-00-10", "2026-04-31", "2026-12-00",
                            "0000-01-01", "2026-1-01", "26-12-31", "2026/12/31", "2026-12-31x", "+026-12-31", "",
                            "2026-12-3 "})
        EXPECT_FALSE(CalendarDay::Parse(bad)) << bad;
    EXPECT_EQ(Day("2024-02-29").ToString(), "2024-02-29");
    EXPECT_EQ(Day("0001-01-01").ToString(), "0001-01-01");
}

TEST(CalendarDayTest, TheDayBeforeIsOneLessAcrossMonthsYearsAndLeapDays) {
    EXPECT_EQ(Day("1970-01-01").Serial(), 0);
    const std::pair<const char*, const char*> neighbours[] = {
        {"2026-12-31", "2027-01-01"}, {"2024-02-28", "2024-02-29"}, {"2024-02-29", "2024-03-01"},
        {"2023-02-28", "2023-03-01"}, {"1969-12-31", "1970-01-01"}, {"2000-02-29", "2000-03-01"}};
    for (const auto& [before, after] : neighbours) EXPECT_EQ(Day(after).Serial() - Day(before).Serial(), 1) << before;
    EXPECT_EQ(Day("2027-01-01").Serial() - Day("2026-01-01").Serial(), 365);
    EXPECT_EQ(Day("2025-01-01").Serial() - Day("2024-01-01").Serial(), 366);
}

TEST(DailyTableTest, EachDayHasASeedOfItsOwnThatNeverChanges) {
    EXPECT_EQ(DailyTable::SeedOf(Day("2026-12-31")), DailyTable::SeedOf(Day("2026-12-31")));
    EXPECT_NE(DailyTable::SeedOf(Day("2026-12-31")), DailyTable::SeedOf(Day("2027-01-01")));
    EXPECT_NE(DailyTable::SeedOf(Day("2026-12-31")), DailyTable::SeedOf(Day("2026-12-30")));
}

// The first game begun today is the record from its first moment; every later one is practice.
TEST(DailyTableTest, OnlyTheFirstGameBegunTodayCountsAndAQuitLeavesALoss) {
    MemoryStore store;
    DailyTable table;
    table.Set(Day("2026-12-31"), Day("2026-12-31"));
    ASSERT_TRUE(table.BeginGame(store));
    EXPECT_TRUE(table.counting());
    // Quit before any word: the store already holds the day, lost, with no turns.
    DailyTable::Record r = DailyTable::ReadRecord(store);
    ASSERT_TRUE(r.day);
    EXPECT_EQ(*r.day, Day("2026-12-31"));
    EXPECT_FALSE(r.won);
    EXPECT_EQ(r.turns, 0);
    EXPECT_EQ(r.streak, 1);
    table.WordPlayed(store, 4);
    table.WordPlayed(store, 6);
    r = DailyTable::ReadRecord(store);
    EXPECT_EQ(r.turns, 2);
    EXPECT_EQ(r.lengths, (std::vector<int>{4, 6}));
    EXPECT_FALSE(r.won) << "a game quit after two words is still a loss";

    // The same day again, in this run or the next: practice, and the record stands.
    DailyTable again;
    again.Set(Day("2026-12-31"), Day("2026-12-31"));
    EXPECT_FALSE(again.BeginGame(store));
    again.WordPlayed(store, 9);
    again.EndGame(store, true);
    r = DailyTable::ReadRecord(store);
    EXPECT_EQ(r.turns, 2);
    EXPECT_FALSE(r.won);
    EXPECT_FALSE(again.counted());
}

TEST(DailyTableTest, AWonGameIsStoredWon) {
    MemoryStore store;
    DailyTable table;
    table.Set(Day("2026-12-31"), Day("2026-12-31"));
    ASSERT_TRUE(table.BeginGame(store));
    table.WordPlayed(store, 5);
    table.EndGame(store, true);
    EXPECT_TRUE(DailyTable::ReadRecord(store).won);
    EXPECT_FALSE(table.counting());
    EXPECT_TRUE(table.counted());
    // The game is over: a word after it (the next game's, had it begun without BeginGame) is not its.
    table.WordPlayed(store, 7);
    EXPECT_EQ(DailyTable::ReadRecord(store).turns, 1);
}

TEST(DailyTableTest, TheStreakCountsDaysPlayedInARow) {
    struct Step {
        const char* today;
        const char* table;  // the day whose table is played
        bool counts;
        int streak;  // stored afterwards
    };
    const Step steps[] = {
        {"2026-12-30", "2026-12-30", true, 1},
        {"2026-12-31", "2026-12-31", true, 2},
        {"2027-01-01", "2027-01-01", true, 3},
        {"2027-01-01", "2027-01-01", false, 3},  // practice the same day
        {"2027-01-02", "2026-12-25", false, 3},  // another day's table is practice
        {"2027-01-04", "2027-01-04", true, 1},   // a day missed starts again
        {"2027-01-03", "2027-01-03", false, 1},  // a clock put back cannot record the past
        {"2027-01-05", "2027-01-05", true, 2},
    };
    MemoryStore store;
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.today) + " playing " + s.table);
        DailyTable table;
        table.Set(Day(s.table), Day(s.today));
        EXPECT_EQ(table.BeginGame(store), s.counts);
        table.EndGame(store, false);
        EXPECT_EQ(DailyTable::ReadRecord(store).streak, s.streak);
    }
}

TEST(DailyTableTest, TheLineToCopyTellsTheDayTheTurnsAndTheLengthsOnly) {
    DailyTable::Record r;
    EXPECT_EQ(DailyTable::ShareLine(r), "") << "no day played, nothing to copy";
    r.day = Day("2026-12-31");
    r.won = true;
    r.turns = 3;
    r.lengths = {4, 3, 5};
    r.streak = 2;
    EXPECT_EQ(DailyTable::ShareLine(r, "#"), "Zorbel 2026-12-31: 3 turns, won #### ### #####, streak 2");
    r = {.day = Day("2026-12-31"), .won = false, .turns = 1, .lengths = {2}, .streak = 1};
    EXPECT_EQ(DailyTable::ShareLine(r), "Zorbel 2026-12-31: 1 turn, out \u25A0\u25A0, streak 1");
    r.turns = 0;
    r.lengths.clear();
    EXPECT_EQ(DailyTable::ShareLine(r, "#"), "Zorbel 2026-12-31: 0 turns, out, streak 1");
}

// A store written by hand or by another version is read for what it can be, never trusted blindly.
TEST(DailyTableTest, AStoredRecordThatIsNotOursReadsAsWhatItCanBe) {
    MemoryStore store;
    store.SetString(DailyTable::dayPPKey, "yesterday");
    EXPECT_FALSE(DailyTable::ReadRecord(store).day);
    store.SetString(DailyTable::dayPPKey, "2026-12-31");
    store.SetString(DailyTable::wordsPPKey, "4,x,,-3,5,1000");
    store.SetInt(DailyTable::streakPPKey, -4);
    const DailyTable::Record r = DailyTable::ReadRecord(store);
    EXPECT_EQ(r.lengths, (std::vector<int>{4, 5}));
    EXPECT_EQ(r.streak, 1);
}

}  // namespace
}  // namespace zorbel
