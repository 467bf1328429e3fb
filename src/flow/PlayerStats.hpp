#pragma once
// The player's figures over every game played, kept in the store: how many
// words the player has had accepted, the longest of them, the fastest (from
// the turn's clock starting to the word taken) and how many turns were lost
// on each letter. Each record is written at once and flushed with the store's
// next flush (the level's end flushes it).
#include "platform/store/KeyValueStore.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorbel {

class PlayerStats {
public:
    static constexpr const char* wordsPlayedKey = "statsWordsPlayed";
    static constexpr const char* longestWordKey = "statsLongestWord";
    static constexpr const char* fastestWordKey = "statsFastestWord";
    static constexpr const char* fastestMillisKey = "statsFastestMillis";
    /// The lost turns by letter, as "q=3,z=1".
    static constexpr const char* lostLettersKey = "statsLostLetters";

    struct Lifetime {
        int wordsPlayed = 0;
        std::string longestWord;
        std::string fastestWord;
        /// Seconds to the fastest word; absent before the first.
        std::optional<double> fastestSeconds;
        /// Turns lost on each letter, the letters lost on most first (alphabetical on a tie).
        std::vector<std::pair<char32_t, int>> lostByLetter;
    };

    /// One more of the player's words taken, `seconds` after the turn's clock began.
    static void RecordWord(KeyValueStore& store, std::string_view word, double seconds);
    /// One more turn lost on `letter`.
    static void RecordLostTurn(KeyValueStore& store, char32_t letter);
    /// What the store holds; a damaged value reads as none kept, with a warning.
    static Lifetime Read(const KeyValueStore& store);
};

}  // namespace zorbel
