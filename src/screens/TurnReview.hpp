#pragma once
// The review of a level's lost turns, and the player's lifetime figures as
// the game goes. For each turn the player lost (the bomb went off: time ran
// out, or the word typed at the end was refused) it keeps the letter, what was
// typed and up to three common words of the word list that would have worked
// (starting with the letter, taken by the rules and the dictionary, not played
// in that game). It records every word of the player's into PlayerStats, and
// each lost turn's letter, and flushes the store when the game ends. It lives
// in the main scene; the level wiring has it follow each level's controller,
// and the front ends show the review at the level's end.
#include "platform/core/Event.hpp"
#include "platform/core/Ref.hpp"
#include "platform/scene/Behaviour.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace zorbel {

class Zorbel;
class ZorbelDictionary;

class TurnReview : public Behaviour {
public:
    /// The most words offered for a lost turn.
    static constexpr std::size_t offered = 3;

    struct LostTurn {
        char32_t letter = 0;
        /// What the player had typed, lower case; empty when nothing was.
        std::string typed;
        /// Common words that would have worked, the shorter first.
        std::vector<std::string> words;
    };

    /// Follows the controller from now on, dropping an earlier level's; the review starts empty.
    /// The dictionary may be null (no words offered then).
    void Follow(Zorbel& controller, ZorbelDictionary* dictionary);
    /// The turns lost in this level, oldest first.
    const std::vector<LostTurn>& lostTurns() const { return lostTurns_; }

    /// The window's two lines: "LOST ON Q: YOU TYPED QIUK" and "WORDS THAT WORKED: QUIZ, QUIT, QUEEN".
    static std::string Text(const LostTurn& turn);

protected:
    void LateUpdate() override;

private:
    void Accepted(const std::string& word);
    void BlownUp();
    std::vector<std::string> WordsThatWork(char32_t letter, const std::string& typed) const;

    Ref<Zorbel> controller_;
    Ref<ZorbelDictionary> dictionary_;
    std::vector<Connection> connections_;
    std::vector<LostTurn> lostTurns_;
    /// What the player's seat showed at the end of the last frame of its turn: the seat forgets
    /// its word as the bomb goes off, before the controller says so.
    std::string lastTyped_;
};

}  // namespace zorbel
