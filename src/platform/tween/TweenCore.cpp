/*
 * Moves a tween's play head and decides which callbacks fire on the way. Advance, Complete, Goto
 * and Rewind work out a target position and pass it to MoveTo, which turns it into a loop and a
 * local time through Target and leaves the writing of values to the subclass. Callbacks may kill
 * the tween in the middle of a move, so MoveTo keeps asking Halted. While a move is under way
 * busy_ is above zero, which makes other jumps refuse and puts a completing Kill off until
 * EndBusy.
 */
#include "platform/tween/TweenCore.hpp"

#include "platform/core/Log.hpp"

#include <algorithm>
#include <cmath>

namespace zorbel::detail {

double TweenCore::Total() const {
    if (Infinite()) return std::numeric_limits<double>::infinity();
    return duration * LoopCount();
}

TweenCore& TweenCore::Root() {
    TweenCore* c = this;
    while (c->parent) c = c->parent;
    return *c;
}

const TweenCore& TweenCore::Root() const {
    const TweenCore* c = this;
    while (c->parent) c = c->parent;
    return *c;
}

bool TweenCore::OwnersAlive() const {
    for (const TweenCore* c = this; c; c = c->parent)
        if (!c->owner.Alive()) return false;
    return true;
}

bool TweenCore::Halted() const {
    for (const TweenCore* c = this; c; c = c->parent)
        if (c->killed || c->pendingKillComplete_ || !c->owner.Alive()) return true;
    return false;
}

void TweenCore::Fire(const std::function<void()>& callback) const {
    if (!callback || Halted()) return;
    auto copy = callback;
    copy();
}

// With a duration of 2 and 3 loops, x = 5 gives loop 2 and local 1, while x = 6 or more stays in
// loop 2 at local 2 instead of opening a fourth loop.
void TweenCore::Target(double x, int& toLoop, double& toLocal) const {
    if (duration <= 0) {
        toLoop = 0;
        toLocal = 0;
        return;
    }
    if (!Infinite() && x >= Total()) {
        toLoop = LoopCount() - 1;
        toLocal = duration;
        return;
    }
    // Landing on a loop boundary starts the next loop: its first steps and callbacks belong
    // to that instant, not to the frame after it.
    const double q = std::floor(x / duration);
    int k = static_cast<int>(q);
    double l = std::clamp(x - q * duration, 0.0, duration);
    if (l > duration - kTimeEpsilon) {
        ++k;
        l = 0;
    }
    if (l < kTimeEpsilon) l = 0;
    if (!Infinite() && k >= LoopCount()) {
        k = LoopCount() - 1;
        l = duration;
    }
    toLoop = k;
    toLocal = l;
}

bool TweenCore::MoveTo(double s, bool silent) {
    moved = true;
    const bool forward = s >= pos;
    pos = s;
    double x = s - delay;
    // Times this close to the start or the end are pulled onto it, so a rounding error in s -
    // delay cannot leave the tween just short of completing.
    if (std::abs(x) < kTimeEpsilon) x = 0;
    if (!Infinite() && std::abs(x - Total()) < kTimeEpsilon) x = Total();

    if (x < 0) {
        if (inside) {
            RewindToStart(silent);
            inside = false;
            complete = false;
            loop = 0;
            local = 0;
            if (!silent) Fire(onUpdate);
        }
        return false;
    }
    if (!inside) {
        if (!forward) return false;
        inside = true;
        loop = 0;
        local = 0;
        if (!captured) {
            Capture();
            if (Halted()) return false;
        }
    }
    // A silent move leaves startFired unset, so OnStart waits for the next move that is not
    // silent.
    if (!silent && !startFired) {
        startFired = true;
        Fire(onStart);
        if (Halted()) return false;
    }

    int toLoop = 0;
    double toLocal = 0;
    Target(x, toLoop, toLocal);
    Apply(toLoop, toLocal, silent);
    if (Halted()) return false;
    if (!silent) Fire(onUpdate);
    if (Halted()) return false;

    const bool atEnd = !Infinite() && x >= Total();
    if (!atEnd) {
        complete = false;
        return false;
    }
    // Already standing at the end, so OnComplete does not fire again; moving back clears the flag
    // and lets a replay fire it.
    if (complete) return false;
    complete = true;
    if (!silent) Fire(onComplete);
    return true;
}

// Leaves captured and startFired alone, so a replay keeps the start values already read and does
// not repeat OnStart.
void TweenCore::ResetToBefore() {
    pos = kBefore;
    inside = false;
    complete = false;
    loop = 0;
    local = 0;
}

void TweenCore::CollectMarks(double offset, std::vector<double>& out) const {
    out.push_back(offset);
    out.push_back(offset + delay);
    if (!Infinite()) out.push_back(offset + Span());
}

void TweenCore::Advance(double dt) {
    if (killed || !playing) return;
    // A zero frame still goes through while the head is outside, so a tween without delay can
    // start even when its time stands still.
    if (dt <= 0 && inside) return;
    ++busy_;
    bool done = false;
    // The pause at either end is decided before the move, so that a callback fired on the
    // way may start it again (a kept tween sent back from its OnComplete).
    if (backwards) {
        if (pos <= delay + kTimeEpsilon) {
            playing = false;
        } else {
            // Stops at the delay: from 1.2 with a delay of 1, a frame of 0.5 lands on 1, not 0.7.
            double target = std::max(delay, pos - dt);
            if (target - delay < kTimeEpsilon) {
                target = delay;
                playing = false;
            }
            MoveTo(target, false);
        }
    } else if (complete && !Infinite() && pos >= Span() - kTimeEpsilon) {
        playing = false;  // a kept tween already at its end
    } else {
        double target = pos + dt;
        if (!Infinite() && target > Span() - kTimeEpsilon) {
            target = Span();
            playing = false;
        }
        done = MoveTo(target, false);
    }
    EndBusy();
    if (done) AutoKill();
}

void TweenCore::AutoKill() {
    if (autoKill && !killed) Kill(false);
}

void TweenCore::EndBusy() {
    if (--busy_ > 0 || !pendingKillComplete_) return;
    // Cleared first, because Halted looks at it and would silence the OnComplete that Kill(true)
    // may be about to fire.
    pendingKillComplete_ = false;
    Kill(true);
}

void TweenCore::Kill(bool completeFirst) {
    if (killed || parent) return;
    if (!owner.Alive()) {
        killed = true;
        playing = false;
        return;
    }
    if (busy_ > 0 && completeFirst) {
        // Finished once the frame's move of this tween unwinds: jumping now would tear it.
        pendingKillComplete_ = true;
        return;
    }
    if (completeFirst && !complete && !Infinite()) {
        Complete();
        // With auto-kill on, Complete has already killed the tween and run OnKill; going on would
        // run it twice.
        if (killed) return;
    }
    killed = true;
    playing = false;
    if (onKill) {
        auto copy = onKill;
        copy();
    }
}

bool TweenCore::TakesCommand(const char* refusal) {
    if (killed || parent) return false;
    if (!owner.Alive()) {
        killed = true;
        return false;
    }
    if (busy_ > 0) {
        Log::Warning("{0}", refusal);
        return false;
    }
    return true;
}

void TweenCore::Complete() {
    if (Infinite() || complete) return;
    if (!TakesCommand("A tween cannot be completed from its own callback; kill it with completing instead")) return;
    ++busy_;
    playing = false;
    const bool done = MoveTo(Span(), true);
    if (done) Fire(onComplete);
    EndBusy();
    if (done) AutoKill();
}

void TweenCore::Goto(double seconds, bool andPlay) {
    if (!TakesCommand("A tween cannot be moved from its own callback")) return;
    seconds = std::max(0.0, seconds);
    // With two loops of 2, asking for 9 becomes 4 and completes the tween; asking for 3 lands in
    // loop 1 at local 1.
    if (!Infinite()) seconds = std::min(seconds, Total());
    ++busy_;
    const bool reachesEnd = !Infinite() && seconds >= Total();
    playing = andPlay && !reachesEnd;
    const bool done = MoveTo(delay + seconds, true);
    if (done) Fire(onComplete);
    EndBusy();
    if (done) AutoKill();
}

void TweenCore::Rewind(bool includeDelay) {
    if (!TakesCommand("A tween cannot be rewound from its own callback")) return;
    ++busy_;
    // Skipped when the head is still outside: the move would then count as entering and read the
    // start values too early.
    if (inside) MoveTo(delay, true);
    EndBusy();
    if (killed) return;
    ResetToBefore();
    // ResetToBefore left pos at minus infinity, where adding frame time changes nothing, so a
    // finite position has to follow it.
    pos = includeDelay ? 0 : delay;
    playing = false;
    backwards = false;
}

}  // namespace zorbel::detail
