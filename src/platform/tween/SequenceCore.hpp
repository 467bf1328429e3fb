#pragma once
// The timeline behind a Sequence handle: tweens and callbacks at their start
// times. Moving it walks the children in time order. A frame's move is cut at
// every time where a child starts, leaves its delay or ends, or a callback
// stands; at each cut every child is moved there, in the order they were
// added (the reverse order when going back). So a long frame finishes one
// child before the next begins, and a callback fires once, when the play head
// passes it.
#include "platform/tween/TweenCore.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace zorbel::detail {

class SequenceCore final : public TweenCore {
public:
    explicit SequenceCore(LifeToken owner);
    ~SequenceCore() override;

    /// Places a tween at `at`; false (and a warning) when it cannot join this sequence.
    bool Add(double at, const std::shared_ptr<TweenCore>& tween);
    void AddCallback(double at, std::function<void()> callback);
    bool CanGrow() const;

    /// Where the last tween was appended, joined or inserted: Join places the next one there.
    double lastInsert = 0;

    void ResetToBefore() override;
    void CollectMarks(double offset, std::vector<double>& out) const override;

protected:
    void Capture() override;
    void Apply(int toLoop, double toLocal, bool silent) override;
    void RewindToStart(bool silent) override;

private:
    struct Entry {
        double start = 0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };

    double ChildTime(int k, double l) const;
    void MoveChildren(double to, bool silent);
    void MoveEntry(Entry& e, double from, double to, bool silent);
    void ResetChildren();
    void JumpChildrenToEnd();

    std::vector<Entry> entries_;
    std::vector<double> marks_;
    double childTime_ = kBefore;
};

}  // namespace zorbel::detail
