#pragma once
#include "game/GameSettings.hpp"
#include "game/SeatTurn.hpp"
#include "game/ZorbelRound.hpp"
#include "game/ZorbelSeat.hpp"
#include "platform/core/Event.hpp"
#include "platform/routine/Routine.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/core/Ref.hpp"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zorbel {

class PlayerArrangement;
struct PlayerDetails;
class WordRule;
class ZorbelDictionary;
class ZorbelRules;
class ZorbelTournament;

/// The game controller of one level: it seats the players, passes the bomb
/// from seat to seat, sets each turn's letter, runs the turn timer, accepts
/// or rejects words, blows up the seat whose time runs out, counts rounds,
/// ends the game and, in a tournament level, plays the bracket match by
/// match. One lives on each level's root object and dies with the level.
///
/// `currentState` is the single guard between the three ways a turn can end
/// (an accepted word, a rejected word, the timer): whichever comes first while
/// the state is `WaitingForInput` owns the turn; the others are ignored.
class Zorbel : public Behaviour, public SeatTurn {
public:
    enum class State { NotStarted = 0, WaitingForInput = 1, EndTurnAnimation = 2, Finished = 3 };

    using RuleChanged = Event<WordRule&>;
    using CurrentGameStarted = Event<>;
    using CurrentPlayerChanged = Event<ZorbelSeat&>;
    using WordValidation = Event<bool, const std::string&>;
    using RoundFinished = Event<>;
    using BeforeRoundStarted = Event<>;
    using RoundStarted = Event<>;
    using TournamentRoundFinished = Event<>;
    /// A screen the controller opens and waits on; the callback must come back once, when it is done.
    using ScreenShown = Event<ZorbelTournament&, std::function<void()>>;

    // Designer-set: a level's layout fills these before the scene starts.
    Ref<Transform> playeContainer;
    Ref<ZorbelRules> rules;
    Ref<GameObject> bomb;
    Ref<Transform> bombStartingContainer;
    bool changeRuleAfterEachPlayer = false;
    bool useRandomLetter = true;
    int playerCount = 5;
    bool isTournament = true;
    int tournamentPlayerCount = 5;
    bool fixedTimer = false;
    bool winnerStealsCoins = true;
    /// The level's own computer-opponent values; null, or empty tables, leave the main scene's.
    std::shared_ptr<const LevelAISettings> aiSettings;

    // Set by the level wiring before InitDictionary.
    Ref<ZorbelDictionary> dictionary;
    /// Gives each seat, once placed and before it prepares itself, what the main scene shares with
    /// the seats (the speech bubble); the level wiring sets it. Unset, seats get nothing more.
    std::function<void(ZorbelSeat&)> fitSeat;

    RuleChanged OnRuleChange;
    CurrentGameStarted OnGameStart;
    CurrentPlayerChanged OnPlayerChange;
    WordValidation OnWordValidation;
    RoundFinished OnRoundFinished;
    BeforeRoundStarted OnBeforeRoundStarted;
    RoundStarted OnRoundStarted;
    TournamentRoundFinished OnTournamentRoundFinished;

    // What the controller asks of the screens, heard by the screen layer that the level
    // wiring connects; raised in the order the screens are to hear them.
    /// The opponent search of a tournament level; the callback comes when it has hidden itself.
    ScreenShown OnShowLookingForOpponents;
    /// The round results after a won match; the callback comes when the player continues.
    ScreenShown OnShowRoundResults;
    /// The search and bracket screen is to be hidden before seating.
    Event<> OnResetLookingForOpponents;
    /// The on-screen keyboard slides in (true) or out (false).
    Event<bool> OnKeyboardEnabledChange;
    /// The game is over: touch input stops, before the result is handed over.
    Event<> OnGameEnd;
    /// The result is handed over: the finish panel is to be shown.
    Event<> OnShowFinishPanel;
    /// A seat's word was accepted (lower case), before its coins are counted; for every seat.
    Event<ZorbelSeat&, const std::string&> OnWordAccepted;
    /// The bomb went off in the seat's hands, which is out of the game.
    Event<ZorbelSeat&> OnSeatBlownUp;
    /// Runs the winner's chest taking the opponent's coins and gives the routine to wait on;
    /// the level wiring sets it. Unset, the coins are counted over without a show.
    std::function<RoutineHandle(ZorbelSeat& winner, ZorbelSeat& opponent)> stealOpponentCoins;

    Zorbel();
    ~Zorbel() override;

