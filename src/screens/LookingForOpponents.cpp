/*
 * Runs the bracket overlay as coroutines over one shared display state. Show and ShowRound clear
 * the old display with ResetVisible, then StartShow stops running routines and starts Show_CR,
 * which sorts the players, fades in and makes the rows. Given a callback, Show_CR then fades out
 * and calls it; without one it sets canContinue_ and ends, leaving Continue to fade out and run
 * continueAction_.
 */
#include "screens/LookingForOpponents.hpp"

#include "game/ZorbelTournament.hpp"
#include "platform/scene/World.hpp"
#include "platform/scene/TransformTweens.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiTweens.hpp"
#include "screens/LookingForOpponentsRow.hpp"

#include <algorithm>

namespace zorbel {
namespace {

constexpr double searchResultPause = 1.5;

}  // namespace

void LookingForOpponents::OnEnable() {
    if (bg) bgAlpha_ = bg->alpha();
    SetShown(roundWonContainer, false);
}

void LookingForOpponents::Show(ZorbelTournament& tournament, std::function<void()> callback) {
    ResetVisible();
    // Has to follow ResetVisible, which clears the flag.
    searching_ = true;
    if (label) label->SetText(lookingForPlayersLabel);
    SetShown(continueButton, false);
    StartShow(tournament, false, 0, std::move(callback));
}

void LookingForOpponents::ShowRound(ZorbelTournament& tournament, std::function<void()> callback) {
    ResetVisible();
    if (label) label->SetText(tournament.GetRoundLabel().value_or(""));
    // Stays empty when there is a continue button, and Show_CR takes an empty callback to mean
    // that the display waits for a press.
    std::function<void()> closesItself;
    if (continueButton) {
        continueButton->SetActive(true);
        continueAction_ = std::move(callback);
    } else {
        // Nothing to press: the results close by themselves, or the level would wait for ever.
        closesItself = std::move(callback);
    }
    StartShow(tournament, true, 1.0f, std::move(closesItself));
    // Comes last because ResetVisible hides this container, and so does OnEnable, which activating
    // the object in StartShow may run.
    SetShown(roundWonContainer, true);
}

void LookingForOpponents::StartShow(const ZorbelTournament& tournament, bool showScores, float timeOnScreen,
                                    std::function<void()> callback) {
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    // A display still running from before would go on drawing rows into this one.
    StopAllRoutines();
    // The players and the round label go in by value, so the coroutine keeps its own list and
    // holds no reference to the tournament across its waits.
    StartRoutine(Show_CR(tournament.startingPlayers(), tournament.GetRoundLabel(), showScores, timeOnScreen,
                         std::move(callback)));
}

void LookingForOpponents::Continue() {
    if (canContinue_) continueRoutine_ = StartRoutine(Continue_CR());
}

bool LookingForOpponents::IsWaitingForContinue() const {
    // canContinue_ stays true during the fade-out, so the running routine is what tells that a
    // press has already been taken.
    return canContinue_ && continueAction_ && !continueRoutine_.IsRunning();
}

void LookingForOpponents::ResetVisible() {
    panelShown_ = false;
    searching_ = false;
    if (container) container->SetLocalScale(glm::vec3(0));
    if (bg) {
        bg->SetAlpha(0);
        bg->gameObject().SetActive(false);
    }
    if (rowHolder)
        for (Transform* row : rowHolder->children()) world().Destroy(row->gameObject());
    // Reaches rows made while rowHolder was unset, which the loop over its children cannot find.
    for (const Ref<LookingForOpponentsRow>& row : rows_)
        if (row) world().Destroy(row->gameObject());
    rows_.clear();
    SetShown(roundWonContainer, false);
}

std::vector<PlayerDetailsPtr> LookingForOpponents::SortPlayers(const ZorbelTournament& tournament,
                                                               PlayerDetailsPtr& actualPlayer, int& actualPlayerIndex) {
    return SortPlayers(tournament.startingPlayers(), actualPlayer, actualPlayerIndex);
}

std::vector<PlayerDetailsPtr> LookingForOpponents::SortPlayers(std::vector<PlayerDetailsPtr> players,
                                                               PlayerDetailsPtr& actualPlayer, int& actualPlayerIndex) {
    // Being in the game outranks any score: players with 30 (in), 50 (out) and 40 (in) come out as
    // 40, 30, 50. The stable sort is what keeps ties in starting order.
    std::stable_sort(players.begin(), players.end(), [](const PlayerDetailsPtr& a, const PlayerDetailsPtr& b) {
        if (a->stillInGame != b->stillInGame) return a->stillInGame;
        return a->currentScore > b->currentScore;
    });
    actualPlayer = nullptr;
    actualPlayerIndex = -1;
    for (std::size_t i = 0; i < players.size(); ++i)
        if (!players[i]->isAi) {
            actualPlayer = players[i];
            actualPlayerIndex = static_cast<int>(i);
            break;
        }
    return players;
}

Routine LookingForOpponents::FadeIn_CR() {
    if (bg) {
        bg->gameObject().SetActive(true);
        UiTweens::Fade(*bg, bgAlpha_, showDuration);
        co_await Wait::Seconds(showDuration);
    }
    panelShown_ = true;
    if (container) TransformTweens::Scale(*container, glm::vec3(1), showDuration);
    co_await Wait::Seconds(showDuration);
}

// Mirrors FadeIn_CR: the panel shrinks first and the backdrop fades after it, so panelShown_ is
// already false while the backdrop is still visible.
Routine LookingForOpponents::FadeOut_CR() {
    if (container) TransformTweens::Scale(*container, glm::vec3(0), showDuration);
    co_await Wait::Seconds(showDuration);
    panelShown_ = false;
    if (bg) {
        UiTweens::Fade(*bg, 0, showDuration);
        co_await Wait::Seconds(showDuration);
    }
}

void LookingForOpponents::CreateRow(PlayerDetails& player, int rank, bool showScores) {
    if (!rowTemplate.valid()) return;
    GameObject& object = rowTemplate.Instantiate(world(), rowHolder.get());
    auto* row = object.GetComponentInChildren<LookingForOpponentsRow>(true);
    if (!row) return;
    rows_.emplace_back(row);
    row->Initialize(player, rank, showScores);
    if (player.stillInGame) return;
    if (player.lostThisRound) {
        // Drawn once: the next display shows this loss as an old one.
        player.lostThisRound = false;
        row->ShowLoss(true, showDuration);
    } else {
        row->ShowLoss(false, 0);
    }
}

Routine LookingForOpponents::CreateRows_CR(std::vector<PlayerDetailsPtr> players, PlayerDetailsPtr actualPlayer,
                                           int actualPlayerIndex, bool showScores, double step) {
    if (showScores) {
        for (std::size_t i = 0; i < players.size(); ++i) CreateRow(*players[i], static_cast<int>(i) + 1, true);
        co_return;
    }
    // The human's row is made first but keeps its sorted rank. As third of four, the player
    // appears at once with rank 3, then ranks 1, 2 and 4 follow, one step apart.
    if (actualPlayer) CreateRow(*actualPlayer, actualPlayerIndex + 1, false);
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (players[i] == actualPlayer) continue;
        co_await Wait::Seconds(step);
        CreateRow(*players[i], static_cast<int>(i) + 1, false);
    }
}

