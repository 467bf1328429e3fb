#pragma once
// "Did you mean ...?" for a player who typed no word. When a turn of the
// player's ends (the bomb handed on, or the game over) and a word typed in it
// was refused as no word, the dictionary's nearest known words to the last
// such word, those that start with the turn's letter, at most three. Never
// during the turn: it must not play for the player. It lives in the main scene;
// the level wiring has it follow each level's controller, and the front ends
// show what it found (the terminal as a line, the window on the finish panel).
#include "platform/core/Event.hpp"
#include "platform/core/Ref.hpp"
#include "platform/scene/Behaviour.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

class WordRule;

class Zorbel;
class ZorbelDictionary;

class TurnSuggestions : public Behaviour {
public:
    /// The most words shown after a turn.
    static constexpr std::size_t shown = 3;
    /// The refusal that means the dictionary does not know the word (the rules' have their own).
    static constexpr std::string_view notAWord = "Invalid word!";

    /// Raised at the end of a turn with a refused word: the word and its suggestions (maybe none).
    Event<const std::string&, const std::vector<std::string>&> OnSuggested;

    /// Follows the controller's refusals, turns and end from now on, dropping an earlier
    /// level's; forgets the last turn's suggestions. The dictionary may be null (none then).
    void Follow(Zorbel& controller, ZorbelDictionary* dictionary);
    /// The refused word of the last turn that had one, and its suggestions, for this level.
    const std::string& refusedWord() const { return refusedWord_; }
    const std::vector<std::string>& suggestions() const { return suggestions_; }
    /// True when the game's end came straight after a turn with suggestions (the finish panel shows them).
    bool atGameEnd() const { return atGameEnd_; }

    /// "Did you mean zeal, zero or zest?", the words upper-cased when `upper`; empty for none.
    static std::string Text(const std::vector<std::string>& words, bool upper);

private:
    void Refused(const std::string& message);
    void TurnEnded(bool gameOver);

    Ref<Zorbel> controller_;
    Ref<ZorbelDictionary> dictionary_;
    std::vector<Connection> connections_;
    std::string pendingWord_;
    char32_t pendingLetter_ = 0;
    /// The rules of the turn the word was refused in: a suggestion they refuse (a single
    /// letter under the shortest word, say) would only be refused again.
    std::vector<std::shared_ptr<WordRule>> pendingRules_;
    std::string refusedWord_;
    std::vector<std::string> suggestions_;
    bool atGameEnd_ = false;
};

}  // namespace zorbel
