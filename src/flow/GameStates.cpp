/*
 * Flips the running flag on the world's instance before raising the matching event, so a listener
 * that asks IsGameRunning already gets the new state.
 */
#include "flow/GameStates.hpp"

#include "platform/scene/World.hpp"

namespace zorbel {

void GameStates::StartGame() {
    GameStates* s = Instance();
    if (!s) return;
    s->isRunning = true;
    s->OnGameStart.Raise();
}

void GameStates::StopGame() {
    GameStates* s = Instance();
    if (!s) return;
    s->isRunning = false;
    s->OnGameFinish.Raise();
}

bool GameStates::IsGameRunning() { return Instance() && Instance()->isRunning; }

}  // namespace zorbel
