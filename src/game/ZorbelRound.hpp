#pragma once
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/tween/Tween.hpp"

#include <functional>

namespace zorbel {

/// One round's turn timer. Every turn of the round gets the same `duration`;
/// the displays and the computer seats read `globalT` and `roundT` while the
/// countdown runs. The countdown is a tween owned by the controller that made
/// the round, so it dies with the level and never calls a destroyed owner.
class ZorbelRound {
public:
    using TimerFinished = std::function<void()>;

    /// A round numbered `n` whose turns last `d` seconds; `callback` runs when a countdown reaches 0.
    ZorbelRound(int n, float d, TimerFinished callback, Behaviour& owner);
    ~ZorbelRound();
    ZorbelRound(const ZorbelRound&) = delete;
    ZorbelRound& operator=(const ZorbelRound&) = delete;

    int number() const { return number_; }
    float duration() const { return duration_; }
    /// Seconds left of the running turn.
    float timer() const { return timer_; }
    /// Time left on the scale of the longest turn (`GameSettings::maxTimerDuration`).
    float globalT() const { return globalT_; }
    /// Time left as a fraction of this round's turn length.
    float roundT() const { return roundT_; }

    /// Restarts the countdown from `duration`, beginning after `delay` seconds.
    void StartTimer(float delay);
    /// Stops a running countdown without completing it; `timerFinished` is then not called.
    void StopTimer();
    /// True while a countdown is waiting for its delay or counting down.
    bool IsTimerRunning() const;

private:
    void Show(float timer);

    int number_;
    float duration_;
    float timer_ = 0;
    float globalT_ = 0;
    float roundT_ = 0;
    TimerFinished timerFinished_;
    Ref<Behaviour> owner_;
    Tween tween_;
};

}  // namespace zorbel
