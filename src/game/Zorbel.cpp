/*
 * Runs a word game in which seats pass a bomb, from seating through turns and rounds to the
 * result, for single games and knockout tournaments. ArrangePlayers_CR fills players_ and leads
 * into StartGame; from then on the seats' callbacks and the round timer drive play, and
 * GoToNextPlayer passes the turn or closes the round. A turn can end only while currentState_ is
 * WaitingForInput; the handler that ends it switches to EndTurnAnimation, so a late word or timer
 * is dropped. Scores also live in the shared player records, which outlast the seats.
 */
#include "game/Zorbel.hpp"

#include "flow/GameStates.hpp"
#include "flow/SettingsManager.hpp"
#include "flow/ScoreManager.hpp"
#include "game/BombEffects.hpp"
#include "game/DemoOverrides.hpp"
#include "game/GameSettings.hpp"
#include "game/ListShuffle.hpp"
#include "game/MinimumWordLengthRule.hpp"
#include "game/PlayerArrangement.hpp"
#include "game/PlayerDetails.hpp"
#include "game/PlayerRoster.hpp"
#include "game/StartsWithLetterRule.hpp"
#include "game/ZorbelRules.hpp"
#include "game/ZorbelTournament.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"
#include "platform/scene/TransformTweens.hpp"
#include "platform/tween/TweenManager.hpp"
#include "words/Utf8.hpp"
#include "words/ZorbelDictionary.hpp"

#include <algorithm>
#include <cassert>
#include <cctype>

