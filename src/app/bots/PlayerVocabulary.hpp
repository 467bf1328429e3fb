#pragma once
#include "platform/random/Random.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

/// The words a player has at hand, by first letter: the common-word list,
/// each word weighted by how readily it comes to mind. Short words come
/// first (four and five letters most of all), and a form made from another
/// listed word by an ending (boxes, boxed, boxing) comes less often than the
/// word itself: the list carries no frequencies, and the plain short word is
/// what a player reaches for under a ticking bomb. A letter that starts few
/// words is hard: its hardness runs from 0 (the letter that starts the most
/// words) to 1 (a letter that starts one word).
class PlayerVocabulary {
public:
    /// Reads a word list in the game's format (one word a line, "//" comments).
    static PlayerVocabulary FromText(std::string_view text);
    /// The word list the game ships with.
    static PlayerVocabulary Shipped();

    /// A word of the letter drawn by weight, skipping those `played` turns down, in at most
    /// `attempts` draws; nullopt when the letter has no words or every draw was refused.
    /// `refused` counts the draws turned down, each a word the player thought of and dropped.
    std::optional<std::string> Draw(char32_t letter, Rng& rng, const std::function<bool(const std::string&)>& played,
                                    int attempts, int& refused) const;
    /// 0 for the letter that starts the most words, towards 1 for letters that start few; 1 for none.
    double Hardness(char32_t letter) const;
    /// The weight a word of this length gets before the ending rule.
    static double LengthWeight(std::size_t length);
    std::size_t WordCount() const { return count_; }

private:
    struct Letter {
        std::vector<std::string> words;
        /// Running totals of the weights, for a draw by binary search.
        std::vector<double> cumulative;
    };

    std::map<char32_t, Letter> letters_;
    std::size_t count_ = 0;
    std::size_t largest_ = 0;
};

}  // namespace zorbel
