/*
 * Sums game records into one row of statistics per level, prints the rows as text or CSV, and
 * tests them against fixed limits. The constructor does all the summing: it groups the records in
 * an ordered map, so levels_ ends up in ascending level number, which the comparison of
 * neighbouring levels in Check relies on. Printing and checking only read levels_ and seed_. Check
 * returns its verdicts as plain data, and PrintVerdicts writes them out and folds them into one
 * pass or fail.
 */
#include "app/balance/BalanceTable.hpp"

#include "flow/LevelLoader.hpp"
#include "words/Utf8.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace zorbel {
namespace {

// snprintf bounds the text to 63 characters plus the terminator, so a huge value would be cut
// short rather than overrun the buffer.
std::string Fixed(double v, int decimals = 1) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
    return buffer;
}

// Takes a share from 0 to 1, not a percentage: 0.4567 becomes "45.7%".
std::string Percent(double share) { return Fixed(100 * share, 1) + "%"; }

// Widths in letters, not bytes: the ± of a standard error is two bytes.
std::string Pad(std::string s, std::size_t width, bool left = false) {
    const std::size_t letters = utf8::Length(s);
    // Text that already fills the column comes back whole, so a long name pushes its row out
    // instead of being cut. The test also keeps the unsigned subtraction below from wrapping
    // round.
    if (letters >= width) return s;
    return left ? s + std::string(width - letters, ' ') : std::string(width - letters, ' ') + s;
}

std::string LetterText(char32_t c) {
    std::string s;
    utf8::Append(s, c);
    return s;
}

// The player first, then the computer seats in their order.
std::vector<std::string> SeatOrder(const BalanceTable::Level& level) {
    std::vector<std::string> seats;
    if (level.fails.contains("you")) seats.push_back("you");
    static const char* stages[] = {"r16", "qf", "sf", "final"};
    for (const char* s : stages)
        if (level.fails.contains(s)) seats.push_back(s);
    // The remaining seats follow in the map's order, which compares text and not numbers, so
    // "ai10" comes before "ai2". The search skips seats placed above.
    for (const auto& [seat, letters] : level.fails)
        if (std::find(seats.begin(), seats.end(), seat) == seats.end()) seats.push_back(seat);
    return seats;
}

}  // namespace

double BalanceTable::Level::winRateError() const {
    if (games < 2) return 0;
    const double p = winRate();
    return std::sqrt(p * (1 - p) / games);
}

// Works on its own copy of the values, so the sort leaves the caller's vector in its old order. p
// must lie between 0 and 1, or the index runs off the data.
double BalanceTable::Quantile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // The rank usually falls between two sorted values: for 10, 20, 30, 40 and p = 0.9 it is 2.7,
    // so the result is 30 + 10 * 0.7 = 37.
    const double at = p * static_cast<double>(values.size() - 1);
    const std::size_t lo = static_cast<std::size_t>(std::floor(at));
    // At p = 1, or with a single value, lo is already the last index and lo + 1 would lie past the
    // end.
    const std::size_t hi = std::min(lo + 1, values.size() - 1);
    return values[lo] + (values[hi] - values[lo]) * (at - static_cast<double>(lo));
}

