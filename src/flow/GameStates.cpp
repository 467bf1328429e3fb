#include "flow/GameStates.hpp"

namespace zorbel {

void GameStates::Awake() { instance_ = this; }

void GameStates::OnDestroy() {
    if (instance_.get() == this) instance_.reset();
}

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
