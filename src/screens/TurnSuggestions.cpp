/*
 * Offers corrections for a word refused as not a word, once the turn is over. Refused keeps the
 * word, the letter and the rules as pending; TurnEnded runs on a player change, a tournament
 * round's finish or the game's end, turns them into suggestions and raises OnSuggested. A later
 * refusal of the same kind replaces the pending word, so only the last one is looked up.
 */
#include "screens/TurnSuggestions.hpp"

#include "game/WordRule.hpp"
#include "game/Zorbel.hpp"
#include "game/ZorbelRules.hpp"
#include "players/ZorbelPlayer.hpp"
#include "words/Utf8.hpp"
#include "words/ZorbelDictionary.hpp"

namespace zorbel {
void TurnSuggestions::Follow(Zorbel& controller, ZorbelDictionary* dictionary) {
    connections_.clear();
    controller_ = controller;
    dictionary_ = dictionary;
    pendingWord_.clear();
    refusedWord_.clear();
    suggestions_.clear();
    atGameEnd_ = false;
    connections_.push_back(controller.OnWordValidation.Subscribe([this](bool valid, const std::string& message) {
        if (!valid) Refused(message);
    }));
    connections_.push_back(controller.OnPlayerChange.Subscribe([this](ZorbelSeat&) { TurnEnded(false); }));
    connections_.push_back(controller.OnGameEnd.Subscribe([this] { TurnEnded(true); }));
    connections_.push_back(controller.OnTournamentRoundFinished.Subscribe([this] { TurnEnded(false); }));
}

void TurnSuggestions::Refused(const std::string& message) {
    Zorbel* controller = controller_.get();
    ZorbelPlayer* human = controller ? AsPlayer(controller->actualPlayer()) : nullptr;
    // A refusal for another reason leaves an earlier pending word as it was.
    if (message != notAWord || !human) return;
    // The seat still holds what was submitted: a refusal leaves the word in place to mend.
    pendingWord_ = utf8::ToLower(human->typedWord());
    pendingLetter_ = controller->StartingLetter();
    pendingRules_.clear();
    // The list is copied so that TurnEnded checks against the rules held at the refusal, even if
    // the controller has others by then. The rule objects themselves are shared, not copied.
    if (const ZorbelRules* rules = controller->rules.get(); rules && rules->rules()) pendingRules_ = *rules->rules();
}

void TurnSuggestions::TurnEnded(bool gameOver) {
    atGameEnd_ = false;
    // The first event to end a turn takes the pending word, so a second one for the same turn
    // stops here and leaves the suggestions as they are.
    if (pendingWord_.empty()) return;
    refusedWord_ = std::move(pendingWord_);
    pendingWord_.clear();
    ZorbelDictionary* dictionary = dictionary_.get();
    suggestions_.clear();
    // Four times the number shown are asked for, so that some can fail the rules and the list may
    // still fill up.
    if (dictionary) {
        // Ranked first, then kept only where the turn's rules would have taken them.
        for (std::string& word : dictionary->Suggest(refusedWord_, 4 * shown, pendingLetter_)) {
            std::string why;
            bool taken = true;
            for (const std::shared_ptr<WordRule>& rule : pendingRules_)
                if (taken && rule) taken = rule->IsValid(word, why);
            if (taken) suggestions_.push_back(std::move(word));
            if (suggestions_.size() == shown) break;
        }
    }
    atGameEnd_ = gameOver;
    // Raised even when nothing was found, so a listener has to cope with an empty list.
    OnSuggested.Raise(refusedWord_, suggestions_);
}

std::string TurnSuggestions::Text(const std::vector<std::string>& words, bool upper) {
    if (words.empty()) return {};
    std::string text = "Did you mean ";
    // Three words read "Did you mean A, B or C?" and two read "Did you mean A or B?".
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) text += i + 1 == words.size() ? " or " : ", ";
        text += upper ? utf8::ToUpper(words[i]) : words[i];
    }
    return text + "?";
}

}  // namespace zorbel