BalanceTable::BalanceTable(const std::vector<BalanceGame::Record>& records, const std::vector<std::string>& levelScenes) {
    // The groups hold pointers into `records`, so they are good only while the constructor runs;
    // what a level keeps is copied into its row.
    std::map<int, std::vector<const BalanceGame::Record*>> byLevel;
    for (const auto& r : records) byLevel[r.level].push_back(&r);
    // The emptiness test has to come first: all_of is true for an empty range, and front() needs
    // an element. Records of mixed seeds leave seed_ at 0.
    if (!records.empty() && std::all_of(records.begin(), records.end(),
                                        [&](const auto& r) { return r.seed == records.front().seed; }))
        seed_ = records.front().seed;
    for (const auto& [number, games] : byLevel) {
        Level l;
        l.level = number;
        // LevelIndex counts from 1, hence the subtraction before indexing. With no scene names the
        // heading stays blank and no index is worked out.
        if (!levelScenes.empty())
            l.scene = levelScenes[static_cast<std::size_t>(
                LevelLoader::LevelIndex(number, static_cast<int>(levelScenes.size())) - 1)];
        std::vector<double> seconds, rounds, coins, duels;
        double blanks = 0, slips = 0;
        for (const BalanceGame::Record* r : games) {
            ++l.games;
            // The flags add as 0 or 1. An unfinished game still counts in games and in the medians
            // below, so it also weighs on the win rate.
            l.unfinished += !r->finished;
            l.wins += r->won;
            seconds.push_back(r->seconds);
            rounds.push_back(r->rounds);
            coins.push_back(r->coins);
            duels.push_back(r->longestDuel);
            blanks += r->blanks;
            slips += r->slips;
            // Indexing creates a missing seat or letter at 0 before adding, so a seat appears in
            // fails only once it has blown up, and both reports leave out the others.
            for (const auto& f : r->fails) ++l.fails[f.seat][f.letter];
        }
        l.medianSeconds = Quantile(seconds, 0.5);
        l.p90Seconds = Quantile(seconds, 0.9);
        l.medianRounds = Quantile(rounds, 0.5);
        l.p90Rounds = Quantile(rounds, 0.9);
        l.medianCoins = Quantile(coins, 0.5);
        l.medianDuel = Quantile(duels, 0.5);
        l.p90Duel = Quantile(duels, 0.9);
        // Blanks and slips are means per game, unlike the medians above.
        l.blanksPerGame = l.games ? blanks / l.games : 0;
        l.slipsPerGame = l.games ? slips / l.games : 0;
        levels_.push_back(std::move(l));
    }
}

void BalanceTable::Print(std::ostream& out) const {
    // The column widths in the loop are matched to the spacing of this heading, so change them
    // together.
    out << "level  scene                     games   length s: median   p90   rounds: median  p90   won   (s.e.)  "
           "coins   longest duel s: median  p90\n";
    for (const Level& l : levels_) {
        out << Pad(std::to_string(l.level), 5) << "  " << Pad(l.scene, 25, true) << Pad(std::to_string(l.games), 6)
            << Pad(Fixed(l.medianSeconds), 20) << Pad(Fixed(l.p90Seconds), 7) << Pad(Fixed(l.medianRounds), 16)
            << Pad(Fixed(l.p90Rounds), 5) << Pad(Percent(l.winRate()), 8) << Pad("±" + Fixed(100 * l.winRateError()), 7)
            << Pad(Fixed(l.medianCoins, 0), 7)
            << Pad(Fixed(l.medianDuel), 24) << Pad(Fixed(l.p90Duel), 6);
        if (l.unfinished) out << "  (" << l.unfinished << " did not end)";
        out << "\n";
    }
    out << "\nBlow-ups per seat and letter (you = the player; ai<n> = the computer in seat n; r16, qf, sf, final = "
           "the tournament opponent of that round):\n";
    for (const Level& l : levels_) {
        out << "level " << l.level << " " << l.scene << "  (the player: " << Fixed(l.blanksPerGame, 2)
            << " turns without a word and " << Fixed(l.slipsPerGame, 2) << " slipped keys a game)\n";
        for (const std::string& seat : SeatOrder(l)) {
            // SeatOrder returns only keys of fails, so at() finds each seat.
            const auto& letters = l.fails.at(seat);
            int total = 0;
            std::vector<std::pair<int, char32_t>> sorted;
            for (const auto& [c, n] : letters) {
                total += n;
                // The count is stored negated so that the plain ascending sort puts the largest
                // first and breaks ties by letter: a 2, b 5, c 2 prints as b 5, a 2, c 2. The
                // printing loop turns the sign back.
                sorted.push_back({-n, c});
            }
            std::sort(sorted.begin(), sorted.end());
            out << "  " << Pad(seat, 6, true) << Pad(std::to_string(total), 5) << ":";
            for (const auto& [n, c] : sorted) out << " " << LetterText(c) << " " << -n;
            out << "\n";
        }
    }
}

