/*
 * Keeps a record of each turn the player loses and passes accepted words and lost letters on to
 * PlayerStats. Follow subscribes to the controller's events and clears what the last level left.
 * During the player's turn LateUpdate copies the typed word into lastTyped_, and BlownUp moves
 * that copy into a new LostTurn and looks up words that would have worked. The store is changed as
 * the turns go and saved when the game ends.
 */
#include "screens/TurnReview.hpp"

#include "flow/PlayerStats.hpp"
#include "game/Zorbel.hpp"
#include "platform/scene/World.hpp"
#include "players/ZorbelPlayer.hpp"
#include "words/GroupedDictionary.hpp"
#include "words/Utf8.hpp"
#include "words/WordList.hpp"
#include "words/ZorbelDictionary.hpp"

#include <algorithm>

namespace zorbel {
namespace {

// The lengths tried first: words short enough to type in time, long enough to be worth learning.
constexpr int kLengthOrder[] = {4, 5, 3, 6, 7, 8};

}  // namespace

void TurnReview::Follow(Zorbel& controller, ZorbelDictionary* dictionary) {
    // Dropped before subscribing, or following the same controller again would count each word and
    // loss twice.
    connections_.clear();
    controller_ = controller;
    dictionary_ = dictionary;
    lostTurns_.clear();
    lastTyped_.clear();
    connections_.push_back(controller.OnWordAccepted.Subscribe([this](ZorbelSeat& seat, const std::string& word) {
        Zorbel* z = controller_.get();
        // The event carries the seat it concerns; words from seats other than the player's are
        // ignored.
        if (z && z->actualPlayer() == &seat) Accepted(word);
    }));
    connections_.push_back(controller.OnSeatBlownUp.Subscribe([this](ZorbelSeat& seat) {
        Zorbel* z = controller_.get();
        if (z && z->actualPlayer() == &seat) BlownUp();
    }));
    connections_.push_back(controller.OnGameEnd.Subscribe([this] { world().store().Save(); }));
}

void TurnReview::LateUpdate() {
    Zorbel* z = controller_.get();
    const ZorbelPlayer* human = z ? AsPlayer(z->actualPlayer()) : nullptr;
    // Outside the player's own typing the last copy is left alone, so BlownUp can still find it
    // once the seat has dropped its word.
    if (!human || z->currentPlayer() != human || z->currentState() != Zorbel::State::WaitingForInput) return;
    lastTyped_ = human->display().letters.empty() ? std::string() : utf8::ToLower(human->typedWord());
}

void TurnReview::Accepted(const std::string& word) {
    Zorbel* z = controller_.get();
    const ZorbelRound* round = z ? z->currentRound() : nullptr;
    // From the turn's clock starting, which waits for the bomb to land, to the word taken.
    const double seconds = round ? std::max(0.0f, round->duration() - round->timer()) : 0.0;
    // A duration of 10 with the timer at 7.5 records 2.5 seconds; a timer above the duration, or
    // no round, records 0.
    PlayerStats::RecordWord(world().store(), word, seconds);
    lastTyped_.clear();
}

void TurnReview::BlownUp() {
    Zorbel* z = controller_.get();
    const char32_t letter = z ? z->StartingLetter() : 0;
    LostTurn lost{letter, std::move(lastTyped_), {}};
    // A moved-from string has no guaranteed content, so it is emptied before the next turn can
    // read it.
    lastTyped_.clear();
    lost.words = WordsThatWork(letter, lost.typed);
    // Without a letter nothing goes into the statistics, yet the turn is still added to the
    // review.
    if (letter) PlayerStats::RecordLostTurn(world().store(), letter);
    lostTurns_.push_back(std::move(lost));
}

// Walks the letter's words by length in the order 4, 5, 3, 6, 7, 8 and returns as soon as enough
// have passed JudgeWord. The result is shorter when the groups run out, and empty without a
// controller, a word list or words for the letter.
std::vector<std::string> TurnReview::WordsThatWork(char32_t letter, const std::string& typed) const {
    std::vector<std::string> found;
    Zorbel* z = controller_.get();
    ZorbelDictionary* dictionary = dictionary_.get();
    const WordList* list = dictionary ? dictionary->wordList() : nullptr;
    const WordsForCharacter* words = list && letter ? list->groupedDictionary().Find(letter) : nullptr;
    if (!z || !words) return found;
    // In the list's own order, so that the same letter offers the same words: words to learn.
    for (int length : kLengthOrder) {
        const WordsByLength* group = words->TryGetValue(length);
        if (!group) continue;
        for (const std::string& word : group->words()) {
            std::string message;
            if (word == typed || !z->JudgeWord(word, message)) continue;
            found.push_back(word);
            if (found.size() == offered) return found;
        }
    }
    return found;
}

std::string TurnReview::Text(const LostTurn& turn) {
    std::string letter;
    utf8::Append(letter, utf8::ToUpper(turn.letter));
    std::string text = "LOST ON " + letter + ": " + (turn.typed.empty() ? "TIME RAN OUT" : "YOU TYPED " + utf8::ToUpper(turn.typed));
    // With no words to offer, the second line is left out altogether.
    if (turn.words.empty()) return text;
    text += "\nWORDS THAT WORKED: ";
    for (std::size_t i = 0; i < turn.words.size(); ++i) text += (i ? ", " : "") + utf8::ToUpper(turn.words[i]);
    return text;
}

}  // namespace zorbel
