#pragma once
// The frame clock. One Clock per world; it is advanced once at the start of
// every frame, so everything in a frame reads the same time. Tests and
// headless runs feed it fixed steps, play feeds it wall time.
#include <cstdint>

namespace zorbel {

/// Times this close count as equal, so that sums of frame times land on step boundaries
/// (a wait of 0.3 s ends on the frame that reaches it, whatever the rounding of 0.1 + 0.2).
inline constexpr double kTimeEpsilon = 1e-9;

class Clock {
public:
    /// Starts a new frame that lasts `unscaledDelta` real seconds.
    void Advance(double unscaledDelta);

    /// Scaled game time since the world began, in seconds.
    double time() const { return time_; }
    double deltaTime() const { return deltaTime_; }
    double unscaledTime() const { return unscaledTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    std::int64_t frameCount() const { return frameCount_; }

    float timeScale() const { return timeScale_; }
    /// Negative scales are treated as 0 (paused).
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

private:
    double time_ = 0;
    double deltaTime_ = 0;
    double unscaledTime_ = 0;
    double unscaledDeltaTime_ = 0;
    std::int64_t frameCount_ = 0;
    float timeScale_ = 1;
};

}  // namespace zorbel
