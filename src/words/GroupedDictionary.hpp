#pragma once
// The word list's words grouped for random picks: by first character (in the
// order in which each character first arrived), then by length in characters,
// then the words themselves in the order they were added. A computer opponent
// asks for "a word of b, four to six letters long", and the grouping lets that
// visit only the words of b within those lengths.
#include "words/DuplicateKeyError.hpp"

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zorbel {

/// The words of one first character and one length: a set that remembers the order of adding.
class WordsByLength {
public:
    explicit WordsByLength(int length) : length_(length) {}
    WordsByLength(WordsByLength&&) noexcept = default;
    WordsByLength& operator=(WordsByLength&&) noexcept = default;
    // The index holds views into words_; a copy would point into the original.
    WordsByLength(const WordsByLength&) = delete;
    WordsByLength& operator=(const WordsByLength&) = delete;

    /// The length every word here has, in characters.
    int length() const { return length_; }
    /// Adds the word. Throws DuplicateKeyError when it is here already.
    void Add(std::string word);
    bool Contains(std::string_view word) const { return index_.contains(word); }
    /// The stored word equal to `word`. Throws std::out_of_range when it is not here.
    const std::string& Get(std::string_view word) const;
    /// A new list of the words, in the order they were added.
    std::vector<std::string> GetWords() const { return {words_.begin(), words_.end()}; }
    std::size_t size() const { return words_.size(); }
    /// The words in the order they were added, without a copy.
    const std::deque<std::string>& words() const { return words_; }

private:
    int length_;
    // A deque never moves its elements when it grows, so the views stay valid.
    std::deque<std::string> words_;
    std::unordered_map<std::string_view, std::size_t> index_;
};

/// The words of one first character, by length, ascending.
class WordsForCharacter {
public:
    /// Adds the word to the group of its length (in characters), making the group if need be.
    void Add(std::string word);
    bool HasKey(int length) const { return byLength_.contains(length); }
    /// The group of that length, or nullptr when no word has it.
    const WordsByLength* TryGetValue(int length) const;
    /// The group of that length. Throws std::out_of_range when no word has it.
    const WordsByLength& operator[](int length) const { return byLength_.at(length); }
    /// Every length group, by ascending length.
    const std::map<int, WordsByLength>& groups() const { return byLength_; }

private:
    // Ordered, so that a pick over a length range walks only the lengths that exist.
    std::map<int, WordsByLength> byLength_;
};

class GroupedDictionary {
public:
    /// Adds a non-empty word under its first character and its length. Throws
    /// DuplicateKeyError when the word is here already.
    void Add(std::string word);
    /// A word of the letter (exact case) whose length lies in [minLength, maxLength],
    /// each such word with the same chance, drawn from the shared random source; none when
    /// no word fits. A single candidate is returned without drawing a number.
    std::optional<std::string> GetRandomWord(char32_t startingLetter, int minLength, int maxLength) const;
    /// The first characters, in the order each first arrived.
    const std::vector<char32_t>& Keys() const { return keys_; }
    /// The group of the character, or nullptr.
    const WordsForCharacter* Find(char32_t startingLetter) const;

private:
    std::vector<char32_t> keys_;
    std::unordered_map<char32_t, WordsForCharacter> groups_;
};

}  // namespace zorbel
