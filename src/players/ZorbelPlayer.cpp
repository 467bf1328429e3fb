/*
 * Runs one seat's turn, for the human and the computer alike. ReceiveBomb opens it: it stores the
 * two result callbacks, after which the human's keys edit currentWord, or ActionDelay picks a word
 * and types it out on a timer. Either way an accepted word goes through Accept, which shows it,
 * records it, starts the letter change and calls back. Text for display passes through
 * SetInputBoxText, which adds the grey starting letter, and ShowText, which chooses between the
 * seat's own bubble and the shared one. The rules, dictionary and current holder are asked from
 * the turn object, which may be absent.
 */
#include "players/ZorbelPlayer.hpp"

#include "flow/SettingsManager.hpp"

#include "game/GameSettings.hpp"
#include "game/MinimumWordLengthRule.hpp"
#include "game/PlayerDetails.hpp"
#include "game/SeatTurn.hpp"
#include "game/ZorbelRound.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/core/Log.hpp"
#include "platform/random/Random.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/World.hpp"
#include "platform/tween/Sequence.hpp"
#include "platform/scene/TransformTweens.hpp"
#include "platform/tween/TweenManager.hpp"
#include "platform/ui/SpriteRenderer.hpp"
#include "platform/ui/Text.hpp"
#include "players/CPIVideoController.hpp"
#include "players/PlayerAnimationsStates.hpp"
#include "players/SpeechBubble.hpp"
#include "players/ZorbelPlayerAutoInput.hpp"
#include "words/Utf8.hpp"
#include "words/ZorbelDictionary.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace zorbel {

namespace {

// Counts letters, not bytes: one letter of "éa" is the two bytes of "é", so a cut never falls
// inside a character.
std::string Prefix(std::string_view text, std::size_t letters) {
    return std::string(text.substr(0, utf8::PrefixBytes(text, letters)));
}

GameSettings* Settings() { return GameSettings::Instance(); }

}  // namespace

// The offset is taken once, in the seat's local space; GetBombTargetPosition turns it into a world
// position whenever a throw needs one.
void ZorbelPlayer::Awake() {
    if (dummyBombParent) holdBombOffset = dummyBombParent->localPosition();
}

void ZorbelPlayer::OnDestroy() { isDestroyed = true; }

void ZorbelPlayer::InitializeDetails() {
    currentWord.clear();
    lastWord_.clear();
    // The shared bubble serves all seats, so only the human seat empties it here.
    if (!isAi) ShowInSharedBubble("", 0, false);
    ResetSelected();
    if (coinToChestAnimator && myPlayerDetails) {
        coinToChestAnimator->ShowCount();
        coinToChestAnimator->SetCoinCount(myPlayerDetails->currentScore);
    }
}

void ZorbelPlayer::SetName(const std::string& name) {
    if (nameLabel) nameLabel->SetText(name);
}

void ZorbelPlayer::ReceiveBomb(GameObject& bomb, CorrectWordCallback correct, WrongWordCallback wrong) {
    if (animationsStates) animationsStates->HoldBomb();
    if (selectedIndicator) selectedIndicator->SetActive(true);
    const float flight = GameSettings::Values().throwBombDuration;
    if (bombParent) {
        Transform& t = bomb.transform();
        t.SetParent(bombParent.get(), true);
        t.SetLocalRotation(glm::quat(1, 0, 0, 0));
        t.SetLocalScale(glm::vec3(1));
        // The throw's rise ends as the catch begins; nothing else may move the bomb now.
        world().tweens().KillAllOf(bomb);
        // With reduced motion the bomb does not travel: it is put in the hand at once and grows
        // from nothing. Either way the catch takes half the throw time, so a throw of 0.8 s leaves
        // 0.4 s for it.
        if (SettingsManager::Get(world().store(), SettingsManager::Access::ReducedMotion)) {
            t.SetLocalPosition(glm::vec3(0));
            t.SetLocalScale(glm::vec3(0));
            TransformTweens::Scale(t, glm::vec3(1), flight * 0.5).SetEase(Ease::OutCubic);
        } else {
            TransformTweens::LocalMove(t, glm::vec3(0), flight * 0.5).SetEase(Ease::OutCubic);
        }
    }
    // Stored before any move starts, since a finished word is reported through them.
    correctCallback = std::move(correct);
    wrongCallback = std::move(wrong);
    firstLetterIsDefault = true;
    mistyped_.clear();
    if (isAi) {
        // The dots wait for the catch to end, while the thinking time below is counted from now.
        StartAnimatedDots(flight * 0.5);
        StartRoutine(ActionDelay(ComputerThinkingTime()));
    } else if (CPIVideoController::isEnabled() && autoInput) {
        autoInput->DoPlayerMove();
    }
    SetInputBoxText(currentWord);
}

