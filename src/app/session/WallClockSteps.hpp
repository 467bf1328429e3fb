#pragma once
// How many fixed game steps a real-time front end owes the wall clock at
// each frame. While the game is paused (a minimised window) nothing is owed,
// and the time away is forgotten, so the game goes on from where it stopped
// instead of leaping over it on return. A long stall (a window dragged, a
// machine busy) is dropped after a few catch-up steps rather than replayed.
namespace zorbel {

class WallClockSteps {
public:
    /// `step` game seconds a step; `speed` times real time; at most `catchUp` steps a frame.
    WallClockSteps(double step, double speed, int catchUp = 4) : step_(step), speed_(speed), catchUp_(catchUp) {}

    /// The steps to run now, at wall time `now` in seconds.
    int Take(double now, bool paused) {
        if (!started_) {
            started_ = true;
            last_ = now;
        }
        const double elapsed = now - last_;
        last_ = now;
        if (paused) {
            owed_ = 0;
            return 0;
        }
        owed_ += elapsed * speed_;
        // A frame's worth of wall time measured a hair short by rounding still earns its step.
        const double due = step_ * (1 - 1e-6);
        int steps = 0;
        for (; owed_ >= due && steps < catchUp_; ++steps) owed_ -= step_;
        if (owed_ > step_) owed_ = 0;
        return steps;
    }

private:
    double step_;
    double speed_;
    int catchUp_;
    bool started_ = false;
    double last_ = 0;
    double owed_ = 0;
};

}  // namespace zorbel