Routine LookingForOpponents::Show_CR(std::vector<PlayerDetailsPtr> startingPlayers,
                                     std::optional<std::string> roundLabel, bool showScores, float timeOnScreen,
                                     std::function<void()> callback) {
    canContinue_ = false;
    // ResetVisible's rows are destroyed only at the end of the frame, so waiting here keeps them
    // from sharing the holder with the new ones.
    co_await Wait::NextFrame();
    PlayerDetailsPtr actualPlayer;
    int actualPlayerIndex = -1;
    auto players = SortPlayers(std::move(startingPlayers), actualPlayer, actualPlayerIndex);
    // A bracket of one has no opponents to pace out.
    const double step = players.size() > 1 ? duration / static_cast<double>(players.size() - 1) : 0.0;
    co_await FadeIn_CR();
    co_await CreateRows_CR(std::move(players), actualPlayer, actualPlayerIndex, showScores, step);
    if (!showScores) {
        searching_ = false;
        if (label) label->SetText(roundLabel.value_or(""));
        for (const Ref<LookingForOpponentsRow>& row : rows_)
            if (row) row->ShowScore();
        co_await Wait::Seconds(searchResultPause);
    }
    if (!callback) {
        canContinue_ = true;
        co_return;
    }
    if (timeOnScreen > 0) co_await Wait::Seconds(timeOnScreen);
    co_await Wait::Seconds(hideDelay);
    co_await FadeOut_CR();
    callback();
}

Routine LookingForOpponents::Continue_CR() {
    co_await FadeOut_CR();
    if (continueAction_) {
        // Emptied before the call, so that a second routine from a repeated press finds nothing to
        // run, and an action that opens another results display can store its own successor here.
        auto action = std::move(continueAction_);
        continueAction_ = nullptr;
        action();
    }
}

}  // namespace zorbel