float ZorbelPlayer::ComputerThinkingTime() const {
    const SeatTurn* game = turn();
    if (!game || !game->currentRound() || !Settings()) return 0;
    const ZorbelRound& round = *game->currentRound();
    // The settings give a share of the round, not seconds: 0.25 in a round of 20 s makes the
    // computer wait 5 s.
    return Settings()->GetRandomActionDelay(game->currentTournament(), round.number(), game->levelAISettings()) *
           round.duration();
}

void ZorbelPlayer::PlayerTypedLetter(const std::string& c) {
    if (utf8::Trim(c).empty()) return;
    std::size_t pos = 0;
    // With the rule's letter "x" still grey, typing "a" gives "xa", while typing "x" gives just
    // "x". The letter that is about to be added counts towards the length limit below.
    const bool addStartingChar = firstLetterIsDefault && HasActiveRule() && utf8::Next(c, pos) != StartingChar();
    // Past the longest word the dictionaries hold no word can come of more letters, and a long run
    // of them could not be deleted again before the bomb goes off.
    const std::size_t longest = LongestWordLength();
    // Returns before anything is changed, so a refused key leaves the grey letter grey. A longest
    // length of 0 means it is unknown, and then there is no limit.
    if (longest > 0 && utf8::Length(currentWord) + (addStartingChar ? 1 : 0) + utf8::Length(c) > longest) return;
    if (firstLetterIsDefault) {
        if (addStartingChar) utf8::Append(currentWord, StartingChar());
        firstLetterIsDefault = false;
    }
    currentWord += c;
    SetInputBoxText(currentWord);
}

void ZorbelPlayer::PlayerDeletedLetter() {
    if (currentWord.empty()) {
        firstLetterIsDefault = true;
        return;
    }
    if (utf8::Length(currentWord) == 1) {
        currentWord.clear();
        firstLetterIsDefault = true;
    } else {
        // Removes the bytes of one whole letter, which may be more than one byte.
        currentWord.resize(currentWord.size() - utf8::SuffixBytes(currentWord, 1));
        // Left with only the rule's letter, the word is back where the turn began: the letter
        // turns grey again, so that typing it does not give it twice ("x", delete, "ice").
        std::size_t pos = 0;
        if (HasActiveRule() && utf8::Next(currentWord, pos) == StartingChar() && pos == currentWord.size()) {
            currentWord.clear();
            firstLetterIsDefault = true;
        }
    }
    SetInputBoxText(currentWord);
}

// Returns true when the word fails, the opposite of JudgeWord, and leaves the reason in the
// message. Without a turn object every word fails.
bool ZorbelPlayer::FirstFailure(const std::string& word, std::string& message) const {
    const SeatTurn* game = turn();
    if (!game) {
        message = "Invalid word!";
        return true;
    }
    return !game->JudgeWord(word, message);
}

void ZorbelPlayer::PlayerSubmitWord() {
    if (currentWord.empty()) return;
    // The word is judged and reported in lower case, while currentWord keeps the letters as they
    // were typed.
    const std::string word = utf8::ToLower(currentWord);
    std::string message;
    if (!FirstFailure(word, message)) {
        Accept(currentWord, word);
        return;
    }
    // A rejected word stays in currentWord, so the player can correct it and submit again in the
    // same turn.
    SetInputBoxText(currentWord);
    if (auto wrong = wrongCallback) wrong(*this, word, message);
}

// Judges the word without submitting it: no callback runs and the display stays as it is. The
// output is the lower-case word, or empty if nothing was typed.
bool ZorbelPlayer::IsCurrentWordValid(std::string& current) const {
    if (currentWord.empty()) {
        current.clear();
        return false;
    }
    current = utf8::ToLower(currentWord);
    std::string message;
    return !FirstFailure(current, message);
}

// Goes straight to Accept without judging the word, so the caller relies on having asked
// IsCurrentWordValid first.
void ZorbelPlayer::AutoSubmitWordAtTimerFinish() { Accept(currentWord, utf8::ToLower(currentWord)); }

// The order matters. The text must be shown before FinishedInput, because the letter change starts
// from the label's layout and locks the shared bubble against later text. The last word must be
// set by then too, since the bubble reads it to decide whether the last letter glides or fades.
// The callback comes last, when the seat has finished its own part.
void ZorbelPlayer::Accept(const std::string& shown, const std::string& word) {
    SetInputBoxText(shown);
    lastWord_ = word;
    FinishedInput();
    if (animationsStates) animationsStates->ThrowBomb();
    // The callback is copied before the call, so it may lead to another ReceiveBomb on this seat,
    // which replaces the member, without destroying the function that is running.
    if (auto correct = correctCallback) correct(*this, word);
}

