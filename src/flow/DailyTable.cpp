/*
 * Gives each calendar day its game seed and keeps the stored record of the day's counted game.
 * BeginGame must come first: it decides whether the game counts. WordPlayed and EndGame then add
 * to the record only while it does, and each change is stored at once. ReadRecord builds a record
 * back from the store, and ShareLine puts one into words.
 */
#include "flow/DailyTable.hpp"

#include "platform/store/KeyValueStore.hpp"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace zorbel {
namespace {

bool Leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysIn(int y, int m) {
    // The month must be 1 to 12, or the index leaves the table; Parse checks it before calling.
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && Leap(y) ? 29 : days[m - 1];
}

bool Digits(std::string_view text, int& value) {
    // Refuses a sign, which from_chars would take as part of "-5". Digits too large for an int
    // fail in the next line.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
    return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
}

// SplitMix64's finaliser: neighbouring days get seeds that share nothing.
std::uint64_t Mix(std::uint64_t z) {
    // Unsigned arithmetic wraps, and the mix relies on it. Each step can be undone, so two
    // different inputs never share a seed; changing a constant would change every day's seed.
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::string Lengths(const std::vector<int>& lengths) {
    std::string text;
    for (int n : lengths) {
        if (!text.empty()) text += ',';
        text += std::to_string(n);
    }
    return text;
}

std::vector<int> ParseLengths(const std::string& text) {
    std::vector<int> lengths;
    std::size_t at = 0;
    // "5,,x,120,7" gives 5 and 7: the empty piece, the letter and the number over 99 are passed
    // over.
    while (at < text.size()) {
        // With no comma left, find gives npos, the largest value, and min turns that into the end
        // of the text.
        const std::size_t comma = std::min(text.find(',', at), text.size());
        int n = 0;
        // A length is a word's letters; anything else in the stored text is not ours and is left out.
        if (Digits(std::string_view(text).substr(at, comma - at), n) && n > 0 && n < 100) lengths.push_back(n);
        at = comma + 1;
    }
    return lengths;
}

}  // namespace

std::optional<CalendarDay> CalendarDay::Parse(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    CalendarDay d;
    if (!Digits(text.substr(0, 4), d.year) || !Digits(text.substr(5, 2), d.month) || !Digits(text.substr(8, 2), d.day))
        return std::nullopt;
    // The order matters, as DaysIn may only see a valid month. Day 29 of month 2 passes in 2024
    // but not in 2023.
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > DaysIn(d.year, d.month)) return std::nullopt;
    return d;
}

std::string CalendarDay::ToString() const { return fmt::format("{:04}-{:02}-{:02}", year, month, day); }

std::int64_t CalendarDay::Serial() const {
    // Days from the civil date, counted in 400-year eras that start on 1 March.
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    // Division rounds toward zero, so a negative year is first moved down by 399 to land in the
    // era below.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Months count from March as 0, which puts the leap day last in the year. April is 1, and (153
    // + 2) / 5 gives the 31 days before it.
    const std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days; taking off 719468 makes 1 January 1970 day 0.
    return era * 146097 + doe - 719468;
}

std::uint64_t DailyTable::SeedOf(CalendarDay day) {
    // Year 2024, month 3, day 9 gives 20240309 before mixing, so each valid day has a number of
    // its own.
    return Mix(static_cast<std::uint64_t>(day.year) * 10000 + static_cast<std::uint64_t>(day.month) * 100 +
               static_cast<std::uint64_t>(day.day));
}

DailyTable::Record DailyTable::ReadRecord(const KeyValueStore& store) {
    Record r;
    r.day = CalendarDay::Parse(store.GetString(dayPPKey, ""));
    // Without a readable day the other keys are not looked at.
    if (!r.day) return r;
    r.won = store.GetInt(wonPPKey, 0) != 0;
    r.turns = std::max(0, store.GetInt(turnsPPKey, 0));
    r.lengths = ParseLengths(store.GetString(wordsPPKey, ""));
    // A recorded day counts itself, so its streak is at least 1.
    r.streak = std::max(1, store.GetInt(streakPPKey, 1));
    return r;
}

void DailyTable::Write(KeyValueStore& store) const {
    store.SetString(dayPPKey, record_.day ? record_.day->ToString() : "");
    store.SetInt(wonPPKey, record_.won ? 1 : 0);
    store.SetInt(turnsPPKey, record_.turns);
    store.SetString(wordsPPKey, Lengths(record_.lengths));
    store.SetInt(streakPPKey, record_.streak);
    store.Save();
}

bool DailyTable::BeginGame(KeyValueStore& store) {
    // Cleared before the early returns, so a practice game after a counted one leaves the record
    // alone.
    counting_ = counted_ = false;
    if (!isToday()) return false;
    const Record last = ReadRecord(store);
    // Today already begun, or a later day than today (the clock was put back): practice.
    if (last.day && last.day->Serial() >= today_.Serial()) return false;
    record_ = Record{};
    record_.day = today_;
    // Serial numbers make the step over a month's or year's end a plain difference of 1. A streak
    // of 4 begun yesterday becomes 5; after a missed day it is 1 again.
    record_.streak = last.day && last.day->Serial() == today_.Serial() - 1 ? last.streak + 1 : 1;
    counting_ = counted_ = true;
    // Stored at the start, so a game left halfway has used up the day. The streak thus counts days
    // begun, not days won.
    Write(store);
    return true;
}

void DailyTable::WordPlayed(KeyValueStore& store, int length) {
    if (!counting_) return;
    record_.turns += 1;
    record_.lengths.push_back(length);
    Write(store);
}

void DailyTable::EndGame(KeyValueStore& store, bool won) {
    if (!counting_) return;
    // Words played after the end are no longer added; counted_ stays set.
    counting_ = false;
    record_.won = won;
    Write(store);
}

std::string DailyTable::ShareLine(const Record& record, std::string_view block) {
    if (!record.day) return "";
    std::string blocks;
    for (int n : record.lengths) {
        if (!blocks.empty()) blocks += ' ';
        // Lengths 3 and 2 with the block "#" give "### ##".
        for (int i = 0; i < n; ++i) blocks += block;
    }
    std::string line = fmt::format("Zorbel {}: {} {}, {}", record.day->ToString(), record.turns,
                                   record.turns == 1 ? "turn" : "turns", record.won ? "won" : "out");
    if (!blocks.empty()) line += " " + blocks;
    return line + fmt::format(", streak {}", record.streak);
}

}  // namespace zorbel
