/*
 * Fills the finish panel from a coroutine started each time the panel is enabled. Show reads the
 * stored result and the controller's current tournament, picks the won or the lost container,
 * writes the texts and, after a pause, grows the continue button. Without a tournament it hides
 * both containers and ends early.
 */
#include "screens/TournamentEndScreen.hpp"

#include "flow/LevelLoader.hpp"
#include "flow/ScoreManager.hpp"
#include "game/Zorbel.hpp"
#include "game/ZorbelTournament.hpp"
#include "platform/scene/World.hpp"
#include "platform/scene/TransformTweens.hpp"
#include "platform/ui/Text.hpp"
#include "screens/LookingForOpponents.hpp"

#include <fmt/format.h>

namespace zorbel {
namespace {

constexpr double continueButtonDelay = 0.5;
constexpr double continueButtonGrow = 0.25;

}  // namespace

void TournamentEndScreen::OnEnable() { StartRoutine(Show()); }

void TournamentEndScreen::Continue() { LevelLoader::RestartLevel(0); }

Routine TournamentEndScreen::Show() {
    // Shrunk before the early return and the wait, so a button left at full size by an earlier
    // showing is not up too soon.
    if (continueButton) continueButton->SetLocalScale(glm::vec3(0));
    const bool won = ScoreManager::GetLevelWon();
    if (lookingForOpponents) lookingForOpponents->ResetVisible();
    Zorbel* controller = world().FindObjectOfType<Zorbel>();
    ZorbelTournament* tournament = controller ? controller->currentTournament() : nullptr;
    // The finish panel is shared by every level; a table game has no bracket to end.
    SetShown(winContainer, tournament && won);
    SetShown(loseContainer, tournament && !won);
    if (!tournament) co_return;
    if (scoreLabel) scoreLabel->SetText(std::to_string(ScoreManager::GetScoreAsInt()));
    if (loseLabel) loseLabel->SetText(fmt::format(fmt::runtime(loseLabelFormat), tournament->GetRoundLabel().value_or("")));
    if (!won && lookingForOpponents) lookingForOpponents->ShowRound(*tournament, nullptr);
    // The rest of the panel is in place before this wait; the button starts growing 0.5 s later
    // and is full size at 0.75 s.
    co_await Wait::Seconds(continueButtonDelay);
    if (continueButton) TransformTweens::Scale(*continueButton, glm::vec3(1), continueButtonGrow);
}

}  // namespace zorbel
