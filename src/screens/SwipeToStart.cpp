/*
 * On a press, switches panels through the UI manager before starting the game.
 */
#include "screens/SwipeToStart.hpp"

#include "flow/GameStates.hpp"
#include "screens/UIManager.hpp"

namespace zorbel {

void SwipeToStart::OnPointerDown() {
    if (!uiManager) return;
    uiManager->ShowPanel(UIManager::Panel::InGame);
    GameStates::StartGame();
}

}  // namespace zorbel