void ZorbelPlayer::BlowUp() {
    const float angle = isAi ? 45.0f : -15.0f;
    if (animationsStates) animationsStates->DoFallDown();
    // Ends a pending ActionDelay, so a computer that was still thinking or typing cannot have a
    // word accepted after the explosion.
    StopAllRoutines();
    if (scaleContainer) TransformTweens::LocalRotate(*scaleContainer, glm::vec3(0, angle, 0), 0.25);
    isActiveInGame_ = false;
    ResetLastWord(1, true);
}

// The stored words go at once, the visible text only after the delay, so a seat that blew up shows
// its word for one more second. Without changeLabel the text stays as it is.
void ZorbelPlayer::ResetLastWord(float delay, bool changeLabel) {
    currentWord.clear();
    lastWord_.clear();
    // The dots are a looping tween, not a routine, so StopAllRoutines does not end them; left
    // running they would keep rewriting the label.
    StopAnimatedDots();
    if (!changeLabel) return;
    if (delay == 0) {
        SetInputBoxText("");
        return;
    }
    world().tweens().NewSequence(this).AppendInterval(delay).AppendCallback([this] {
        // The shared bubble belongs to whoever holds the bomb by now: a seat that has passed it on
        // would wipe the next seat's word.
        if (isDestroyed || (!personalSpeechBubble && AnotherSeatHoldsBomb())) return;
        SetInputBoxText("");
    });
}

void ZorbelPlayer::ResetSelected() {
    if (selectedIndicator) selectedIndicator->SetActive(false);
}

void ZorbelPlayer::DoVictory() {
    if (animationsStates) animationsStates->DoVictory();
}

void ZorbelPlayer::AddCoins(int coins) {
    Log::Info("{0} add {1} coins", gameObject().name(), coins);
    if (coinToChestAnimator) coinToChestAnimator->AddCoins(coins);
}

glm::vec3 ZorbelPlayer::GetBombTargetPosition() const { return transform().TransformPoint(holdBombOffset); }

void ZorbelPlayer::LateUpdate() {
    if (personalSpeechBubble && lastWordContainer) {
        if (Camera* main = Camera::Main(world())) {
            const Transform& eye = main->transform();
            // Aims at a point far ahead of the camera rather than at the camera, so bubbles across
            // the table face almost the same way. One standing 5 units off the view's axis turns
            // by only about 0.3 degrees.
            lastWordContainer->LookAt(eye.position() + 1000.0f * eye.forward());
        }
    }
    // Sets the world rotation, so the marker does not turn with its parent.
    if (selectedContainer) selectedContainer->transform().SetRotation(glm::quat(1, 0, 0, 0));
}

void ZorbelPlayer::StartAnimatedDots(double delay) {
    StopAnimatedDots();
    Sequence dots = world().tweens().NewSequence(this);
    // One round is three steps of 0.25 s, so the dots repeat every 0.75 s. The captured pointers
    // are to string literals, which outlive the sequence.
    for (const char* d : {".  ", ".. ", "..."})
        dots.AppendCallback([this, d] { SetInputBoxText(currentWord, d); }).AppendInterval(0.25);
    dots.SetDelay(delay).SetLoops(-1);
    threeDots = dots;
}

void ZorbelPlayer::StopAnimatedDots() {
    if (threeDots.IsActive()) threeDots.Kill();
    threeDots = {};
}

// Zero stands for no rule, and is also the answer without a turn object; HasActiveRule relies on
// this.
char32_t ZorbelPlayer::StartingChar() const {
    const SeatTurn* game = turn();
    return game ? game->StartingLetter() : 0;
}

bool ZorbelPlayer::HasActiveRule() const { return StartingChar() != 0; }

// False while nobody holds the bomb, so the last seat's delayed clearing still goes through then.
bool ZorbelPlayer::AnotherSeatHoldsBomb() const {
    const SeatTurn* game = turn();
    ZorbelSeat* holder = game ? game->currentPlayer() : nullptr;
    return holder && holder != this;
}

std::size_t ZorbelPlayer::LongestWordLength() const {
    const SeatTurn* game = turn();
    ZorbelDictionary* words = game ? game->dictionaries() : nullptr;
    return words ? words->longestWordLength() : 0;
}

