#pragma once
#include "app/bots/PlayerModel.hpp"
#include "platform/scene/SceneManager.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace zorbel {

class PlayerVocabulary;

/// One level played to its end by a player model, in a world of its own
/// with its stored values in memory, and what a designer wants to know of
/// it: how long it lasted in game seconds, the rounds, whether the player
/// won, the player's coins, who was blown up on which letter, and the
/// longest stretch with only two seats left (a duel).
class BalanceGame {
public:
    /// Game seconds after which a level counts as one that does not end.
    static constexpr double giveUpAfter = 30 * 60;

    struct Fail {
        /// "you", "ai<seat>" at a table, or the tournament stage of the opponent ("r16", "qf", "sf", "final").
        std::string seat;
        char32_t letter;
    };

    struct Record {
        int level = 0;
        int game = 0;
        std::uint64_t seed = 0;
        bool finished = false;
        bool won = false;
        double seconds = 0;
        int rounds = 0;
        int coins = 0;
        double longestDuel = 0;
        int turns = 0;
        int blanks = 0;
        int slips = 0;
        std::vector<Fail> fails;

        /// One line of text with no line break, and back; Parse throws std::invalid_argument on a bad line.
        std::string Serialize() const;
        static Record Parse(const std::string& line);
    };

    /// The seeds of game `game` of level `level` in a run seeded with `seed`: the same three always give the same game.
    static std::uint64_t GameSeed(std::uint64_t seed, int level, int game);

    /// Plays level `level` (numbered as the loader numbers them) with the build list's scenes.
    static Record Play(const std::vector<SceneBuild>& buildList, const PlayerVocabulary& words, PlayerModel::Pace pace,
                       std::uint64_t seed, int level, int game);
};

}  // namespace zorbel