namespace zorbel {

namespace {
const GameSettingsValues& Settings() { return GameSettings::Values(); }

float HalfFlight() { return Settings().throwBombDuration * 0.5f; }
}  // namespace

Zorbel::Zorbel() = default;
Zorbel::~Zorbel() = default;

ZorbelSeat* Zorbel::actualPlayer() const { return actualPlayer_.get(); }
ZorbelSeat* Zorbel::currentPlayer() const { return currentPlayer_.get(); }

void Zorbel::Start() {
    // The bomb stays hidden until SpawnBomb shows it at its first holder.
    if (bomb) bomb->SetActive(false);
}

void Zorbel::InitDictionary() {
    if (!dictionary) {
        Log::Error("{0}: InitDictionary without a dictionary", gameObject().name());
        return;
    }
    validLetters_ = dictionary->GetValidLetters();
    // GetRandomStartingLetter walks this shuffled copy, while validLetters_ keeps the dictionary's
    // order.
    randomStartingLetters_ = validLetters_;
    Shuffle(randomStartingLetters_);
}

void Zorbel::ChoosePlayerDetails() {
    // The list is made once and then kept, so later matches of a tournament go on with the same
    // records and their scores.
    if (playerDetails_.empty()) playerDetails_ = PlayerRoster::ChoosePlayerDetails(tournamentPlayerCount);
}

std::pair<PlayerDetailsPtr, PlayerDetailsPtr> Zorbel::GetCurrentTournamentRoundPlayerDetails() const {
    if (!currentTournament_) return {};
    return PlayerRoster::GetCurrentTournamentRoundPlayerDetails(*currentTournament_);
}

void Zorbel::ShowLookingForOpponents() {
    // The records must exist before the bracket is built on them. Both hold the same shared
    // pointers, so coins won during play show up in the bracket too.
    ChoosePlayerDetails();
    currentTournament_ = std::make_unique<ZorbelTournament>(playerDetails_, winnerStealsCoins);
    currentTournament_->aiSettings = aiSettings;
    OnShowLookingForOpponents.Raise(*currentTournament_, CallbackOnce(&Zorbel::FinishedLookingForOpponents));
}

void Zorbel::FinishedLookingForOpponents() { ArrangePlayers(); }

void Zorbel::RoundResultPopupFinished() { ArrangePlayers(); }

void Zorbel::ArrangePlayers() {
    OnResetLookingForOpponents.Raise();
    // Does nothing when ShowLookingForOpponents has already made the list; a game without a
    // bracket gets its participants here.
    ChoosePlayerDetails();
    StartRoutine(ArrangePlayers_CR());
}

std::function<void()> Zorbel::CallbackOnce(void (Zorbel::*step)()) {
    // The screens promise one call; a second one would seat a second match
    // on top of the first, so it is dropped. The level may also be gone by then.
    auto called = std::make_shared<bool>(false);
    // The flag is shared by pointer, so copies of the returned function count as one. It is set
    // before the step runs, which also stops a repeat call made from inside the step.
    return [self = Ref<Zorbel>(this), step, called] {
        if (*called || !self) return;
        *called = true;
        (self.get()->*step)();
    };
}

Routine Zorbel::ArrangePlayers_CR() {
    players_.clear();
    PlayerArrangement* arrangement = GetArrangement();
    if (!arrangement) {
        Log::Error("{0}: no active seat arrangement; the game cannot start", gameObject().name());
        co_return;
    }
    // A single game seats all participants, a tournament just the human's pairing, so even a
    // bracket of 8 needs a playerCount of 2.
    std::vector<PlayerDetailsPtr> participants = playerDetails_;
    if (currentTournament_) {
        auto [human, opponent] = GetCurrentTournamentRoundPlayerDetails();
        participants = {human, opponent};
    }
    co_await arrangement->ArrangePlayers(participants, players_);
    // Empty references go first because the loop and the sort below dereference seats without a
    // test. The count must then match exactly, since NextActiveIndex wraps at playerCount while it
    // indexes players_.
    std::erase_if(players_, [](const Ref<ZorbelSeat>& seat) { return !seat; });
    if (static_cast<int>(players_.size()) != playerCount) {
        Log::Error("{0}: {1} seats placed but playerCount is {2}; the game cannot start", gameObject().name(),
                   players_.size(), playerCount);
        co_return;
    }
    for (const Ref<ZorbelSeat>& seat : players_)
        if (!seat->isAi) {
            actualPlayer_ = seat;
            break;
        }
    // Turn order follows the seats' own index, not the order of placement. roundPlayerIndex_ is a
    // position in this sorted list, so the first seat is picked after the sort.
    std::stable_sort(players_.begin(), players_.end(),
                     [](const Ref<ZorbelSeat>& a, const Ref<ZorbelSeat>& b) { return a->index < b->index; });
    roundPlayerCount_ = 0;
    roundPlayerIndex_ = 0;
    currentPlayer_ = players_[0];
    co_await StartGame();
}

Routine Zorbel::StartGame() {
    // In a tournament the game-start announcement belongs to round 1; later matches skip it.
    if (!currentTournament_ || currentTournament_->roundNumber == 1) {
        if (GameStates* states = GameStates::Instance()) states->StartGame();
        OnGameStart.Raise();
    }
    Log::Info("StartGame!");
    ChangeRule();
    roundNumber_ = 1;
    currentTimerLength_ = fixedTimer ? Settings().fixedTimerDuration : Settings().maxTimerDuration;
    // -1 means the demo sets no duration; any other value replaces the length chosen above.
    if (const DemoOverrides* demo = world().services().Find<DemoOverrides>(); demo && demo->GetFixedTurnDuration() != -1)
        currentTimerLength_ = demo->GetFixedTurnDuration();
    currentRound_ = NewRound();
    activePlayerCount_ = playerCount;
    Log::Info("Current player = {0}", currentPlayer_->gameObject().name());
    OnBeforeRoundStarted.Raise();
    co_await Wait::Seconds(Settings().roundStartDuration);
    OnRoundStarted.Raise();
    // Looked up after the wait, because the seat may have gone in the meantime.
    ZorbelSeat* first = currentPlayer_.get();
    if (!first) co_return;
    if (IsHuman(*first)) SetKeyBoardEnabled(true);
    SpawnBomb();
    HandBombTo(*first);
    currentRound_->StartTimer(HalfFlight());
    // Words and the timer can end a turn from here on, once the bomb is in hand and the timer has
    // been started.
    currentState_ = State::WaitingForInput;
    OnPlayerChange.Raise(*first);
}

std::unique_ptr<ZorbelRound> Zorbel::NewRound() {
    // More time stretches every turn the level gives, the round's announcement and the bar with it;
    // the level's own lengths, and how they shorten from round to round, stay as designed.
    const float length = currentTimerLength_ * SettingsManager::TimerFactor(world().store());
    // The factor goes into a local value, so it does not build up: with a factor of 2, a 20-second
    // turn runs for 40, and the next round is again worked out from 20.
    return std::make_unique<ZorbelRound>(roundNumber_, length, [self = Ref<Zorbel>(this)] {
        if (self) self->OnRoundTimerFinished();
    }, *this);
}

void Zorbel::HandBombTo(ZorbelSeat& seat) {
    if (!bomb) return;
    // The callbacks test this reference first, so a seat that reports after the level has gone has
    // no effect.
    Ref<Zorbel> self(this);
    seat.ReceiveBomb(
        *bomb,
        [self](ZorbelSeat& p, const std::string& w) {
            if (self) self->OnPlayerSubmittedCorrectWord(p, w);
        },
        [self](ZorbelSeat& p, const std::string& w, const std::string& m) {
            if (self) self->OnPlayerSubmittedWrongWord(p, w, m);
        });
}


void Zorbel::ChangeRule() {
    ZorbelSeat* current = currentPlayer_.get();
    // During play currentPlayer_ is still the seat whose turn has just ended, as PickNextPlayer
    // runs later. With random letters, a seat that is out leaves the rule as it was, and the next
    // seat inherits its letter.
    if (useRandomLetter && current && !current->isActiveInGame()) return;
    const std::string lastWord = GetLastWord();
    char32_t letter;
    if (!lastWord.empty() && !useRandomLetter) {
        // Previous steps back from the end over one whole UTF-8 character, so an accented last
        // letter is not cut in half. After "tiger" the next word must start with "r".
        std::size_t end = lastWord.size();
        letter = utf8::Previous(lastWord, end);
    } else {
        letter = GetRandomStartingLetter();
    }
    if (!rules) {
        Log::Error("{0}: no rule set to change", gameObject().name());
        return;
    }
    rules->InitRules({std::make_shared<StartsWithLetterRule>(letter), std::make_shared<MinimumWordLengthRule>(MinimumWordLengthRule::defaultMinLength)});
    if (std::shared_ptr<WordRule> active = rules->GetActiveRule()) OnRuleChange.Raise(*active);
}

char32_t Zorbel::GetRandomStartingLetter() {
    // While demo overrides are registered they supply the letter, and the position in the shuffled
    // list does not move.
    if (const DemoOverrides* demo = world().services().Find<DemoOverrides>()) return demo->GetFixedStartingChar();
    if (randomStartingLetters_.empty()) {
        // Only a level started without InitDictionary gets here; 'a' keeps it playable.
        Log::Error("{0}: no starting letters; was InitDictionary called?", gameObject().name());
        return U'a';
    }
    // The index moves before the read and wraps at the end: with 5 letters, 4 is followed by 0, so
    // the whole list is used before an entry comes round again. NextTurnLetter repeats this step
    // without storing it.
    randomStartingLetterIndex_ += 1;
    if (randomStartingLetterIndex_ >= static_cast<int>(randomStartingLetters_.size())) randomStartingLetterIndex_ = 0;
    return randomStartingLetters_[randomStartingLetterIndex_];
}

void Zorbel::OnPlayerSubmittedCorrectWord(ZorbelSeat& player, const std::string& word) {
    if (currentState_ != State::WaitingForInput) return;
    // A seat whose turn it is not (a stale callback, a key pressed on the
    // human seat while a computer holds the bomb) cannot end the turn.
    if (currentPlayer_.get() != &player) return;
    // Closed before any event is raised, so a second word or the timer cannot end the same turn
    // again.
    currentState_ = State::EndTurnAnimation;
    OnWordAccepted.Raise(player, word);
    // A word earns its utf8::Length in coins, 5 for "house". They go to the seat and to the
    // record, because ClearPlayers destroys the seat between matches while the record carries the
    // total on.
    const int n = static_cast<int>(utf8::Length(word));
    player.AddCoins(n);
    if (player.myPlayerDetails) player.myPlayerDetails->currentScore += n;
    // The word has to be stored before GoToNextPlayer runs, as ChangeRule may take the next letter
    // from it.
    AddWord(word);
    if (currentRound_) currentRound_->StopTimer();
    if (!CheckActivePlayers()) {
        StartRoutine(EndGameWithDelay(1));
        return;
    }
    if (IsHuman(player)) {
        OnWordValidation.Raise(true, std::string());
        SetKeyBoardEnabled(false);
    }
    StartRoutine(GoToNextPlayerWithDelay());
}

void Zorbel::OnPlayerSubmittedWrongWord(ZorbelSeat& player, const std::string&, const std::string& message) {
    if (currentState_ == State::EndTurnAnimation) return;
    // A refused word costs no turn: state and timer stay as they are, and a computer's refusal is
    // not shown.
    if (IsHuman(player)) OnWordValidation.Raise(false, message);
}

void Zorbel::OnRoundTimerFinished() {
    if (currentState_ != State::WaitingForInput) return;
    ZorbelSeat* current = currentPlayer_.get();
    if (!current) return;
    std::string word;
    // A valid word still being typed when time runs out saves the human. The state is left at
    // WaitingForInput on purpose, since OnPlayerSubmittedCorrectWord would drop the submitted word
    // in any other.
    if (IsHuman(*current) && current->IsCurrentWordValid(word)) {
        current->AutoSubmitWordAtTimerFinish();
        return;
    }
    currentState_ = State::EndTurnAnimation;
    current->BlowUp();
    for (const Ref<ZorbelSeat>& seat : players_)
        if (seat && seat.get() != current) seat->DoVictory();
    ExplodeAndResetBomb();
    OnSeatBlownUp.Raise(*current);
    if (IsHuman(*current)) SetKeyBoardEnabled(false);
    if (CheckActivePlayers())
        StartRoutine(GoToNextPlayerWithDelay());
    else
        StartRoutine(EndGameWithDelay(1));
}

// Whether play can go on: the human must still be in, with at least one other seat. Human plus one
// computer gives 2 and continues; a human alone gives 1, and a human who is out ends the game
// however many computers remain.
bool Zorbel::CheckActivePlayers() const {
    int count = 0;
    for (const Ref<ZorbelSeat>& seat : players_) {
        if (!seat) continue;
        if (seat->isActiveInGame())
            ++count;
        else if (IsHuman(*seat))
            return false;
    }
    return count > 1;
}

int Zorbel::GetActivePlayerCount() const {
    return static_cast<int>(
        std::count_if(players_.begin(), players_.end(), [](const Ref<ZorbelSeat>& s) { return s && s->isActiveInGame(); }));
}

int Zorbel::NextActiveIndex(int currentIndex) const {
    // The level reader and the seating make playerCount the seats placed, and the game ends
    // before fewer than two are in.
    assert(static_cast<int>(players_.size()) == playerCount && "a seat index past the seats placed");
    assert(GetActivePlayerCount() >= 2 && "the next seat asked for with fewer than two seats in");
    const int count = static_cast<int>(players_.size());
    int index = currentIndex;
    // Seats that are out are skipped: with 4 seats, from index 3 and with seat 0 out, the search
    // tries 0 and returns 1. The last try is currentIndex itself, so the loop ends after one full
    // circle.
    for (int tries = 0; tries < count; ++tries) {
        index = (index + 1) % playerCount;
        if (players_[index] && players_[index]->isActiveInGame()) return index;
    }
    return currentIndex;
}

ZorbelSeat* Zorbel::GetNextValidPlayer(int currentIndex) const { return players_[NextActiveIndex(currentIndex)].get(); }

Routine Zorbel::GoToNextPlayerWithDelay() {
    // The throw aims at the seat after roundPlayerIndex_, so it must come before GoToNextPlayer
    // moves that index. Both use NextActiveIndex and so agree on the catcher.
    ThrowBombInTheAir();
    co_await Wait::Seconds(HalfFlight());
    co_await GoToNextPlayer();
}

Routine Zorbel::GoToNextPlayer() {
    if (ZorbelSeat* current = currentPlayer_.get()) current->ResetSelected();
    roundPlayerIndex_ = NextActiveIndex(roundPlayerIndex_);
    if (changeRuleAfterEachPlayer) {
        for (const Ref<ZorbelSeat>& seat : players_)
            if (seat) seat->ResetLastWord(0, false);
        ChangeRule();
    }
    // Counts turns taken in this round against the seats that were in when it began. With 4 seats
    // the fourth turn ends the round, even if one blew up on the way, because that seat has had
    // its turn.
    roundPlayerCount_ += 1;
    if (roundPlayerCount_ != activePlayerCount_) {
        PickNextPlayer();
        currentRound_->StartTimer(HalfFlight());
        currentState_ = State::WaitingForInput;
        co_return;
    }
    OnRoundFinished.Raise();
    // Recounted at the round's end and not at each explosion; lowering it mid-round would end the
    // round before the remaining seats had played.
    activePlayerCount_ = GetActivePlayerCount();
    GoToNextRound();
    roundPlayerCount_ = 0;
    currentState_ = State::EndTurnAnimation;
    OnBeforeRoundStarted.Raise();
    // With a fixed timer the next round follows at once, without the announcement's pause.
    if (!fixedTimer) co_await Wait::Seconds(Settings().roundStartDuration);
    OnRoundStarted.Raise();
    PickNextPlayer();
    currentRound_->StartTimer(HalfFlight());
    currentState_ = State::WaitingForInput;
}

void Zorbel::PickNextPlayer() {
    currentPlayer_ = players_[roundPlayerIndex_];
    ZorbelSeat* seat = currentPlayer_.get();
    if (!seat) return;
    Log::Info("Current player = {0}", seat->gameObject().name());
    if (IsHuman(*seat)) SetKeyBoardEnabled(true);
    // After an explosion the bomb is parked hidden; the next holder gets it back
    // in view instead of juggling an invisible bomb for the rest of the game.
    if (bomb && !bomb->activeSelf()) SpawnBomb();
    // The seat may be the human, whose keyboard is already enabled above; the state still blocks
    // words until GoToNextPlayer has started the timer.
    HandBombTo(*seat);
    OnPlayerChange.Raise(*seat);
}

void Zorbel::GoToNextRound() {
    roundNumber_ += 1;
    if (!fixedTimer) {
        const GameSettingsValues& s = Settings();
        // The length changes by timerRoundDelta and stays within its bounds: with a delta of -2
        // and a minimum of 5, 6 gives 4 and is raised to 5.
        currentTimerLength_ = std::clamp(currentTimerLength_ + s.timerRoundDelta, s.minTimerDuration, s.maxTimerDuration);
    }
    Log::Info("Start new round! duration={0}", currentTimerLength_);
    currentRound_ = NewRound();
    // When the rule changes after each turn, GoToNextPlayer has already set the new one; a second
    // change here would use up another random letter.
    if (!changeRuleAfterEachPlayer) {
        ChangeRule();
        for (const Ref<ZorbelSeat>& seat : players_)
            if (seat) seat->ResetLastWord(0, true);
    }
}


Routine Zorbel::EndGameWithDelay(float delay) {
    if (delay != 0) co_await Wait::Seconds(delay);
    ZorbelSeat* human = actualPlayer_.get();
    const bool humanIn = human && human->isActiveInGame();
    // A single game ends here whatever its result, and a tournament ends here when the human is
    // out. What follows is for a human who has won a bracket match.
    if (!currentTournament_ || !humanIn) {
        if (currentTournament_) currentTournament_->PlayerLost();
        if (world().services().Find<DemoOverrides>()) co_await Wait::Seconds(2);
        EndSingleGame();
        co_return;
    }
    OnRoundFinished.Raise();
    OnTournamentRoundFinished.Raise();
    // The next match may use the same words again, and its first ChangeRule finds no last word, so
    // it opens with a random letter.
    words_.clear();
    // Done before the test for the final, so that the last opponent's coins are in the score
    // EndSingleGame adds.
    co_await StealOpponentCoins_CR();
    if (currentTournament_->IsFinalRound()) {
        EndSingleGame();
        co_return;
    }
    AdvanceTournament();
}

Routine Zorbel::StealOpponentCoins_CR() {
    ZorbelSeat* human = actualPlayer_.get();
    ZorbelSeat* opponent = players_.size() > 1 ? players_[1].get() : nullptr;
    if (!human || !opponent) co_return;
    if (human->myPlayerDetails && opponent->myPlayerDetails) {
        // The records change before the animation starts, so the result holds even if no animation
        // is set. With 12 coins against 7, the human ends with 19 and the opponent with 0.
        human->myPlayerDetails->currentScore += opponent->myPlayerDetails->currentScore;
        opponent->myPlayerDetails->currentScore = 0;
    }
    // The steal runs on the winner's chest, so it ends with that chest; the
    // controller only waits for it and goes on even if the chest is gone.
    if (stealOpponentCoins) {
        RoutineHandle steal = stealOpponentCoins(*human, *opponent);
        co_await steal;
    }
}

void Zorbel::AdvanceTournament() {
    currentTournament_->Advance();
    // The old seats go before the results are shown; closing that screen leads to ArrangePlayers,
    // which seats the next pairing.
    ClearPlayers();
    OnShowRoundResults.Raise(*currentTournament_, CallbackOnce(&Zorbel::RoundResultPopupFinished));
}

void Zorbel::EndSingleGame() {
    OnGameEnd.Raise();
    ZorbelSeat* human = actualPlayer_.get();
    ScoreManager* score = ScoreManager::Instance();
    // Still being in at the end is what counts as a win, since the game goes on while the human
    // has an opponent left.
    if (human && human->isActiveInGame()) {
        Log::Info("WIN");
        if (score) {
            // The amount comes from the record, which also holds coins from earlier matches and
            // those taken from opponents.
            score->AddScore(human->myPlayerDetails ? static_cast<float>(human->myPlayerDetails->currentScore) : 0.f);
            score->SetLevelWon(true);
        }
    } else {
        Log::Info("LOSE");
        if (score) score->SetLevelWon(false);
    }
    SetKeyBoardEnabled(false);
    OnShowFinishPanel.Raise();
}

void Zorbel::ClearPlayers() {
    // Destroys the seats' objects; the participants' records stay in playerDetails_ for the next
    // match.
    for (const Ref<ZorbelSeat>& seat : players_)
        if (seat) world().Destroy(seat->gameObject());
    players_.clear();
}

void Zorbel::SpawnBomb() {
    ZorbelSeat* holder = currentPlayer_.get();
    if (!bomb || !holder) return;
    Transform& t = bomb->transform();
    // Uses the seat's own transform when it has no bomb holder. The zero position and identity
    // rotation then put the bomb exactly on that parent, wherever it was left before.
    t.SetParent(holder->dummyBombParent ? holder->dummyBombParent.get() : &holder->transform(), false);
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation(glm::quat(1, 0, 0, 0));
    bomb->SetActive(true);
    if (BombEffects* effects = bomb->GetComponent<BombEffects>()) effects->Appear();
}

void Zorbel::ThrowBombInTheAir() {
    ZorbelSeat* from = currentPlayer_.get();
    ZorbelSeat* to = GetNextValidPlayer(roundPlayerIndex_);
    if (!bomb || !from || !to) return;
    Transform& t = bomb->transform();
    // Detached from the thrower with its world position kept, so the flight starts where the bomb
    // is and does not follow the thrower's movements.
    t.SetParent(&transform(), true);
    // A word sent within the quarter second of the catch finds the bomb still
    // flying into the thrower's hands; that carry gives way to the throw.
    world().tweens().KillAllOf(*bomb);
    // With reduced motion the bomb does not fly: it shrinks away in the thrower's hands and grows
    // in the catcher's (ZorbelPlayer::ReceiveBomb), in the same time.
    if (SettingsManager::Get(world().store(), SettingsManager::Access::ReducedMotion)) {
        TransformTweens::Scale(t, glm::vec3(0), HalfFlight()).SetEase(Ease::InCubic);
        return;
    }
    // The throw ends half a unit above the midpoint between the two seats: targets at (0, 1, 0)
    // and (2, 1, 0) give (1, 1.5, 0). The catcher takes over from there.
    const glm::vec3 target = (from->GetBombTargetPosition() + to->GetBombTargetPosition()) * 0.5f + glm::vec3(0, 0.5f, 0);
    TransformTweens::Move(t, target, HalfFlight()).SetEase(Ease::InCubic);
}

void Zorbel::ExplodeAndResetBomb() {
    if (!bomb) return;
    // A carry or throw still running would go on moving the bomb after it has been parked.
    world().tweens().KillAllOf(*bomb);
    // Triggered while the bomb is still where it was held, before it moves back to its container.
    if (BombEffects* effects = bomb->GetComponent<BombEffects>()) effects->Explode();
    Transform& t = bomb->transform();
    t.SetParent(bombStartingContainer ? bombStartingContainer.get() : &transform(), false);
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation(glm::quat(1, 0, 0, 0));
    bomb->SetActive(false);
}

void Zorbel::AddWord(const std::string& word) {
    // Stored in lower case, while Contains compares exactly, so words to be checked must come in
    // lower case as well.
    words_.push_back(utf8::ToLower(word));
}

bool Zorbel::Contains(const std::string& word) const { return std::find(words_.begin(), words_.end(), word) != words_.end(); }

bool Zorbel::IsValidWordThisRound(const std::string& word) const { return !word.empty() && !Contains(word); }

char32_t Zorbel::StartingLetter() const {
    if (!rules) return 0;
    auto rule = std::dynamic_pointer_cast<StartsWithLetterRule>(rules->GetActiveRule());
    // An active rule of another kind gives 0, the same as no rule.
    return rule ? rule->startingChar() : 0;
}

bool Zorbel::JudgeWord(const std::string& word, std::string& message) const {
    // The first failing test decides the message. Without a rule set this step is passed over, but
    // without a dictionary every word that reaches the next one is refused.
    if (rules && !rules->Validate(word, message)) return false;
    std::vector<std::string> possibles;
    if (!dictionary || !dictionary->CheckWord(word, possibles)) {
        message = "Invalid word!";
        return false;
    }
    if (!IsValidWordThisRound(word)) {
        message = "Already used word!";
        return false;
    }
    message.clear();
    return true;
}

// Predicts the letter the next seat would get if `word` were accepted now, without changing
// anything. It mirrors GoToNextPlayer, ChangeRule and GetRandomStartingLetter, so a change to how
// they choose the letter has to be made here too.
char32_t Zorbel::NextTurnLetter(const std::string& word) const {
    if (currentState_ != State::WaitingForInput || word.empty()) return 0;
    // As GoToNextPlayer and ChangeRule will go: a new rule only after each turn, or at a round's end.
    const bool roundEnds = roundPlayerCount_ + 1 >= activePlayerCount_;
    // With 4 seats in and 3 turns done, this word ends the round and brings a new rule; with 2
    // done, the present letter stays.
    if (!changeRuleAfterEachPlayer && !roundEnds) {
        const std::shared_ptr<WordRule> active = rules ? rules->GetActiveRule() : nullptr;
        const auto* letter = dynamic_cast<const StartsWithLetterRule*>(active.get());
        return letter ? letter->startingChar() : 0;
    }
    if (!useRandomLetter) {
        // Read from the argument, because the word is not in words_ until it has been accepted.
        std::size_t end = word.size();
        return utf8::Previous(word, end);
    }
    if (const DemoOverrides* demo = world().services().Find<DemoOverrides>()) return demo->GetFixedStartingChar();
    if (randomStartingLetters_.empty()) return 0;
    // Looks one entry ahead and leaves the index alone: at 2 of 5 letters it reads entry 3, at 4
    // it wraps to entry 0.
    const std::size_t next = static_cast<std::size_t>(randomStartingLetterIndex_ + 1);
    return randomStartingLetters_[next < randomStartingLetters_.size() ? next : 0];
}

std::string Zorbel::GetLastWord() const { return words_.empty() ? std::string() : words_.back(); }

// The first arrangement that is active and enabled wins, so a level can carry several and switch
// between them.
PlayerArrangement* Zorbel::GetArrangement() const {
    for (PlayerArrangement* arrangement : gameObject().GetComponents<PlayerArrangement>())
        if (arrangement->isActiveAndEnabled()) return arrangement;
    return nullptr;
}

// Compares identity with the seat found in ArrangePlayers_CR, so no seat counts as human before
// that has run.
bool Zorbel::IsHuman(const ZorbelSeat& seat) const { return actualPlayer_.get() == &seat; }

void Zorbel::SetKeyBoardEnabled(bool enabled) { OnKeyboardEnabledChange.Raise(enabled); }

}  // namespace zorbel
