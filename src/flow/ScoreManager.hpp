#pragma once
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

namespace zorbel {

/// The main scene's holder of the level's score and won flag. Only the
/// operations the game controller calls are declared so far; the score itself
/// comes with the level wiring. Instance() is none until one exists, and the
/// controller skips the calls then.
class ScoreManager : public Behaviour {
public:
    /// The single instance, or none.
    static ScoreManager* Instance() { return instance_.get(); }

    /// Adds to the level's score.
    virtual void AddScore(float scoreToAdd) = 0;
    /// Records whether the level was won.
    virtual void SetLevelWon(bool levelWon) = 0;

protected:
    inline static Ref<ScoreManager> instance_;
};

}  // namespace zorbel
