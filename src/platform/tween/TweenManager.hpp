#pragma once
// Placeholder until the tween engine lands: the world steps it once a frame.
namespace zorbel {

class TweenManager {
public:
    void Step(double scaledDelta, double unscaledDelta) {}
    void KillAll(bool complete = false) {}
};

}  // namespace zorbel
