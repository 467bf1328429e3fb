#pragma once
// A handle to a running tween: a value moved over time through a getter and a
// setter, or a Sequence of them. Tweens are made by the TweenManager
// (world.tweens().To(...), NewSequence(...)) or by the shortcuts in
// TransformTweens, and start playing by themselves in the next tween phase of
// the frame loop.
//
// Handles share the tween: copy them freely, keep one in a field, drop it when
// done. A handle outlives its tween safely: once the tween is killed, completed
// with auto-kill, or its owner is destroyed, every call is a no-op and
// IsActive() is false. A default handle refers to no tween and behaves the same.
//
// Timing. A tween waits its delay, then runs `duration` seconds per loop. The
// frame's time is spent in order: one long frame that crosses the end of one
// step of a sequence and the start of the next finishes the first (end value,
// OnComplete) before the next one reads its start value, and every callback
// fires exactly once. Start values are read when the tween (or its place in a
// sequence) is reached, not when it is made.
//
// Lifetime. Every tween has an owner (a LifeToken); when the owner is
// destroyed the tween dies without calling anything, not even OnKill, and
// never touches its target again.
#include "platform/routine/Routine.hpp"
#include "platform/tween/Easing.hpp"

#include <functional>
#include <memory>

namespace zorbel {

namespace detail {
class TweenCore;
}

/// How a tween with several loops goes on after each loop.
enum class LoopType {
    Restart,      ///< Jumps back to the start value and plays again.
    Yoyo,         ///< Plays back to the start, then forward again, and so on.
    Incremental,  ///< Starts each loop where the last one ended (value tweens only).
};

class Tween {
public:
    /// A handle to no tween: every call is a no-op.
    Tween() = default;

    // ---- Settings. Those that shape the timeline (delay, loops, relative)
    // ---- only take before the tween first moves and before it joins a sequence.

    /// Waits this long before the first loop; a looping tween waits only once.
    Tween& SetDelay(double seconds);
    /// The curve of every loop; Easing::kDefault (out-quad) unless set. Sequences ignore it.
    Tween& SetEase(Ease ease);
    /// Plays `loops` times (-1: for ever). Only the last loop's end completes the tween.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// False keeps the tween after it completes, so it can be played again in either direction.
    Tween& SetAutoKill(bool autoKill);
    /// True runs on unscaled (real) time, unaffected by the clock's time scale.
    Tween& SetIndependentUpdate(bool independent = true);
    /// True makes the end value an offset from the start value read when the tween starts.
    Tween& SetRelative(bool relative = true);
    /// True rounds every written number (each component of a vector) to the nearest whole one, halves to even.
    Tween& SetSnapping(bool snapping = true);

    /// Called once, the first time the tween starts moving (after its delay), after the start value is read.
    Tween& OnStart(std::function<void()> callback);
    /// Called after each frame in which the tween moved, once the new value is written.
    Tween& OnUpdate(std::function<void()> callback);
    /// Called each time the tween reaches its end (with a kept tween, again after each replay).
    Tween& OnComplete(std::function<void()> callback);
    /// Called once when the tween is killed or auto-killed; never when its owner's destruction ends it.
    Tween& OnKill(std::function<void()> callback);

    // ---- Control. Tweens inside a sequence are driven by it: these do nothing on them.

    /// Resumes in the direction it last played.
    void Play();
    void Pause();
    /// Plays towards the end from where it stands.
    void PlayForward();
    /// Plays towards the start from where it stands (the delay is not replayed), then pauses there.
    void PlayBackwards();
    /// Goes back to the start values at once and plays forward from there.
    void Restart(bool includeDelay = true);
    /// Goes back to the start values at once and pauses. Callbacks do not fire.
    void Rewind(bool includeDelay = true);
    /// Jumps to the end at once and fires OnComplete (then auto-kills). No effect with infinite loops.
    /// Callbacks of a sequence's steps that were jumped over do not fire.
    void Complete();
    /// Jumps to `seconds` past the delay (loops included); reaching the end completes it as Complete does.
    void Goto(double seconds, bool andPlay = false);
    /// Ends the tween now: the values stay where they are and OnComplete is not called, unless
    /// `complete` first jumps to the end and fires OnComplete. OnKill fires last.
    void Kill(bool complete = false);

    // ---- State.

    /// True until the tween is killed, auto-killed, or its owner is destroyed.
    bool IsActive() const;
    /// Active and not paused: running, or still waiting its delay.
    bool IsPlaying() const;
    /// Standing at its end (a kept tween stays complete until played back).
    bool IsComplete() const;
    bool IsBackwards() const;
    /// One loop's length, or all loops' (infinite with infinite loops); never the delay.
    double Duration(bool includeLoops = true) const;
    /// Time played past the delay: in all loops, or within the current one.
    double Elapsed(bool includeLoops = true) const;
    /// Elapsed over Duration, 0 to 1 (with infinite loops, always the share of the current loop).
    double ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;

    /// For routines: `co_await tween.WaitForCompletion();` resumes, in the routine phase of a later
    /// frame, once the tween has completed or is no longer active (killed, or its owner destroyed).
    Wait::Until WaitForCompletion() const;

    /// True when both handles refer to the same tween (two empty handles too).
    bool operator==(const Tween& other) const { return core_ == other.core_; }

protected:
    friend class Sequence;
    friend class TweenManager;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    std::shared_ptr<detail::TweenCore> core_;
};

}  // namespace zorbel
