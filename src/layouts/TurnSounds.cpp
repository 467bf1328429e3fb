/*
 * Looks for a running countdown every late update and voices it with a looping fuse and separate
 * ticks. Both grow louder with the share of the time burnt, and the ticks also draw closer
 * together as the seconds drop. Without a countdown or sound effects, or on disable, the fuse
 * stops and the next countdown starts afresh with an immediate tick.
 */
#include "layouts/TurnSounds.hpp"

#include "flow/SoundEffects.hpp"
#include "game/Zorbel.hpp"
#include "platform/scene/World.hpp"

#include <algorithm>

namespace zorbel {

// With 5 seconds left the gap is 0.45 s; the limits take over below about 0.57 and above about
// 7.14 seconds left.
double TurnSounds::TickInterval(double secondsLeft) { return std::clamp(0.1 + 0.07 * secondsLeft, 0.14, 0.6); }

const ZorbelRound* TurnSounds::CountingRound() const {
    const Zorbel* game = zorbel.get();
    const ZorbelRound* round = game ? game->currentRound() : nullptr;
    if (!round || game->currentState() != Zorbel::State::WaitingForInput || !round->IsTimerRunning()) return nullptr;
    // The bomb is still flying to the holder until the countdown's delay has passed.
    return round->timer() < round->duration() ? round : nullptr;
}

void TurnSounds::LateUpdate() {
    SoundEffects* sounds = SoundEffects::Instance();
    const ZorbelRound* round = CountingRound();
    if (!sounds || !round) {
        StopFuse();
        counting_ = false;
        return;
    }
    const double left = round->timer();
    const float burnt = round->duration() > 0 ? 1 - std::clamp(round->timer() / round->duration(), 0.0f, 1.0f) : 1;
    if (sounds->IsPlaying(fuse_))
        sounds->SetGain(fuse_, SoundCue::Fuse, 0.4f + 0.6f * burnt);
    else
        fuse_ = sounds->Loop(SoundCue::Fuse, 0.4f + 0.6f * burnt);
    // The first tick comes with the catch; after that the clock sets the pace.
    sinceTick_ = counting_ ? sinceTick_ + world().clock().deltaTime() : TickInterval(left);
    counting_ = true;
    // The tiny allowance keeps rounding in the summed deltas from putting a due tick off by a
    // frame.
    if (sinceTick_ + 1e-9 >= TickInterval(left)) {
        sounds->Play(SoundCue::BombTick, 0.7f + 0.3f * burnt);
        sinceTick_ = 0;
    }
}

void TurnSounds::OnDisable() {
    StopFuse();
    counting_ = false;
}

void TurnSounds::StopFuse() {
    if (fuse_ == 0) return;
    if (SoundEffects* sounds = SoundEffects::Instance()) sounds->Stop(fuse_);
    fuse_ = 0;
}

}  // namespace zorbel
