#include "game/ZorbelRound.hpp"

#include "game/GameSettings.hpp"
#include "platform/scene/World.hpp"

namespace zorbel {

namespace {
float MaxTimerDuration() {
    const GameSettings* settings = GameSettings::Instance();
    return settings ? settings->maxTimerDuration : GameSettingsValues{}.maxTimerDuration;
}
}  // namespace

ZorbelRound::ZorbelRound(int n, float d, TimerFinished callback, Behaviour& owner)
    : number_(n), duration_(d), timerFinished_(std::move(callback)), owner_(owner) {}

ZorbelRound::~ZorbelRound() { StopTimer(); }

void ZorbelRound::StartTimer(float delay) {
    StopTimer();
    timer_ = duration_;
    globalT_ = duration_ / MaxTimerDuration();
    if (Behaviour* owner = owner_.get()) tween_ = owner->StartRoutine(Countdown_CR(delay));
}

void ZorbelRound::StopTimer() {
    if (tween_.IsRunning())
        if (Behaviour* owner = owner_.get()) owner->StopRoutine(tween_);
    tween_ = {};
}

bool ZorbelRound::IsTimerRunning() const { return tween_.IsRunning(); }

void ZorbelRound::Show(float timer) {
    timer_ = timer;
    globalT_ = timer_ / MaxTimerDuration();
    roundT_ = duration_ > 0 ? timer_ / duration_ : 0;
}

// A linear countdown from `duration` to 0, updated once a frame; the frame that
// ends the delay already counts its overshoot, so a turn lasts exactly
// `duration` of game time whatever the frame length.
Routine ZorbelRound::Countdown_CR(float delay) {
    double elapsed = delay > 0 ? co_await Wait::Seconds(delay) : 0.0;
    const Clock& clock = owner_->world().clock();
    while (elapsed < duration_) {
        Show(static_cast<float>(duration_ - elapsed));
        co_await Wait::NextFrame();
        elapsed += clock.deltaTime();
    }
    Show(0);
    tween_ = {};
    if (timerFinished_) timerFinished_();
}

}  // namespace zorbel