// Writes two blocks with different columns, parted by a blank line, so a reader has to split them
// there. Rates are shares here, not percentages: 40% is written as 0.4000.
void BalanceTable::PrintCsv(std::ostream& out, const std::vector<BalanceTable>& tables) {
    out << "level,scene,games,unfinished,median_s,p90_s,median_rounds,p90_rounds,win_rate,median_coins,"
           "median_longest_duel_s,p90_longest_duel_s,blanks_per_game,slips_per_game,win_rate_se,seed\n";
    for (const BalanceTable& t : tables)
        for (const Level& l : t.levels_)
            out << l.level << "," << l.scene << "," << l.games << "," << l.unfinished << "," << Fixed(l.medianSeconds, 2)
                << "," << Fixed(l.p90Seconds, 2) << "," << Fixed(l.medianRounds, 1) << "," << Fixed(l.p90Rounds, 1)
                << "," << Fixed(l.winRate(), 4) << "," << Fixed(l.medianCoins, 1) << "," << Fixed(l.medianDuel, 2)
                << "," << Fixed(l.p90Duel, 2) << "," << Fixed(l.blanksPerGame, 3) << "," << Fixed(l.slipsPerGame, 3)
                << "," << Fixed(l.winRateError(), 4) << "," << t.seed_ << "\n";
    // A row exists only for a letter that blew up at that seat, so a missing row means zero.
    // Letters come in code point order here, not by count as in Print.
    out << "\nlevel,scene,seat,letter,blow_ups,seed\n";
    for (const BalanceTable& t : tables)
        for (const Level& l : t.levels_)
            for (const std::string& seat : SeatOrder(l))
                for (const auto& [c, n] : l.fails.at(seat))
                    out << l.level << "," << l.scene << "," << seat << "," << LetterText(c) << "," << n << ","
                        << t.seed_ << "\n";
}

std::vector<BalanceTable::Verdict> BalanceTable::Check() const {
    std::vector<Verdict> v;
    // Without this an empty table would give an empty list, which PrintVerdicts reports as all
    // met.
    if (levels_.empty()) return {{"at least one level played", false}};
    // The slack of 1e-9 keeps floating-point rounding from failing a rate that sits exactly on a
    // limit, such as 70 wins in 100 against 0.70.
    auto within = [](double rate, double lo, double hi) { return rate >= lo - 1e-9 && rate <= hi + 1e-9; };
    const Level* before = nullptr;
    for (const Level& l : levels_) {
        const std::string name = "level " + std::to_string(l.level) + " (" + l.scene + "): ";
        const std::string won = Percent(l.winRate()) + " (s.e. " + Fixed(100 * l.winRateError()) + ")";
        v.push_back({name + "every game ends", l.unfinished == 0});
        v.push_back({name + "median length " + Fixed(l.medianSeconds) + " s within " + Fixed(minMedianSeconds, 0) +
                         "-" + Fixed(maxMedianSeconds, 0) + " s",
                     l.medianSeconds >= minMedianSeconds && l.medianSeconds <= maxMedianSeconds});
        v.push_back({name + "90th percentile " + Fixed(l.p90Seconds) + " s at most " + Fixed(maxP90Seconds, 0) + " s",
                     l.p90Seconds <= maxP90Seconds});
        // Starts from the widest band and lets the level's number replace it: level 1 must be won
        // 70-90% of the time, levels 2 to 14 keep 20-95%, and level 15 onwards gets 30-45%.
        double lo = anyLevelMinWin, hi = anyLevelMaxWin;
        if (l.level == 1) lo = firstLevelMinWin, hi = firstLevelMaxWin;
        if (l.level >= plateauFrom) lo = plateauMinWin, hi = plateauMaxWin;
        v.push_back({name + "win rate " + won + " within " + Percent(lo) + "-" + Percent(hi),
                     within(l.winRate(), lo, hi)});
        v.push_back({name + "90th percentile of the longest duel " + Fixed(l.p90Duel) + " s at most " +
                         Fixed(maxP90Duel, 0) + " s",
                     l.p90Duel <= maxP90Duel});
        // Only direct neighbours are compared: with levels 1, 2 and 5 in the table, level 2 is
        // held against 1 and level 5 against nothing. After a level won 40% of the time the next
        // may reach 48%; a drop has no limit here.
        if (before && before->level == l.level - 1)
            v.push_back({name + "win rate " + won + " at most " + Fixed(100 * maxEasierThanBefore, 0) +
                             " points above level " + std::to_string(before->level) + "'s " +
                             Percent(before->winRate()),
                         l.winRate() <= before->winRate() + maxEasierThanBefore + 1e-9});
        // The pointer stays good because nothing changes levels_ during the loop.
        before = &l;
    }
    return v;
}

// Prints each verdict even after a miss, so one run shows all the targets that failed. An empty
// list returns true.
bool BalanceTable::PrintVerdicts(const std::vector<Verdict>& verdicts, std::ostream& out) {
    bool all = true;
    for (const Verdict& v : verdicts) {
        out << (v.met ? "  met     " : "  MISSED  ") << v.target << "\n";
        all = all && v.met;
    }
    return all;
}

}  // namespace zorbel
