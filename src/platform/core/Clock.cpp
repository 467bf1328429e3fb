/*
 * Moves scaled and unscaled time forward together by one frame; a negative step adds no time but
 * still counts as a frame.
 */
#include "platform/core/Clock.hpp"

namespace zorbel {

void Clock::Advance(double unscaledDelta) {
    if (unscaledDelta < 0) unscaledDelta = 0;
    unscaledDeltaTime_ = unscaledDelta;
    unscaledTime_ += unscaledDelta;
    deltaTime_ = unscaledDelta * timeScale_;
    time_ += deltaTime_;
    ++frameCount_;
}

}  // namespace zorbel
