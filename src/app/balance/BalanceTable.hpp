#pragma once
#include "app/balance/BalanceGame.hpp"

#include <iosfwd>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zorbel {

/// The balance games of a run summed up level by level: the median and
/// 90th-percentile length and rounds, the player's win rate, the coins, the
/// longest duel, and the blow-ups of every seat by letter. It prints as a
/// table for people or as CSV for a spreadsheet, and checks the targets the
/// shipped levels are tuned to.
class BalanceTable {
public:
    struct Level {
        int level = 0;
        std::string scene;
        int games = 0;
        int unfinished = 0;
        double wins = 0;
        double medianSeconds = 0, p90Seconds = 0;
        double medianRounds = 0, p90Rounds = 0;
        double medianCoins = 0;
        double medianDuel = 0, p90Duel = 0;
        /// Player's turns with no word, and slipped keys, per game.
        double blanksPerGame = 0, slipsPerGame = 0;
        /// Seat -> letter -> blow-ups; "you" is the player.
        std::map<std::string, std::map<char32_t, int>> fails;

        double winRate() const { return games ? wins / games : 0; }
        /// The standard error of the win rate: how far it would move, typically, on another seed.
        double winRateError() const;
    };

    /// One target and whether the table meets it.
    struct Verdict {
        std::string target;
        bool met;
    };

    /// `scenes[i]` names the scene of level i + 1's build entry, for the headings.
    BalanceTable(const std::vector<BalanceGame::Record>& records, const std::vector<std::string>& levelScenes);

    const std::vector<Level>& levels() const { return levels_; }

    void Print(std::ostream& out) const;
    /// The tables of a run as CSV, every row ending in its seed: a line per level and seed, then
    /// a line per level, seat and letter of the blow-ups.
    static void PrintCsv(std::ostream& out, const std::vector<BalanceTable>& tables);
    /// The run's seed; 0 when the records came from several or none.
    std::uint64_t seed() const { return seed_; }

    /// The targets for a typical player, level by level and from each level to the next.
    std::vector<Verdict> Check() const;
    /// Prints the verdicts; true when all are met.
    static bool PrintVerdicts(const std::vector<Verdict>& verdicts, std::ostream& out);

    /// The p-th quantile (0 to 1) of the values, by linear interpolation; 0 for none.
    static double Quantile(std::vector<double> values, double p);

    /// Limits the checks hold the levels to, by the level's number: level 1 is won most
    /// often, and from plateauFrom on every level is won about as often as the next.
    static constexpr double minMedianSeconds = 60, maxMedianSeconds = 180, maxP90Seconds = 300;
    static constexpr double firstLevelMinWin = 0.70, firstLevelMaxWin = 0.90;
    static constexpr int plateauFrom = 15;
    static constexpr double plateauMinWin = 0.30, plateauMaxWin = 0.45;
    static constexpr double anyLevelMinWin = 0.20, anyLevelMaxWin = 0.95;
    static constexpr double maxEasierThanBefore = 0.08;
    static constexpr double maxP90Duel = 120;

private:
    std::vector<Level> levels_;
    std::uint64_t seed_ = 0;
};

}  // namespace zorbel
