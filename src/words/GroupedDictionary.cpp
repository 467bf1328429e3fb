/*
 * Files each word by first character, then by length, and draws from the groups that fit a
 * requested range. Adding passes down through the three classes, each making the group it lacks,
 * and the innermost one refuses duplicates. Equal words share a first character and a length, so
 * checking that one group is enough.
 */
#include "words/GroupedDictionary.hpp"

#include "platform/random/Random.hpp"
#include "words/Utf8.hpp"

namespace zorbel {

void WordsByLength::Add(std::string word) {
    // Checked before anything is stored, so a refused word leaves list and index as they were.
    if (index_.contains(word)) throw DuplicateKeyError(word);
    const std::string& stored = words_.emplace_back(std::move(word));
    // The key is a view of the stored string, not of the parameter, which is gone after the call.
    index_.emplace(stored, words_.size() - 1);
}

const std::string& WordsByLength::Get(std::string_view word) const {
    const auto it = index_.find(word);
    if (it == index_.end()) throw std::out_of_range("no word " + std::string(word) + " of this length");
    return words_[it->second];
}

void WordsForCharacter::Add(std::string word) {
    const int length = static_cast<int>(utf8::Length(word));
    auto it = byLength_.try_emplace(length, length).first;
    it->second.Add(std::move(word));
}

const WordsByLength* WordsForCharacter::TryGetValue(int length) const {
    const auto it = byLength_.find(length);
    return it == byLength_.end() ? nullptr : &it->second;
}

void GroupedDictionary::Add(std::string word) {
    if (word.empty()) throw std::invalid_argument("an empty word has no first character");
    std::size_t pos = 0;
    const char32_t first = utf8::Next(word, pos);
    // A word's group exists once it has a word, so a refused duplicate leaves no empty letter.
    auto [it, added] = groups_.try_emplace(first);
    // Only a newly made group records its letter, so each letter is listed once.
    if (added) keys_.push_back(first);
    it->second.Add(std::move(word));
}

const WordsForCharacter* GroupedDictionary::Find(char32_t startingLetter) const {
    const auto it = groups_.find(startingLetter);
    return it == groups_.end() ? nullptr : &it->second;
}

std::optional<std::string> GroupedDictionary::GetRandomWord(char32_t startingLetter, int minLength,
                                                            int maxLength) const {
    const WordsForCharacter* group = Find(startingLetter);
    if (!group || minLength > maxLength) return std::nullopt;
    // Views, not copies: the list is fresh on every call and gone when it returns.
    std::vector<const std::string*> candidates;
    const auto& byLength = group->groups();
    // With lengths 3, 5 and 8 and a range of 4 to 6, the walk starts at 5 and stops at 8.
    for (auto it = byLength.lower_bound(minLength); it != byLength.end() && it->first <= maxLength; ++it)
        for (const std::string& w : it->second.words()) candidates.push_back(&w);
    if (candidates.empty()) return std::nullopt;
    if (candidates.size() == 1) return *candidates.front();
    // The draw is over the pooled words, not over lengths first: with three words of four letters
    // and one of five, each has one chance in four.
    return *candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace zorbel