    State currentState() const { return currentState_; }
    /// The current round's timer; none before the first game starts.
    ZorbelRound* currentRound() const override { return currentRound_.get(); }
    /// The human seat of the current game; none before seating or once it is destroyed.
    ZorbelSeat* actualPlayer() const;
    /// The seat that holds the bomb or has just held it.
    ZorbelSeat* currentPlayer() const override;
    /// The bracket; none outside tournament levels.
    ZorbelTournament* currentTournament() const override { return currentTournament_.get(); }
    /// The seats of the current game in seat-index order (destroyed seats read as absent).
    const std::vector<Ref<ZorbelSeat>>& players() const { return players_; }
    /// Every participant of the level, made once on first need.
    const std::vector<std::shared_ptr<PlayerDetails>>& playerDetails() const { return playerDetails_; }
    /// The words accepted in the current game, in lower case, oldest first.
    const std::vector<std::string>& words() const { return words_; }
    /// The letters a random rule may start with.
    const std::vector<char32_t>& validLetters() const { return validLetters_; }
    const std::vector<char32_t>& randomStartingLetters() const { return randomStartingLetters_; }
    int roundNumber() const { return roundNumber_; }
    float currentTimerLength() const { return currentTimerLength_; }
    int roundPlayerIndex() const { return roundPlayerIndex_; }
    int roundPlayerCount() const { return roundPlayerCount_; }
    int activePlayerCount() const { return activePlayerCount_; }
    /// The letter the next turn will ask for once the holder's `word` is accepted, read before the
    /// controller takes it: the word's last letter where the rule chains, the rule's own letter
    /// where it keeps it through the round, the next drawn letter otherwise; 0 outside a turn.
    char32_t NextTurnLetter(const std::string& word) const;

    /// Takes the random-rule letters from `dictionary` and shuffles them once for the level.
    void InitDictionary();
    /// Starts a tournament level: participants, bracket, then the opponent search screen.
    void ShowLookingForOpponents();
    /// The opponent search screen has hidden itself: seat the human's match.
    void FinishedLookingForOpponents();
    /// Seats the players of the next game and starts it (deferred: seating takes 0.25 s a seat).
    void ArrangePlayers();
    /// The round results after a won match were closed: seat the next match.
    void RoundResultPopupFinished();
    /// Makes the level's participants the first time it is called; later calls do nothing.
    void ChoosePlayerDetails();
    /// The two participants of the human's match in the current tournament round, human first.
    std::pair<std::shared_ptr<PlayerDetails>, std::shared_ptr<PlayerDetails>>
    GetCurrentTournamentRoundPlayerDetails() const;

    /// False for an empty word or one already accepted this game; the comparison is exact.
    bool IsValidWordThisRound(const std::string& word) const override;
    /// The first letter of the active rule; 0 when no letter rule is active.
    char32_t StartingLetter() const override;
    /// The rules, then the dictionaries, then this game's words; a refusal says why in `message`.
    bool JudgeWord(const std::string& word, std::string& message) const override;
    ZorbelDictionary* dictionaries() const override { return dictionary.get(); }
    const LevelAISettings* levelAISettings() const override { return aiSettings.get(); }
    /// The last accepted word of this game; empty when there is none.
    std::string GetLastWord() const;
    /// The first seat arrangement on this object that is active and enabled; none if there is none.
    PlayerArrangement* GetArrangement() const;

    /// A seat's word was accepted; ignored unless a turn is waiting for input.
    void OnPlayerSubmittedCorrectWord(ZorbelSeat& player, const std::string& word);
    /// A seat's word was refused; only the human seat's refusals are announced.
    void OnPlayerSubmittedWrongWord(ZorbelSeat& player, const std::string& word, const std::string& message);
    /// The running turn's countdown reached 0.
    void OnRoundTimerFinished();

protected:
    void Start() override;

private:
    Routine ArrangePlayers_CR();
    Routine StartGame();
    Routine GoToNextPlayerWithDelay();
    Routine GoToNextPlayer();
    Routine EndGameWithDelay(float delay);
    Routine StealOpponentCoins_CR();
    std::function<void()> CallbackOnce(void (Zorbel::*step)());
    void AdvanceTournament();
    void PickNextPlayer();
    void GoToNextRound();
    void ChangeRule();
    char32_t GetRandomStartingLetter();
    bool CheckActivePlayers() const;
    int GetActivePlayerCount() const;
    ZorbelSeat* GetNextValidPlayer(int currentIndex) const;
    int NextActiveIndex(int currentIndex) const;
    void HandBombTo(ZorbelSeat& seat);
    void SpawnBomb();
    void ThrowBombInTheAir();
    void ExplodeAndResetBomb();
    void EndSingleGame();
    void ClearPlayers();
    void AddWord(const std::string& word);
    bool Contains(const std::string& word) const;
    bool IsHuman(const ZorbelSeat& seat) const;
    void SetKeyBoardEnabled(bool enabled);
    std::unique_ptr<ZorbelRound> NewRound();

    State currentState_ = State::NotStarted;
    std::vector<char32_t> validLetters_;
    std::vector<char32_t> randomStartingLetters_;
    int randomStartingLetterIndex_ = -1;
    std::vector<Ref<ZorbelSeat>> players_;
    int roundNumber_ = 0;
    std::unique_ptr<ZorbelRound> currentRound_;
    Ref<ZorbelSeat> actualPlayer_;
    Ref<ZorbelSeat> currentPlayer_;
    int roundPlayerCount_ = 0;
    int roundPlayerIndex_ = 0;
    int activePlayerCount_ = 0;
    float currentTimerLength_ = 0;
    std::vector<std::string> words_;
    std::vector<std::shared_ptr<PlayerDetails>> playerDetails_;
    std::unique_ptr<ZorbelTournament> currentTournament_;
};

}  // namespace zorbel
