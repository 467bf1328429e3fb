/*
 * Lays tweens and callbacks out on one timeline and moves a play head over them. Add and
 * AddCallback fill the entries until the sequence starts or joins another; Capture then gathers
 * the times at which a move must be cut. Apply takes the head through whole loops, MoveChildren
 * splits each stretch at those times, and MoveEntry moves a child or fires a callback. Halted is
 * asked between steps, so a sequence stopped midway goes no further.
 */
#include "platform/tween/SequenceCore.hpp"

#include "platform/core/Log.hpp"

#include <algorithm>

namespace zorbel::detail {

SequenceCore::SequenceCore(LifeToken owner) : TweenCore(std::move(owner)) { ease = Ease::Linear; }

SequenceCore::~SequenceCore() {
    // Handles to the steps may outlive the sequence; they must not reach back into it.
    for (Entry& e : entries_)
        if (e.tween) {
            // Clearing parent alone would let CanControl accept the step as a tween of its own;
            // killed makes Live refuse it.
            e.tween->parent = nullptr;
            e.tween->killed = true;
            e.tween->playing = false;
        }
}

bool SequenceCore::CanGrow() const {
    if (moved || parent) {
        // A nested sequence's length was fixed when it joined; growing it would shift its neighbours.
        Log::Warning("A sequence cannot change once it has started or joined another sequence");
        return false;
    }
    return true;
}

// Every refusal comes before the tween is touched, so a refused one keeps its state.
bool SequenceCore::Add(double at, const std::shared_ptr<TweenCore>& tween) {
    if (!tween || !CanGrow()) return false;
    if (tween->killed) {
        Log::Warning("A killed tween cannot join a sequence");
        return false;
    }
    if (tween->parent) {
        Log::Warning("A tween can be in one sequence only");
        return false;
    }
    if (tween->moved) {
        Log::Warning("A tween that has started cannot join a sequence");
        return false;
    }
    // CanGrow has already turned away a sequence with a parent, which rules out longer cycles;
    // what is left to catch here is a sequence added to itself.
    for (const TweenCore* c = this; c; c = c->parent)
        if (c == tween.get()) {
            Log::Warning("A sequence cannot contain itself");
            return false;
        }
    // Must come before Span is read below, since endless loops would give the sequence no end.
    if (tween->loops < 0) {
        Log::Warning("A tween with infinite loops plays once inside a sequence");
        tween->loops = 1;
    }
    at = std::max(0.0, at);
    tween->parent = this;
    // A pause or direction set on the tween earlier is dropped, as the sequence's head now decides
    // both.
    tween->playing = true;
    tween->backwards = false;
    tween->ResetToBefore();
    entries_.push_back({at, tween, {}});
    // A 0.3 s tween put at 0.5 in a 1 s sequence leaves the end at 1; put at 0.9 it moves the end
    // to 1.2.
    duration = std::max(duration, at + tween->Span());
    lastInsert = at;
    return true;
}

// lastInsert is left alone, so a Join after a callback still goes by the last tween.
void SequenceCore::AddCallback(double at, std::function<void()> callback) {
    if (!CanGrow()) return;
    at = std::max(0.0, at);
    entries_.push_back({at, nullptr, std::move(callback)});
    duration = std::max(duration, at);
}

void SequenceCore::Capture() {
    marks_.clear();
    for (const Entry& e : entries_) {
        if (e.tween)
            e.tween->CollectMarks(e.start, marks_);
        else
            marks_.push_back(e.start);
    }
    std::sort(marks_.begin(), marks_.end());
    // Needs the sorted order. One step's end, a callback and the next step's start may all stand
    // at 0.15; they become a single cut.
    marks_.erase(std::unique(marks_.begin(), marks_.end(),
                             [](double a, double b) { return b - a < kTimeEpsilon; }),
                 marks_.end());
    captured = true;
}

void SequenceCore::CollectMarks(double offset, std::vector<double>& out) const {
    TweenCore::CollectMarks(offset, out);
    // With several loops the inner times would recur in each one, so only the base class's marks
    // are handed up. With one loop, an entry at 0.3 in a sequence placed at 2 with a delay of 0.5
    // gives a mark at 2.8.
    if (LoopCount() != 1 || Infinite()) return;
    for (const Entry& e : entries_) {
        if (e.tween)
            e.tween->CollectMarks(offset + delay + e.start, out);
        else
            out.push_back(offset + delay + e.start);
    }
}

// Odd Yoyo loops run back: in a 2 s sequence, 0.5 into loop 1 is child time 1.5.
double SequenceCore::ChildTime(int k, double l) const {
    return loopType == LoopType::Yoyo && k % 2 == 1 ? duration - l : l;
}

// Loops passed on the way are played out, not skipped. With Restart and a length of 1, going from
// 0.8 in loop 0 to 0.3 in loop 2 runs the children to 1, resets them, runs them to 1 again, resets
// them and runs them to 0.3. Yoyo needs no reset, since one loop ends at the child time where the
// next begins.
void SequenceCore::Apply(int toLoop, double toLocal, bool silent) {
    const bool yoyo = loopType == LoopType::Yoyo;
    if (toLoop > loop || (toLoop == loop && toLocal >= local)) {
        while (loop < toLoop) {
            MoveChildren(ChildTime(loop, duration), silent);
            if (Halted()) return;
            ++loop;
            local = 0;
            if (!yoyo) ResetChildren();
        }
    } else {
        while (loop > toLoop) {
            MoveChildren(ChildTime(loop, 0), silent);
            if (Halted()) return;
            --loop;
            local = duration;
            if (!yoyo) JumpChildrenToEnd();
            if (Halted()) return;
        }
    }
    MoveChildren(ChildTime(toLoop, toLocal), silent);
    local = toLocal;
}

void SequenceCore::RewindToStart(bool silent) { MoveChildren(kBefore, silent); }

void SequenceCore::ResetToBefore() {
    TweenCore::ResetToBefore();
    ResetChildren();
}

// With marks at 0.15 and 0.3, a move from 0.1 to 0.4 stops at 0.15, 0.3 and 0.4. The target is
// always the last cut, marked or not.
void SequenceCore::MoveChildren(double to, bool silent) {
    const double from = childTime_;
    if (from == to) return;
    const bool forward = to > from;
    std::vector<double> cuts;
    if (forward) {
        for (double m : marks_)
            if (m > from + kTimeEpsilon && m < to - kTimeEpsilon) cuts.push_back(m);
    } else {
        for (auto m = marks_.rbegin(); m != marks_.rend(); ++m)
            if (*m < from - kTimeEpsilon && *m > to + kTimeEpsilon) cuts.push_back(*m);
    }
    cuts.push_back(to);
    for (double cut : cuts) {
        const double previous = childTime_;
        // Set before the entries move, so a halt partway leaves the head at this cut.
        childTime_ = cut;
        if (forward) {
            for (std::size_t i = 0; i < entries_.size(); ++i) {
                MoveEntry(entries_[i], previous, cut, silent);
                if (Halted()) return;
            }
        } else {
            for (std::size_t i = entries_.size(); i-- > 0;) {
                MoveEntry(entries_[i], previous, cut, silent);
                if (Halted()) return;
            }
        }
    }
}

void SequenceCore::MoveEntry(Entry& e, double from, double to, bool silent) {
    if (e.tween) {
        // A step whose own owner is gone keeps its place in time but touches nothing.
        if (e.tween->owner.Alive()) e.tween->MoveTo(to - e.start, silent);
        return;
    }
    if (silent) return;
    // The starting time is excluded and the target included, so neighbouring cuts never fire a
    // callback twice: one at 0.15 fires on 0.1 to 0.15, not on 0.15 to 0.3.
    const bool crossed = to > from ? (e.start > from + kTimeEpsilon && e.start <= to + kTimeEpsilon)
                                   : (e.start < from - kTimeEpsilon && e.start >= to - kTimeEpsilon);
    if (crossed) Fire(e.callback);
}

void SequenceCore::ResetChildren() {
    for (Entry& e : entries_)
        if (e.tween) e.tween->ResetToBefore();
    childTime_ = kBefore;
}

// Going back into an earlier Restart loop has to begin from the finished state. The jump is silent
// and passes over callback entries.
void SequenceCore::JumpChildrenToEnd() {
    for (Entry& e : entries_) {
        if (e.tween && e.tween->owner.Alive()) e.tween->MoveTo(e.tween->Span(), true);
        if (Halted()) return;
    }
    childTime_ = duration;
}

}  // namespace zorbel::detail
