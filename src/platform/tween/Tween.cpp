/*
 * Forwards the calls of a Tween handle to its shared core, behind three checks. CanShape guards
 * settings that affect the layout, CanControl keeps steering away from tweens inside a sequence,
 * and Live tells whether the tween can still run. Settings that leave the layout alone need only a
 * core, and an empty handle ignores setters and controls and answers queries with zero or false.
 */
#include "platform/tween/Tween.hpp"

#include "platform/core/Log.hpp"
#include "platform/tween/TweenCore.hpp"

#include <algorithm>

namespace zorbel {
namespace {

// Settings that move the timeline must come before it runs, or a sequence's layout would lie.
bool CanShape(const std::shared_ptr<detail::TweenCore>& core, const char* what) {
    if (!core) return false;
    if (core->Frozen()) {
        Log::Warning("{0} is set before a tween starts and before it joins a sequence; ignored", what);
        return false;
    }
    return true;
}

// Tweens inside a sequence follow its play head; letting them be steered alone would tear it.
bool CanControl(const std::shared_ptr<detail::TweenCore>& core) {
    if (!core) return false;
    if (core->parent) {
        Log::Warning("A tween inside a sequence is driven by the sequence; control the sequence instead");
        return false;
    }
    return true;
}

// The root's killed flag counts, because a step inside a sequence ends along with it.
bool Live(const std::shared_ptr<detail::TweenCore>& core) {
    return core && !core->Root().killed && core->OwnersAlive();
}

}  // namespace

Tween& Tween::SetDelay(double seconds) {
    if (CanShape(core_, "A delay")) core_->delay = std::max(0.0, seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    // Not held back by CanShape: easing changes the values on the way, not the length, so it may
    // be set while the tween runs.
    if (core_) core_->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (CanShape(core_, "Loops")) {
        // Any negative count becomes -1, the endless one, and 0 becomes 1, so a tween plays at
        // least once.
        core_->loops = loops < 0 ? -1 : std::max(1, loops);
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (core_) core_->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetIndependentUpdate(bool independent) {
    if (core_) core_->independent = independent;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (CanShape(core_, "Relative")) core_->relative = relative;
    return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
    if (core_) core_->snapping = snapping;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (core_) core_->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (core_) core_->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (core_) core_->onKill = std::move(callback);
    return *this;
}

void Tween::Play() {
    if (CanControl(core_) && Live(core_)) core_->playing = true;
}

void Tween::Pause() {
    if (CanControl(core_) && Live(core_)) core_->playing = false;
}

// Changes only the direction and the playing flag; the tween goes on from where it stands.
void Tween::PlayForward() {
    if (!CanControl(core_) || !Live(core_)) return;
    core_->backwards = false;
    core_->playing = true;
}

void Tween::PlayBackwards() {
    if (!CanControl(core_) || !Live(core_)) return;
    core_->backwards = true;
    core_->playing = true;
}

void Tween::Restart(bool includeDelay) {
    if (!CanControl(core_) || !Live(core_)) return;
    core_->Rewind(includeDelay);
    // Asked again after the rewind, so a tween that is no longer live by then is not set playing.
    if (Live(core_)) core_->playing = true;
}

void Tween::Rewind(bool includeDelay) {
    if (CanControl(core_)) core_->Rewind(includeDelay);
}

void Tween::Complete() {
    if (CanControl(core_)) core_->Complete();
}

void Tween::Goto(double seconds, bool andPlay) {
    if (CanControl(core_)) core_->Goto(seconds, andPlay);
}

void Tween::Kill(bool complete) {
    if (CanControl(core_)) core_->Kill(complete);
}

bool Tween::IsActive() const { return Live(core_); }

// Reads the root's flag, since Add sets playing on each step and that says nothing about a paused
// sequence.
bool Tween::IsPlaying() const { return Live(core_) && core_->Root().playing; }

bool Tween::IsComplete() const { return core_ && core_->complete; }

bool Tween::IsBackwards() const { return core_ && core_->Root().backwards; }

double Tween::Duration(bool includeLoops) const {
    if (!core_) return 0;
    return includeLoops ? core_->Total() : core_->duration;
}

// In loop 1 of a 2 s tween, 0.5 s in, this gives 0.5 for the loop and 2.5 overall, capped at the
// total. While the core is not inside its run it gives 0.
double Tween::Elapsed(bool includeLoops) const {
    if (!core_ || !core_->inside) return 0;
    if (!includeLoops) return core_->local;
    return std::min(core_->Total(), core_->loop * core_->duration + core_->local);
}

// Endless loops have no total to divide by, so they report the share of the current loop even when
// loops are asked for. A tween of no length is at 0 until complete and at 1 after, which avoids
// dividing by zero.
double Tween::ElapsedPercentage(bool includeLoops) const {
    if (!core_) return 0;
    if (includeLoops && !core_->Infinite()) {
        const double total = core_->Total();
        return total > 0 ? Elapsed(true) / total : (core_->complete ? 1.0 : 0.0);
    }
    return core_->duration > 0 ? Elapsed(false) / core_->duration : (core_->complete ? 1.0 : 0.0);
}

int Tween::CompletedLoops() const {
    if (!core_ || !core_->inside) return 0;
    if (core_->complete) return core_->LoopCount();
    // A loop standing exactly at its end counts as done: at 2 s of a 2 s loop 0 the answer is 1,
    // at 1.9 s it is 0. Without the length test, a zero-length loop would count as done from its
    // start.
    return core_->local >= core_->duration && core_->duration > 0 ? core_->loop + 1 : core_->loop;
}

Wait::Until Tween::WaitForCompletion() const {
    // The condition holds its own share of the core, so it outlasts the handle. Testing Live as
    // well lets a wait end when the tween is killed or its owner goes, and at once for an empty
    // handle.
    return Wait::Until([core = core_] { return !Live(core) || core->complete; });
}

}  // namespace zorbel
