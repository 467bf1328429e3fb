#pragma once
// The main scene's game-running flag: set when a game starts, cleared when the
// level loader stops the game after a level is unloaded. Its two events tell
// the score and the touch input that a game has started or finished.
#include "platform/core/Event.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"

namespace zorbel {

class GameStates : public Behaviour {
public:
    using GameStart = Event<>;

    /// The current world's instance, or none; the static operations do nothing without one.
    static GameStates* Instance();

    /// isRunning becomes true, then OnGameStart is raised.
    static void StartGame();
    /// isRunning becomes false, then OnGameFinish is raised.
    static void StopGame();
    static bool IsGameRunning();

    bool isRunning = false;
    GameStart OnGameStart;
    GameStart OnGameFinish;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace zorbel
