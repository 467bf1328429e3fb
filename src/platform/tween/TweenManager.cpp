/*
 * Holds the tweens of a world in one list in the order they were made, gives out handles that
 * share them, and advances them from Step. Killing only marks a tween; Step removes marked ones
 * after its loop, so the list may hold dead entries between frames and the other methods have to
 * filter them. Tweens with a parent are passed over throughout, since their sequence drives them.
 */
#include "platform/tween/TweenManager.hpp"

#include "platform/core/Log.hpp"
#include "platform/tween/SequenceCore.hpp"
#include "platform/tween/ValueTweenCore.hpp"

#include <algorithm>

namespace zorbel {
namespace {

void WarnIfOwnerless(const LifeToken& owner) {
    // Such a tween dies in its first tween phase without a sound; say so while the mistake is fresh.
    if (!owner.Alive()) Log::Warning("A tween was made for an owner that is not alive; it will never run");
}

}  // namespace

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

template <class T>
Tween TweenManager::MakeTween(LifeToken owner, std::function<T()> getter, std::function<void(T)> setter,
                              const T& endValue, double duration) {
    // Has to come before the token is moved into the core.
    WarnIfOwnerless(owner);
    return Adopt(std::make_shared<detail::ValueTweenCore<T>>(std::move(owner), std::move(getter),
                                                             std::move(setter), endValue, duration));
}

// The template's body is visible only in this file, so each value type that To accepts needs its
// instantiation here; a type added to IsTweenable alone would fail to link.
template Tween TweenManager::MakeTween<float>(LifeToken, std::function<float()>, std::function<void(float)>,
                                              const float&, double);
template Tween TweenManager::MakeTween<double>(LifeToken, std::function<double()>, std::function<void(double)>,
                                               const double&, double);
template Tween TweenManager::MakeTween<int>(LifeToken, std::function<int()>, std::function<void(int)>, const int&,
                                            double);
template Tween TweenManager::MakeTween<glm::vec2>(LifeToken, std::function<glm::vec2()>,
                                                  std::function<void(glm::vec2)>, const glm::vec2&, double);
template Tween TweenManager::MakeTween<glm::vec3>(LifeToken, std::function<glm::vec3()>,
                                                  std::function<void(glm::vec3)>, const glm::vec3&, double);
template Tween TweenManager::MakeTween<glm::vec4>(LifeToken, std::function<glm::vec4()>,
                                                  std::function<void(glm::vec4)>, const glm::vec4&, double);
template Tween TweenManager::MakeTween<glm::quat>(LifeToken, std::function<glm::quat()>,
                                                  std::function<void(glm::quat)>, const glm::quat&, double);

Sequence TweenManager::MakeSequence(LifeToken owner) {
    WarnIfOwnerless(owner);
    auto core = std::make_shared<detail::SequenceCore>(std::move(owner));
    tweens_.push_back(core);
    return Sequence(std::move(core));
}

Tween TweenManager::Adopt(std::shared_ptr<detail::TweenCore> core) {
    tweens_.push_back(core);
    return Tween(std::move(core));
}

void TweenManager::Step(double scaledDelta, double unscaledDelta) {
    // By index over the tweens there were when the phase began: callbacks may add more.
    const std::size_t count = tweens_.size();
    // The second test matters when a callback calls Clear and leaves the list shorter than count.
    for (std::size_t i = 0; i < count && i < tweens_.size(); ++i) {
        // A copy of the pointer, not a reference: a callback may grow or empty the list, and the
        // core must outlive its own Advance.
        const std::shared_ptr<detail::TweenCore> core = tweens_[i];
        if (core->killed || core->parent) continue;
        if (!core->owner.Alive()) {
            core->killed = true;
            core->playing = false;
            continue;
        }
        core->Advance(core->independent ? unscaledDelta : scaledDelta);
    }
    // Left until after the loop so that indices stay valid. This also drops tweens that have
    // joined a sequence and those whose owner died after their turn.
    std::erase_if(tweens_, [](const auto& c) { return c->killed || c->parent || !c->owner.Alive(); });
}

void TweenManager::KillAll(bool complete) {
    // Iterates over a copy because OnComplete and OnKill may make tweens, which would invalidate
    // iterators into tweens_.
    const auto all = tweens_;
    for (const auto& core : all)
        if (!core->parent) core->Kill(complete);
}

void TweenManager::Clear() {
    for (const auto& core : tweens_) {
        // Sets the flags directly instead of calling Kill, which could run OnKill; handles still
        // held elsewhere then report an inactive tween.
        core->killed = true;
        core->playing = false;
    }
    tweens_.clear();
}

int TweenManager::KillAllOwnedBy(const LifeToken& owner, bool complete) {
    const auto all = tweens_;
    int killed = 0;
    for (const auto& core : all) {
        // Tested at each tween's turn, so one that an earlier tween's callback has just killed is
        // not counted.
        if (core->parent || core->killed || !core->owner.SameAs(owner)) continue;
        core->Kill(complete);
        ++killed;
    }
    return killed;
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& c) {
        return !c->killed && !c->parent && c->owner.Alive();
    }));
}

}  // namespace zorbel
