/*
 * Plays the player's seat through timed key taps, mixing in freezes and words of a wrong letter by
 * chance. Update runs once a frame: it follows the current controller, plans a whole turn when
 * seat_ reports one, and sends the taps that are due. Planning only fills seat_'s queue; planned_
 * carries the time from one key to the next, so keys must be queued in typing order.
 */
#include "app/bots/AutoplayBot.hpp"
#include "app/session/TableQueries.hpp"

#include "app/session/GameSession.hpp"
#include "game/StartsWithLetterRule.hpp"
#include "game/Zorbel.hpp"
#include "game/ZorbelRules.hpp"
#include "platform/ui/Button.hpp"
#include "players/KeyboardButtonController.hpp"
#include "players/KeyboardController.hpp"
#include "words/Utf8.hpp"
#include "words/ZorbelDictionary.hpp"

#include <algorithm>

namespace zorbel {

void AutoplayBot::Update(GameSession& session) {
    const double now = session.world().clock().time();
    Zorbel* controller = session.controller();
    if (!seat_.Follow(session.world(), controller)) return;
    if (const std::optional<double> turn = seat_.TakeTurn()) {
        planned_ = *turn;
        PlanTurn(session, *controller);
    }
    // Taps go out when the clock reaches them, not when they are planned: the word grows on
    // screen at the pace the plan gave it.
    seat_.TapDue(session.keyboard(), now);
}

void AutoplayBot::PlanTurn(GameSession& session, Zorbel& controller) {
    ++turns_;
    // One roll settles the kind of turn: below 0.05 it freezes and queues nothing, from 0.05 up to
    // 0.15 it types a wrong word first, and above that it goes straight to a proper word.
    const double roll = rng_.NextDouble();
    if (roll < freezeChance) {
        ++freezes_;
        return;
    }
    const char32_t letter = RuleLetter(controller);
    planned_ += Between(0.4, 1.6);
    if (roll < freezeChance + wrongLetterChance) {
        const std::string wrong = ChooseWord(session, controller, letter, true);
        if (!wrong.empty()) {
            ++wrongWords_;
            Queue(wrong, 0.08, 0.2);
            Queue(KeyboardController::enterLabel, 0.2, 0.3);
            // The seat put the rule's letter in front of the wrong word, so there is one more letter to delete.
            for (std::size_t i = 0; i <= utf8::Length(wrong); ++i) Queue(KeyboardController::deleteLabel, 0.05, 0.1);
        }
    }
    // planned_ already stands after any deletions, so the proper word is typed once the wrong one
    // is gone.
    const std::string word = ChooseWord(session, controller, letter, false);
    if (word.empty()) return;
    Queue(word, 0.08, 0.2);
    Queue(KeyboardController::enterLabel, 0.15, 0.3);
}

std::string AutoplayBot::ChooseWord(GameSession& session, Zorbel& controller, char32_t letter, bool otherLetter) {
    ZorbelDictionary* dictionary = session.dictionary();
    if (!dictionary || letter == U'\0') return {};
    const std::vector<char32_t>& letters = controller.validLetters();
    for (int attempt = 0; attempt < 20; ++attempt) {
        char32_t first = letter;
        if (otherLetter && !letters.empty()) {
            first = letters[static_cast<std::size_t>(rng_.Next(0, static_cast<int>(letters.size())))];
            // Drawing the rule's own letter uses up an attempt; if it is the only valid letter,
            // all 20 go this way and the result is empty.
            if (first == letter) continue;
        }
        std::optional<std::string> word =
            dictionary->GetRandomWord(first, std::max(3, controller.minimumWordLength), 8);
        // A wrong-letter word skips the round check because it is meant to be refused.
        if (word && (otherLetter || controller.IsValidWordThisRound(*word))) return *word;
    }
    return {};
}

// An Enter or Delete label is one key; any other text is split into UTF-8 letters, each with its
// own random gap.
void AutoplayBot::Queue(const std::string& keys, double gapMin, double gapMax) {
    if (keys == KeyboardController::enterLabel || keys == KeyboardController::deleteLabel) {
        planned_ += Between(gapMin, gapMax);
        seat_.Queue(planned_, keys);
        return;
    }
    std::size_t pos = 0;
    while (pos < keys.size()) {
        const std::size_t start = pos;
        utf8::Next(keys, pos);
        planned_ += Between(gapMin, gapMax);
        seat_.Queue(planned_, keys.substr(start, pos - start));
    }
}

}  // namespace zorbel
