#pragma once
// A particle effect (an explosion, a puff when the bomb appears). The
// headless backend emits nothing and keeps only whether the effect plays.
// With playOnAwake, which effect templates rely on, it starts playing when
// its object first wakes.
#include "platform/scene/Behaviour.hpp"

namespace zorbel {

class ParticleSystem : public Behaviour {
public:
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }

    /// Starts playing; a system that plays already goes on.
    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    bool isStopped() const { return !playing_; }

protected:
    void Awake() override;

private:
    bool playOnAwake_ = true;
    bool playing_ = false;
};

}  // namespace zorbel
