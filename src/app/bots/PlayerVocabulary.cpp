#include "app/bots/PlayerVocabulary.hpp"

#include "platform/files/Files.hpp"
#include "platform/files/Resources.hpp"
#include "words/Utf8.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_set>

namespace zorbel {
namespace {

// Endings that turn a listed word into another listed word. A form is only
// counted as derived when what is left is itself in the list (or is with an
// "e" put back, as in making, made from make).
constexpr std::string_view kEndings[] = {"s", "es", "ed", "d", "ing", "ly", "er", "est", "ers"};

bool Derived(const std::string& word, const std::unordered_set<std::string>& all) {
    for (std::string_view ending : kEndings) {
        if (word.size() <= ending.size() + 2 || !word.ends_with(ending)) continue;
        const std::string stem = word.substr(0, word.size() - ending.size());
        if (all.contains(stem) || all.contains(stem + "e")) return true;
        // Doubled consonants: stopped, running.
        if (stem.size() >= 3 && stem[stem.size() - 1] == stem[stem.size() - 2] &&
            all.contains(stem.substr(0, stem.size() - 1)))
            return true;
    }
    return false;
}

constexpr double kDerivedWeight = 0.3;

}  // namespace

double PlayerVocabulary::LengthWeight(std::size_t length) {
    // Two-letter words are few and feel like cheating to most players; past
    // five letters each extra letter makes a word noticeably rarer in speech.
    static constexpr double weights[] = {0, 0, 0.15, 0.7, 1.0, 0.9, 0.6, 0.35, 0.2, 0.1};
    return length < std::size(weights) ? weights[length] : 0.05;
}

PlayerVocabulary PlayerVocabulary::FromText(std::string_view text) {
    std::vector<std::string> words;
    LineReader reader = LineReader::FromText(text);
    std::string line;
    while (reader.ReadLine(line)) {
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos) continue;
        std::string word = line.substr(start, line.find_first_of(" \t", start) - start);
        if (word.starts_with("//") || word.size() < 2) continue;
        words.push_back(std::move(word));
    }
    const std::unordered_set<std::string> all(words.begin(), words.end());
    PlayerVocabulary vocabulary;
    for (const std::string& word : words) {
        std::size_t pos = 0;
        const char32_t first = utf8::Next(word, pos);
        const double weight = LengthWeight(utf8::Length(word)) * (Derived(word, all) ? kDerivedWeight : 1.0);
        if (weight <= 0) continue;
        Letter& letter = vocabulary.letters_[first];
        letter.words.push_back(word);
        letter.cumulative.push_back((letter.cumulative.empty() ? 0.0 : letter.cumulative.back()) + weight);
        ++vocabulary.count_;
    }
    for (const auto& [c, letter] : vocabulary.letters_)
        vocabulary.largest_ = std::max(vocabulary.largest_, letter.words.size());
    return vocabulary;
}

PlayerVocabulary PlayerVocabulary::Shipped() {
    const auto text = Resources::Find("oxford5000");
    if (!text) throw std::runtime_error("the game's word list is not built in");
    return FromText(*text);
}

double PlayerVocabulary::Hardness(char32_t letter) const {
    const auto it = letters_.find(letter);
    if (it == letters_.end() || largest_ < 2) return 1.0;
    // On a log scale: a letter with a tenth of the words feels much harder, not ten times harder.
    const double h = 1.0 - std::log(static_cast<double>(it->second.words.size())) / std::log(static_cast<double>(largest_));
    return std::clamp(h, 0.0, 1.0);
}

std::optional<std::string> PlayerVocabulary::Draw(char32_t letter, Rng& rng,
                                                  const std::function<bool(const std::string&)>& played,
                                                  int attempts, int& refused) const {
    refused = 0;
    const auto it = letters_.find(letter);
    if (it == letters_.end()) return std::nullopt;
    const Letter& l = it->second;
    for (int i = 0; i < attempts; ++i) {
        const double target = rng.NextDouble() * l.cumulative.back();
        const auto at = std::upper_bound(l.cumulative.begin(), l.cumulative.end(), target);
        const std::string& word = l.words[std::min<std::size_t>(at - l.cumulative.begin(), l.words.size() - 1)];
        if (!played || !played(word)) return word;
        ++refused;
    }
    return std::nullopt;
}

}  // namespace zorbel
