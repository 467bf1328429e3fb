#pragma once
// The game's plain list of common words: one word per line in a UTF-8 file.
// The game asks it first whether a typed word is known, the computer opponents
// draw the words they type from it by first letter and length, and the first
// letters of its words are the letters a turn may ask for. It keeps the words
// twice: in a flat set for membership, and grouped for random picks.
#include "words/GroupedDictionary.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace zorbel {

class LogBudget;

class WordList {
public:
    /// Remembers the path; nothing is excluded. Reads nothing.
    explicit WordList(std::filesystem::path dictionaryPath);
    /// Remembers the path and the characters that exclude a word. Reads nothing.
    WordList(std::filesystem::path dictionaryPath, std::vector<char32_t> ignoredCharacterList);

    /// A word list is a few hundred KB; a file far larger is no word list, and reading it
    /// whole would only cost memory.
    static constexpr std::size_t kMaxFileBytes = 32u << 20;

    /// Loads the file, replacing what was loaded. Throws FileError, leaving the list empty,
    /// when it cannot be read or is no regular file of at most kMaxFileBytes (a link at its
    /// name is not followed). Writes a log line per skipped line, up to LogBudget's count
    /// and then one that sums up the rest, and one at the end.
    void Initialize();

    /// Whether the list holds exactly this word (case included).
    bool Contains(std::string_view word) const { return baseWords_.contains(word); }
    /// A random word of the letter with a length in [minLength, maxLength]; none when none fits.
    std::optional<std::string> GetRandomWordStartingWith(char32_t startingLetter, int minLength,
                                                         int maxLength) const;
    /// The first characters of the words, in the order each first occurred in the file.
    std::vector<char32_t> ValidLetters() const { return groupedDictionary_.Keys(); }

    std::size_t Count() const { return baseWords_.size(); }
    /// Whether some word is made of letters only, as every word a player can type is.
    bool HoldsAPlayableWord() const;
    const std::filesystem::path& path() const { return dictionaryFile_; }
    const GroupedDictionary& groupedDictionary() const { return groupedDictionary_; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    bool HasIgnoredCharacters(std::string_view word) const;
    void AddLine(std::string_view rawLine, LogBudget& log);

    std::filesystem::path dictionaryFile_;
    // The table of words to Word records holds nothing but the text here, so a set of
    // the texts answers the same questions.
    std::unordered_set<std::string, Hash, std::equal_to<>> baseWords_;
    GroupedDictionary groupedDictionary_;
    std::optional<std::vector<std::string>> ignoredCharacters_;  // each one character's UTF-8 bytes
};

}  // namespace zorbel