// While the rule's letter is only a hint, it is put in front of the text in grey and the count is
// 1. With the letter "x" and dots ".." the text is a grey "X" followed by "..". Once the player
// has typed, "xa" shows as "XA" with a count of 2.
void ZorbelPlayer::SetInputBoxText(const std::string& letters, std::string_view dots) {
    const bool hint = HasActiveRule() && firstLetterIsDefault;
    display_ = {letters, hint, std::string(dots)};
    const std::string word = letters + std::string(dots);
    std::string text = word.empty() ? std::string() : utf8::ToUpper(word);
    int length = static_cast<int>(utf8::Length(word));
    if (hint) {
        std::string w;
        utf8::Append(w, StartingChar());
        w += word;
        if (utf8::Length(w) >= 2) {
            const std::size_t firstBytes = utf8::PrefixBytes(w, 1);
            text = fmt::format("<{0}>{1}</color>{2}", greyColorHex, utf8::ToUpper(w.substr(0, firstBytes)),
                               utf8::ToUpper(w.substr(firstBytes)));
        } else {
            text = fmt::format("<{0}>{1}", greyColorHex, utf8::ToUpper(w));
        }
        length = 1;
    }
    ShowText(text, length);
}

void ZorbelPlayer::ShowText(const std::string& text, int length) {
    displayedText_ = text;
    displayedLength_ = length;
    const bool ownBubbleShown = personalSpeechBubble && !text.empty();
    // An empty text hides the seat's own bubble; the shared one gets the empty text and hides its
    // badge itself.
    if (lastWordContainer) lastWordContainer->gameObject().SetActive(ownBubbleShown);
    if (!personalSpeechBubble) {
        ShowInSharedBubble(text, length, true);
        return;
    }
    if (!ownBubbleShown || !lastWordLabel) return;
    lastWordLabel->SetText(text);
    if (lastWordBg) {
        // Measured after the new text is set. With margins of 1 and a minimum of 3, a text 1 wide
        // gives a background of 3, and one 5 wide gives 6.
        const float width = std::max(minSize, margins + lastWordLabel->bounds().width);
        lastWordBg->SetSize({width, lastWordBg->size().y});
    }
}

void ZorbelPlayer::ShowInSharedBubble(const std::string& text, int length, bool isWord) {
    if (SpeechBubble* bubble = sharedBubble.get()) bubble->SetText(text, length, isWord);
}

void ZorbelPlayer::FinishedInput() {
    // Even a seat with its own bubble plays the shared bubble's letter change.
    if (SpeechBubble* bubble = sharedBubble.get()) bubble->FinishedInput();
}

}  // namespace zorbel

