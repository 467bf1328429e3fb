#pragma once
// A tween made of tweens, callbacks and pauses laid out on one timeline:
//
//   auto s = world.tweens().NewSequence(owner);
//   s.Append(TransformTweens::Scale(label, 0.0f, 0.15));   // 0.00 .. 0.15
//   s.AppendCallback([&] { text = letter; });             // at 0.15
//   s.Append(TransformTweens::Scale(label, 1.0f, 0.15));   // 0.15 .. 0.30
//
// A sequence is built first and played after: it starts in the next tween
// phase like any tween, and nothing can be added once it has started. A tween
// added to a sequence is driven by it from then on (its own Play, Pause, Kill
// do nothing) and dies with it; its delay and loops count as part of its length.
// Where two things stand at the same time they run in the order they were
// added, so a callback added between two tweens runs after the first has
// ended and before the second reads its start value. A tween that cannot
// join (it has started, is in another sequence, or this one has started) is
// refused with a warning and left as it was: one made for it plays on its own.
//
// A sequence plays linearly (SetEase does nothing). Its loops restart from the
// start values or play back (Yoyo); Incremental loops act as Restart. When it
// plays backwards, its callbacks fire again as the play head passes them.
#include "platform/tween/Tween.hpp"

#include <functional>

namespace zorbel {

class Sequence : public Tween {
public:
    /// A handle to no sequence: every call is a no-op.
    Sequence() = default;

    /// Places the tween at the current end of the sequence; the end moves past it.
    Sequence& Append(const Tween& tween);
    /// Places the tween at the start time of the last tween appended, joined or inserted.
    Sequence& Join(const Tween& tween);
    /// Places the tween at `atSeconds` from the sequence's start; the end moves past it if need be.
    Sequence& Insert(double atSeconds, const Tween& tween);
    /// Moves the end of the sequence `seconds` further on.
    Sequence& AppendInterval(double seconds);
    /// Calls `callback` when the play head reaches the current end of the sequence.
    Sequence& AppendCallback(std::function<void()> callback);
    /// Calls `callback` when the play head reaches `atSeconds`.
    Sequence& InsertCallback(double atSeconds, std::function<void()> callback);

    // The settings of Tween, returning the sequence so that building can go on.
    Sequence& SetDelay(double seconds);
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart);
    Sequence& SetAutoKill(bool autoKill);
    Sequence& SetIndependentUpdate(bool independent = true);
    Sequence& OnStart(std::function<void()> callback);
    Sequence& OnUpdate(std::function<void()> callback);
    Sequence& OnComplete(std::function<void()> callback);
    Sequence& OnKill(std::function<void()> callback);

private:
    friend class TweenManager;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}
};

}  // namespace zorbel
