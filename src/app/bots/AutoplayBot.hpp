#pragma once
#include "app/bots/SeatTaps.hpp"
#include "platform/random/Random.hpp"

#include <cstdint>
#include <string>

namespace zorbel {

class GameSession;
class Zorbel;

/// Types for the player's seat the way a player would: it taps the
/// on-screen keyboard's keys, one letter at a time, with a pause to think
/// first. Mostly it plays a real word of the rule's letter from the word
/// list; now and then it tries a word that does not start with the letter
/// (which the game refuses, after which it deletes it and tries again), and
/// now and then it freezes and lets the timer run out, so that levels are
/// won and lost. Its choices come from its own generator, seeded by the
/// run's seed, so a seeded run plays the same game.
class AutoplayBot {
public:
    /// Chance, per turn, of letting the timer run out.
    static constexpr double freezeChance = 0.05;
    /// Chance, per turn, of trying a word of another letter first.
    static constexpr double wrongLetterChance = 0.1;

    explicit AutoplayBot(std::uint64_t seed) : rng_(seed) {}

    /// Looks at the game and taps what is due; call before each frame.
    void Update(GameSession& session);

    /// Turns played, words entered and turns let go, for the run's summary.
    int turns() const { return turns_; }
    int freezes() const { return freezes_; }
    int wrongWords() const { return wrongWords_; }

private:
    void PlanTurn(GameSession& session, Zorbel& controller);
    std::string ChooseWord(GameSession& session, Zorbel& controller, char32_t letter, bool otherLetter);
    void Queue(const std::string& keys, double gapMin, double gapMax);
    double Between(double a, double b) { return a + (b - a) * rng_.NextDouble(); }

    Rng rng_;
    SeatTaps seat_;
    // The game time the plan of the turn has reached: each planned tap moves it on.
    double planned_ = 0;
    int turns_ = 0;
    int freezes_ = 0;
    int wrongWords_ = 0;
};

}  // namespace zorbel
