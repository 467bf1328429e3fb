/*
 * Switches between the exclusive panels and slides the keyboard with one reusable tween. ShowPanel
 * sets the containers first and then the keyboard: the in-game panel goes through the slide, while
 * the other two drop the tween and place the keyboard off screen at once. The keyboard parts and
 * the bracket screen may be unset, and the steps that need them are then skipped.
 */
#include "screens/UIManager.hpp"

#include "flow/GameStates.hpp"
#include "flow/LevelLoaderDebugMenu.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiTweens.hpp"
#include "players/KeyboardInput.hpp"
#include "screens/LookingForOpponents.hpp"

namespace zorbel {

void UIManager::Start() {
    if (!CanShowDebugLevelMenu() && debugLevels) debugLevels->SetActive(false);
    SetKeyBoardEnabled(false);
}

void UIManager::ShowLoader() { SetShown(loader, true); }

void UIManager::HideLoader() { SetShown(loader, false); }

bool UIManager::CanShowDebugLevelMenu() const {
    if (!world().application().isDebugBuild() || !debugLevels) return false;
    // No menu among our children: the panel has nothing to offer, so it is not shown.
    const auto* menu = gameObject().GetComponentInChildren<LevelLoaderDebugMenu>(true);
    return menu && !menu->forceDisable;
}

void UIManager::ShowPanel(Panel panel) {
    // Going back to the start panel closes the settings and brings their button back; the other
    // panels leave both as they are.
    if (panel == Panel::Start) ToggleSettingsMenu(false);
    SetShown(startContainer, panel == Panel::Start);
    SetShown(inGameContainer, panel == Panel::InGame);
    SetShown(finishGameContainer, panel == Panel::Finish);
    if (panel == Panel::InGame) {
        SetKeyBoardEnabled(false);
        ResetLookingForOppeonents();
        return;
    }
    if (keyboardInput) keyboardInput->HideValidation();
    if (keyboardContainer) keyboardContainer->SetAnchoredPosition({0, keyboardOffsecreenPosition});
    if (keyboardHide_.IsActive()) keyboardHide_.Kill();
    // With the tween gone, the next SetKeyBoardEnabled builds a new one instead of resuming a
    // slide whose position was overwritten here.
    keyboardHide_ = Tween();
}

void UIManager::ToggleSettingsMenu(bool enable) {
    SetShown(settingsMenu, enable);
    SetShown(settingsMenuButton, !enable);
}

void UIManager::SetKeyBoardEnabled(bool enabled) {
    if (!keyboardContainer) return;
    // The tween is built from the on-screen position to the off-screen one, so forward hides and
    // backwards shows. It must outlive its own completion, or there would be nothing left to play
    // backwards.
    if (!keyboardHide_.IsActive()) {
        keyboardContainer->SetAnchoredPosition({0, 0});
        keyboardHide_ = UiTweens::AnchorMoveY(*keyboardContainer, keyboardOffsecreenPosition, 0.1).SetAutoKill(false);
    }
    keyboardHide_.Pause();
    if (!enabled) {
        keyboardHide_.PlayForward();
    } else {
        if (keyboardInput) keyboardInput->HideValidation();
        keyboardHide_.PlayBackwards();
    }
}

void UIManager::TapToStartPressed() { GameStates::StartGame(); }

void UIManager::ShowLookingForOpponents(ZorbelTournament& tournament, std::function<void()> callback) {
    // An empty callback is skipped below, since calling an empty std::function throws.
    if (lookingForOpponents) lookingForOpponents->Show(tournament, std::move(callback));
    else if (callback) callback();
}

void UIManager::ShowRoundResults(ZorbelTournament& tournament, std::function<void()> callback) {
    if (lookingForOpponents) lookingForOpponents->ShowRound(tournament, std::move(callback));
    else if (callback) callback();
}

void UIManager::ResetLookingForOppeonents() {
    if (lookingForOpponents) lookingForOpponents->ResetVisible();
}

}  // namespace zorbel
