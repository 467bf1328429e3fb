#pragma once
#include "platform/random/Random.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

class PlayerVocabulary;

/// A person at the keys, reduced to the timings and slips that decide a
/// turn: the time to the first letter (skewed, with a long tail, and longer
/// on a letter that starts few words), a pause before every further letter,
/// a word drawn from the words they have at hand, now and then a slipped
/// key that they notice a letter or two later and delete back over, and on
/// a hard letter now and then no word at all before the bomb goes off.
/// Three paces (slow, typical, fast) set the numbers. Every draw comes from
/// the model's own generator, so a seeded model plays the same turns and
/// never shifts the game's own random sequence.
class PlayerModel {
public:
    enum class Pace { Slow, Typical, Fast };

    struct Settings {
        /// Seconds from the bomb's arrival to the first letter, on the easiest letter: the median,
        /// and the spread as the standard deviation of its logarithm.
        double thinkMedian;
        double thinkSpread;
        /// The first letter comes (1 + this x hardness) times later on a hard letter.
        double hardLetterSlowdown;
        /// Seconds between two letters: the median and the spread of its logarithm.
        double keyMedian;
        double keySpread;
        /// Chance of a slipped key at each letter after the first.
        double typoChance;
        /// Chance of knowing no word in time, on a letter of hardness 1; it falls with hardness squared.
        double blankChance;
        /// A word that comes to mind but was played already costs this share of the think time again.
        double recallShare;
    };

    /// One key of a turn, at seconds after the bomb reached the seat.
    struct Keystroke {
        enum class Kind { Letter, Delete, Enter };
        double at;
        Kind kind;
        /// The letter, as UTF-8; empty for Delete and Enter.
        std::string letter;
    };

    /// One planned turn: the keys, or none at all when the player knows no word.
    struct Turn {
        std::vector<Keystroke> keys;
        std::string word;
        bool blank = false;
        int slips = 0;
    };

    static Settings For(Pace pace);
    static std::optional<Pace> Parse(std::string_view name);
    static std::string_view Name(Pace pace);

    PlayerModel(Pace pace, std::uint64_t seed) : PlayerModel(For(pace), seed) {}
    PlayerModel(const Settings& settings, std::uint64_t seed) : settings_(settings), rng_(seed) {}

    /// Seconds to the first letter on a letter of this hardness (0 to 1).
    double ThinkTime(double hardness);
    /// Seconds before one further letter.
    double KeyPause();
    /// The keys of one turn on the letter; `played` says which words the game already had.
    Turn PlanTurn(char32_t letter, const PlayerVocabulary& words, const std::function<bool(const std::string&)>& played);

    const Settings& settings() const { return settings_; }

private:
    double LogNormal(double median, double spread);
    std::string Slip(char32_t letter);

    Settings settings_;
    Rng rng_;
};

}  // namespace zorbel