namespace zorbel {

// The computer's whole turn: wait, choose a word, perhaps spoil one letter, type it, then accept
// it or correct it first. The delay counts only outside the demo mode, where the script sets the
// wait.
Routine ZorbelPlayer::ActionDelay(float delay) {
    int randomIndex = -1;
    std::string word;
    std::string original;
    const bool demo = CPIVideoController::isEnabled();
    if (demo) {
        // The script may be gone by the time the wait is over (its scene unloaded), so it is asked again.
        if (CPIVideoController* script = CPIVideoController::Instance())
            co_await Wait::Seconds(script->GetNextAIWaitTime());
        CPIVideoController* script = CPIVideoController::Instance();
        word = original = script ? script->GetNextWord() : std::string();
        // A script that has run out leaves the computer wordless, as an empty word
        // list would: no empty word may reach the game's history.
        if (word.empty()) {
            if (auto wrong = wrongCallback) wrong(*this, word, "");
            co_return;
        }
    } else {
        co_await Wait::Seconds(delay);
        if (!ChooseWord(word)) co_return;
        original = word;
    }
    bool success = true;
    // A word of one letter is never spoiled, since its only letter is the first.
    if (MakesMistake(demo) && utf8::Length(word) >= 2) {
        randomIndex = MistypeOneLetter(word, demo);
        // An index below zero means that no letter was changed, so the word is accepted as it
        // stands.
        success = randomIndex < 0;
        if (!success) mistyped_ = word;
    }
    co_await SetLastWordAnimated(word);
    co_await Wait::Seconds(0.1);
    if (success)
        Accept(word, word);
    else
        co_await FixWrongWord(original, word, randomIndex);
}

bool ZorbelPlayer::ChooseWord(std::string& word) {
    const SeatTurn* game = turn();
    ZorbelDictionary* words = game ? game->dictionaries() : nullptr;
    if (!words || !Settings()) return false;
    const int roundNumber = game->currentRound() ? game->currentRound()->number() : 0;
    const auto lengths =
        Settings()->GetWordLengthForAI(game->currentTournament(), roundNumber, game->levelAISettings());
    // The main scene's table serves every level; on a level that takes only longer words the
    // computer looks no shorter than the level takes.
    const int floor = game->MinimumWordLength();
    int min = std::max(static_cast<int>(lengths.x), floor);
    // Keeps the range in order when the level's minimum lies above the table: lengths 3 to 4 with
    // a minimum of 6 become 6 to 6.
    const int max = std::max(static_cast<int>(lengths.y), min);
    const char32_t letter = StartingChar();
    word = words->GetRandomWord(letter, min, max).value_or("");
    // A draw may find nothing or a word that does not count this round. The 20 further draws are a
    // limit, so a small dictionary cannot hold up the game.
    for (int tries = 0; (word.empty() || !game->IsValidWordThisRound(word)) && tries < 20; ++tries) {
        word = words->GetRandomWord(letter, min, max).value_or("");
        // Running out of words of the wanted length shortens the word rather than the turn.
        if (word.empty() && --min <= floor) break;
    }
    if (!word.empty()) return true;
    std::string shownLetter;
    utf8::Append(shownLetter, utf8::ToUpper(letter));
    Log::Info("Could not get word starting with {0} ({1}-{2})!", shownLetter, min, max);
    // An empty word with no message tells the controller that the computer found nothing.
    if (auto wrong = wrongCallback) wrong(*this, word, "");
    return false;
}

bool ZorbelPlayer::MakesMistake(bool demo) const {
    const SeatTurn* game = turn();
    float r = Random::Value();
    // The demo replaces chance by the round number: 10 is above any probability, so round 1 has no
    // mistake, while 0 makes one from round 2 on if the configured chance is above zero.
    if (demo) r = game && game->currentRound() && game->currentRound()->number() < 2 ? 10.0f : 0.0f;
    const float chance =
        Settings() && game ? Settings()->GetChanceForWrongWord(game->currentTournament(), game->levelAISettings()) : 0;
    return r < chance;
}

// Changes the word in place and returns the letter's index, or -1 with the word untouched. The
// word needs at least two letters, or the range below is empty.
int ZorbelPlayer::MistypeOneLetter(std::string& word, bool demo) const {
    std::u32string letters = utf8::Decode(word);
    const int length = static_cast<int>(letters.size());
    // The rule fixes the first letter, so a slip never lands there.
    int randomIndex = Random::Range(1, length);
    if (demo) randomIndex = Random::Range(2, 4);
    // The demo's range ignores the word's length: index 2 in a word of two letters ends here.
    if (randomIndex >= length) return -1;
    const SeatTurn* game = turn();
    ZorbelDictionary* words = game ? game->dictionaries() : nullptr;
    letters[randomIndex] = words ? words->GetRandomAdjacentLetter(letters[randomIndex]) : U'z';
    word = utf8::Encode(letters);
    return randomIndex;
}

// Takes the word by value, because the routine goes on over many frames and must hold its own
// copy. Only the display changes: currentWord stays as it was, and the finished word reaches
// Accept as an argument.
Routine ZorbelPlayer::SetLastWordAnimated(std::string word) {
    StopAnimatedDots();
    if (word.empty()) {
        SetInputBoxText(word);
        co_return;
    }
    // The typed prefixes already contain the rule's letter; with the hint still on, it would be
    // shown twice.
    firstLetterIsDefault = false;
    const std::size_t length = utf8::Length(word);
    for (std::size_t n = 1; n <= length; ++n) {
        co_await Wait::Seconds(TypingDelay());
        SetInputBoxText(Prefix(word, n));
    }
}

// Deletes back to just before the wrong letter and types the rest again. For "apple" spoiled to
// "apole" at index 2, the display goes "apol", "apo", "ap", then "app", "appl", "apple".
Routine ZorbelPlayer::FixWrongWord(std::string original, std::string current, int index) {
    for (int i = static_cast<int>(utf8::Length(current)) - 1; i >= index; --i) {
        co_await Wait::Seconds(TypingDelay());
        SetInputBoxText(Prefix(current, static_cast<std::size_t>(i)));
    }
    // One extra pause between deleting and typing again.
    co_await Wait::Seconds(TypingDelay());
    const int length = static_cast<int>(utf8::Length(original));
    for (int i = index; i < length; ++i) {
        co_await Wait::Seconds(TypingDelay());
        SetInputBoxText(Prefix(original, static_cast<std::size_t>(i + 1)));
    }
    Accept(original, original);
}

double ZorbelPlayer::TypingDelay() const { return GameSettings::Values().GetRandomTypingDelay(); }

}  // namespace zorbel
