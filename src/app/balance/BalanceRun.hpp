#pragma once
#include "app/balance/BalanceGame.hpp"

#include <filesystem>
#include <functional>
#include <vector>

namespace zorbel {

class GameLayout;
class PlayerVocabulary;

/// Plays many balance games side by side, one worker process per core. A
/// game's result depends only on the run's seed, its level and its number,
/// never on which worker played it or when, so a run repeats exactly with
/// any number of workers. The workers share nothing but the scene files and
/// the word files, which sit in a scratch folder of the run's own; the
/// player's data folder is never opened.
class BalanceRun {
public:
    struct Plan {
        std::vector<int> levels;
        int games = 100;
        PlayerModel::Pace pace = PlayerModel::Pace::Typical;
        /// Every level is played `games` times on each seed.
        std::vector<std::uint64_t> seeds{1};
        int jobs = 1;
    };

    /// Called in the parent after each finished game with the number done and the number planned.
    using Progress = std::function<void(int done, int total)>;

    /// Plays every game of the plan; the records come back ordered by seed (in the plan's
    /// order), then level, then game.
    /// Throws std::runtime_error when a worker could not be started or did not finish.
    static std::vector<BalanceGame::Record> Play(const GameLayout& layout, const PlayerVocabulary& words,
                                                 const Plan& plan, const Progress& progress = {});
};

}  // namespace zorbel
