#pragma once
// The shared state behind a Tween handle: settings, callbacks and the play
// head, and the one way the play head moves (MoveTo), which value tweens and
// sequences specialise. Not for game code; use Tween and Sequence.
//
// The play head `pos` counts from the very start, delay included. A tween in
// a sequence is moved by the sequence to (sequence time - its start), which
// is negative before its turn; `inside` says whether the play head stands
// within the tween (delay passed) or before it. Within, the head is a loop
// index and a time in that loop.
#include "platform/core/Lifetime.hpp"
#include "platform/core/Clock.hpp"
#include "platform/tween/Easing.hpp"
#include "platform/tween/Tween.hpp"

#include <functional>
#include <limits>
#include <vector>

namespace zorbel::detail {

using zorbel::kTimeEpsilon;
inline constexpr double kBefore = -std::numeric_limits<double>::infinity();

class TweenCore {
public:
    explicit TweenCore(LifeToken owner) : owner(std::move(owner)) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    LifeToken owner;
    double delay = 0;
    double duration = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Easing::kDefault;
    bool autoKill = true;
    bool independent = false;
    bool relative = false;
    bool snapping = false;
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    TweenCore* parent = nullptr;

    bool killed = false;
    bool playing = true;
    bool backwards = false;
    bool moved = false;
    bool captured = false;
    bool inside = false;
    bool startFired = false;
    bool complete = false;
    int loop = 0;
    double local = 0;
    double pos = 0;

    bool Infinite() const { return loops < 0 && duration > 0; }
    int LoopCount() const { return duration > 0 && loops > 1 ? loops : 1; }
    double Total() const;
    double Span() const { return delay + Total(); }
    /// Settings that shape the timeline are fixed once it has moved or joined a sequence.
    bool Frozen() const { return moved || parent; }

    TweenCore& Root();
    const TweenCore& Root() const;
    /// This tween's owner and every enclosing sequence's owner are alive.
    bool OwnersAlive() const;
    /// Nothing more may run: this or an enclosing sequence is killed or owned by the dead.
    bool Halted() const;

    /// Moves the play head to `s`, writing values and, unless silent, firing callbacks on the way.
    /// True when this move brought the tween to its end.
    bool MoveTo(double s, bool silent);
    /// Puts the play head before the start without writing anything.
    virtual void ResetToBefore();
    /// The times, from `offset`, at which this tween starts, leaves its delay and ends.
    virtual void CollectMarks(double offset, std::vector<double>& out) const;

    // Control of a tween that no sequence drives.
    void Advance(double dt);
    void Kill(bool complete);
    void Complete();
    void Goto(double seconds, bool andPlay);
    void Rewind(bool includeDelay);

protected:
    /// Reads the start values; called once, the first time the play head gets inside.
    virtual void Capture() = 0;
    /// Moves from (loop, local) to (toLoop, toLocal), writing values; updates loop and local.
    virtual void Apply(int toLoop, double toLocal, bool silent) = 0;
    /// The play head went back before the start: write the start values.
    virtual void RewindToStart(bool silent) = 0;

    /// Calls the callback unless the tween is halted; a copy runs, so it may replace itself.
    void Fire(const std::function<void()>& callback) const;

private:
    void Target(double x, int& toLoop, double& toLocal) const;
    void AutoKill();
    void EndBusy();
    /// Whether an outside command (complete, go to, rewind) may act now: a killed or nested tween
    /// ignores it, one whose owner is gone is killed instead, and one that is moving this very
    /// moment refuses with `refusal` in the log.
    bool TakesCommand(const char* refusal);

    int busy_ = 0;
    bool pendingKillComplete_ = false;
};

}  // namespace zorbel::detail
