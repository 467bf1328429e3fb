#pragma once
// Today's table: one table game a calendar day, dealt the same for every
// player on that day. The deal is seeded by the day alone, never by --seed or
// anything of the machine's, so two players comparing their lines played the
// same seats, names and letters.
//
// The first game begun on the player's today counts for the record, and it
// counts from the moment it begins: it is stored as lost with no turns at
// once, then brought up to date after each word the player plays, so that
// quitting it leaves a loss. Later games that day, and any other day's table,
// are practice and store nothing. The record keeps the last day played with
// its result and the streak of days played in a row.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

class KeyValueStore;

/// A day of the calendar, year, month and day as a person writes them.
struct CalendarDay {
    int year = 1970;
    int month = 1;
    int day = 1;

    /// "YYYY-MM-DD" with a day that exists (2024-02-29 does, 2023-02-29 does not), years 1 to 9999.
    static std::optional<CalendarDay> Parse(std::string_view text);
    /// The same form: "2026-12-31".
    std::string ToString() const;
    /// Days since 1970-01-01; the day before is one less, across months, years and leap days.
    std::int64_t Serial() const;
    bool operator==(const CalendarDay&) const = default;
};

/// Put in the world, before the main scene is built, by a front end that can turn its run into
/// today's table: the start screen then offers TODAY'S TABLE, whose tap sets `asked`, and the
/// front end starts the day's table in place of the run between two frames.
struct DailyTableOffer {
    bool asked = false;
};

/// Owned by the world of a daily run (World::services().Own), found there by the pieces that
/// deal the table and keep its record; no other run has one.
class DailyTable {
public:
    static constexpr const char* dayPPKey = "dailyDay";
    static constexpr const char* wonPPKey = "dailyWon";
    static constexpr const char* turnsPPKey = "dailyTurns";
    static constexpr const char* wordsPPKey = "dailyWords";
    static constexpr const char* streakPPKey = "dailyStreak";

    /// What the store holds of the last day played for the record.
    struct Record {
        std::optional<CalendarDay> day;
        bool won = false;
        int turns = 0;
        /// The lengths of the player's words, in the order played.
        std::vector<int> lengths;
        int streak = 0;
    };

    /// The table of `day`, played on the player's `today`.
    void Set(CalendarDay day, CalendarDay today) {
        day_ = day;
        today_ = today;
    }

    CalendarDay day() const { return day_; }
    CalendarDay today() const { return today_; }
    bool isToday() const { return day_ == today_; }
    /// The seed of the day's deal: the same on every machine for the same day, unlike any other.
    std::uint64_t seed() const { return SeedOf(day_); }
    static std::uint64_t SeedOf(CalendarDay day);

    /// A game at the table begins: the first one of today's table that the store has not seen
    /// counts, and is stored at once as a loss with no turns, the streak moved on. Writes and
    /// flushes the store; true when this game counts.
    bool BeginGame(KeyValueStore& store);
    /// The player's word of `length` letters was taken in the game that counts: stored and flushed.
    void WordPlayed(KeyValueStore& store, int length);
    /// The game that counts ended, won or lost: stored and flushed. Nothing for practice.
    void EndGame(KeyValueStore& store, bool won);
    /// True from the begin of the game that counts until its end.
    bool counting() const { return counting_; }
    /// The game begun last counted for the record (false before any game and for practice).
    bool counted() const { return counted_; }

    static Record ReadRecord(const KeyValueStore& store);
    /// The line a player copies to show how the day went, without a word in it:
    /// "Zorbel 2026-12-31: 3 turns, won ■■■■ ■■■ ■■■■■, streak 2"; `block` stands for a letter
    /// (a terminal without UTF-8 gets "#").
    static std::string ShareLine(const Record& record, std::string_view block = "\u25A0");

private:
    void Write(KeyValueStore& store) const;

    CalendarDay day_;
    CalendarDay today_;
    bool counting_ = false;
    bool counted_ = false;
    Record record_;
};

}  // namespace zorbel
