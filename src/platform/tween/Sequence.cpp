/*
 * Builds a sequence by passing each call on to the SequenceCore behind the handle, which checks
 * and stores the entries. Tweens go in at the current end, at the last insert time or at a given
 * time, and the core moves the end along. Calls on an empty handle do nothing.
 */
#include "platform/tween/Sequence.hpp"

#include "platform/tween/SequenceCore.hpp"

namespace zorbel {
namespace {

// The cast is unchecked: it relies on a Sequence holding a SequenceCore or nothing. A null core
// stays null, which the callers test for.
detail::SequenceCore* Timeline(const std::shared_ptr<detail::TweenCore>& core) {
    return static_cast<detail::SequenceCore*>(core.get());
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* s = Timeline(core_)) s->Add(s->duration, tween.core_);
    return *this;
}

// After a 0.2 s tween, an appended one starts at 0.2, and one joined next starts at 0.2 as well.
Sequence& Sequence::Join(const Tween& tween) {
    if (auto* s = Timeline(core_)) s->Add(s->lastInsert, tween.core_);
    return *this;
}

Sequence& Sequence::Insert(double atSeconds, const Tween& tween) {
    if (auto* s = Timeline(core_)) s->Add(atSeconds, tween.core_);
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    // Only the end moves, not lastInsert, so a Join after a pause still lines up with the tween
    // before it.
    if (auto* s = Timeline(core_); s && seconds > 0 && s->CanGrow()) s->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* s = Timeline(core_)) s->AddCallback(s->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(double atSeconds, std::function<void()> callback) {
    if (auto* s = Timeline(core_)) s->AddCallback(atSeconds, std::move(callback));
    return *this;
}

Sequence& Sequence::SetDelay(double seconds) {
    Tween::SetDelay(seconds);
    return *this;
}

Sequence& Sequence::SetLoops(int loops, LoopType type) {
    // SequenceCore tells only Yoyo apart from the rest, so Incremental is stored as the Restart it
    // plays as.
    Tween::SetLoops(loops, type == LoopType::Incremental ? LoopType::Restart : type);
    return *this;
}

Sequence& Sequence::SetAutoKill(bool autoKill) {
    Tween::SetAutoKill(autoKill);
    return *this;
}

Sequence& Sequence::SetIndependentUpdate(bool independent) {
    Tween::SetIndependentUpdate(independent);
    return *this;
}

Sequence& Sequence::OnStart(std::function<void()> callback) {
    Tween::OnStart(std::move(callback));
    return *this;
}

Sequence& Sequence::OnUpdate(std::function<void()> callback) {
    Tween::OnUpdate(std::move(callback));
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    Tween::OnComplete(std::move(callback));
    return *this;
}

Sequence& Sequence::OnKill(std::function<void()> callback) {
    Tween::OnKill(std::move(callback));
    return *this;
}

}  // namespace zorbel
