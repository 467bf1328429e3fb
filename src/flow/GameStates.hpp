#pragma once
// The main scene's game-running flag: set when a game starts, cleared when the
// level loader stops the game after a level is unloaded. Its two events tell
// the score and the touch input that a game has started or finished.
#include "platform/core/Event.hpp"
#include "platform/scene/Service.hpp"
#include "platform/core/Ref.hpp"

namespace zorbel {

class GameStates : public Service<GameStates> {
public:
    using GameStart = Event<>;

    // Without an instance in the current world the static operations do nothing.
    /// isRunning becomes true, then OnGameStart is raised.
    static void StartGame();
    /// isRunning becomes false, then OnGameFinish is raised.
    static void StopGame();
    static bool IsGameRunning();

    bool isRunning = false;
    GameStart OnGameStart;
    GameStart OnGameFinish;
};

}  // namespace zorbel
