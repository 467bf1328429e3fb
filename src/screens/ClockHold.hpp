#pragma once
// Holds the game's clock while its object is shown: a menu over a timed turn
// must not let the fuse burn down behind it. On hiding, the clock goes back
// to the rate it had when the hold began, so a hold inside another one (the
// menu opened while something else already stopped the clock) lets go of
// only its own.
#include "platform/scene/Behaviour.hpp"

namespace zorbel {

class ClockHold : public Behaviour {
public:
    /// Whether this hold is the one stopping the clock now.
    bool holding() const { return holding_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool holding_ = false;
    float heldScale_ = 1;
};

}  // namespace zorbel
