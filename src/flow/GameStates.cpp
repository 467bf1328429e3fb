#include "flow/GameStates.hpp"

#include "platform/scene/World.hpp"

namespace zorbel {

GameStates* GameStates::Instance() { return CurrentService<GameStates>(); }

void GameStates::Awake() { world().services().Register<GameStates>(*this, token()); }

void GameStates::OnDestroy() { world().services().Unregister<GameStates>(this); }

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
