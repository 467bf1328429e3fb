#pragma once
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

namespace zorbel {

/// The main scene's holder of the game's start and finish. Only the operation
/// the game controller calls is declared so far; the holder and its events
/// come with the level wiring. Instance() is none until one exists, and the
/// controller skips the call then.
class GameStates : public Behaviour {
public:
    /// The single instance, or none.
    static GameStates* Instance() { return instance_.get(); }

    /// Announces that the level's game has started.
    virtual void StartGame() = 0;

protected:
    inline static Ref<GameStates> instance_;
};

}  // namespace zorbel
