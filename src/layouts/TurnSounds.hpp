#pragma once
// The sound of a turn running out: the fuse hisses while the holder's time
// counts down, louder as it burns low, and the bomb ticks over it, quicker
// as the seconds go, from under two a second to seven in the last moments.
// It follows the controller the level wiring gives it and falls silent as
// soon as no countdown runs (a word is in, the bomb has gone off, the level
// is gone).
#include "platform/audio/Mixer.hpp"
#include "platform/core/Ref.hpp"
#include "platform/scene/Behaviour.hpp"

namespace zorbel {

class Zorbel;
class ZorbelRound;

class TurnSounds : public Behaviour {
public:
    Ref<Zorbel> zorbel;

    /// Seconds from one tick to the next with `secondsLeft` on the clock.
    static double TickInterval(double secondsLeft);

protected:
    /// After the frame's tweens, so that the fuse stops in the very frame the timer runs out.
    void LateUpdate() override;
    void OnDisable() override;

private:
    const ZorbelRound* CountingRound() const;
    void StopFuse();

    Mixer::VoiceId fuse_ = 0;
    double sinceTick_ = 0;
    bool counting_ = false;
};

}  // namespace zorbel
