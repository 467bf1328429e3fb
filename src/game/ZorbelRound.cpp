/*
 * Runs a turn's countdown as a tween that takes the seconds left from the full duration down to 0
 * and refreshes both ratios at each step. Starting again first kills the tween in flight, so a
 * round has at most one countdown.
 */
#include "game/ZorbelRound.hpp"

#include "game/GameSettings.hpp"
#include "platform/scene/World.hpp"
#include "platform/tween/TweenManager.hpp"

namespace zorbel {

ZorbelRound::ZorbelRound(int n, float d, TimerFinished callback, Behaviour& owner)
    : number_(n), duration_(d), timerFinished_(std::move(callback)), owner_(owner) {}

// The tween's lambdas hold `this`, so it must not outlive the round.
ZorbelRound::~ZorbelRound() { StopTimer(); }

void ZorbelRound::StartTimer(float delay) {
    StopTimer();
    timer_ = duration_;
    globalT_ = duration_ / GameSettings::Values().maxTimerDuration;
    Behaviour* owner = owner_.get();
    if (!owner) return;
    tween_ = owner->world()
                 .tweens()
                 .To(owner, [this] { return timer_; }, [this](float t) { Show(t); }, 0.0f, duration_)
                 .SetDelay(delay)
                 .SetEase(Ease::Linear)
                 .OnComplete([this] {
                     // Dropped before the callback runs, so that a countdown started from inside
                     // it keeps its own handle.
                     tween_ = {};
                     // Copied first: the callback may end the round and this object with it.
                     TimerFinished finished = timerFinished_;
                     if (finished) finished();
                 });
}

void ZorbelRound::StopTimer() {
    if (tween_.IsActive()) tween_.Kill(false);
    tween_ = {};
}

bool ZorbelRound::IsTimerRunning() const { return tween_.IsActive(); }

void ZorbelRound::Show(float timer) {
    timer_ = timer;
    globalT_ = timer_ / GameSettings::Values().maxTimerDuration;
    // With 5 of 10 seconds left this is 0.5; a zero duration gives 0 instead of a division by
    // zero.
    roundT_ = duration_ > 0 ? timer_ / duration_ : 0;
}

}  // namespace zorbel
