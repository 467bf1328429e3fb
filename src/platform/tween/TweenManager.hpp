#pragma once
// Every tween of one world. The world steps it once a frame, in the tween
// phase (after the routines, before the late updates); it makes tweens and
// sequences, and ends them all at once or all of one owner.
//
// A tween made at any time before a tween phase moves in that phase by the
// whole frame's time, so a tween and a routine wait of the same length begun
// together end with the tween done first. One made during the tween phase (in
// a tween's callback) starts moving in the next frame.
//
// The generic tween, for anything with a getter and a setter:
//
//   world.tweens().To(image, [&] { return image.fillAmount(); },
//                     [&](float v) { image.SetFillAmount(v); }, 1.0f, 0.5)
//       .SetEase(Ease::Linear).OnComplete([&] { ... });
//
// The value type is that of the end value: float, double, int (moved as a
// real number and rounded, halves to even), glm::vec2, glm::vec3, glm::vec4
// (colours, r g b a) or glm::quat (rotations, the shortest way round). The
// getter is called once, when the tween starts (after its delay, or when a
// sequence reaches it); the setter on every frame it moves. Neither is called
// after the owner is destroyed, so they may capture the owner's objects.
//
// The owner is a LifeToken or anything with token(): a GameObject, a
// Component, a Transform (its object), or a pointer to one of them.
#include "platform/core/Lifetime.hpp"
#include "platform/tween/Sequence.hpp"
#include "platform/tween/Tween.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace zorbel {

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// A tween of the value from where it stands when the tween starts to `endValue` over
    /// `duration` seconds, with the default ease; it plays from the next tween phase on.
    template <class Owner, class T>
    Tween To(const Owner& owner, std::type_identity_t<std::function<T()>> getter,
             std::type_identity_t<std::function<void(T)>> setter, const T& endValue, double duration) {
        static_assert(IsTweenable<T>(),
                      "tween a float, double, int, glm::vec2, glm::vec3, glm::vec4 or glm::quat; "
                      "write the end value with the type's own literal (1.0f for a float)");
        return MakeTween<T>(TokenOf(owner), std::move(getter), std::move(setter), endValue, duration);
    }

    /// An empty sequence to fill with Append, Join, Insert and the rest; it plays from the
    /// next tween phase on, once built.
    template <class Owner>
    Sequence NewSequence(const Owner& owner) {
        return MakeSequence(TokenOf(owner));
    }

    /// The tween phase: moves every playing tween by the frame's time (scaled, or unscaled for
    /// independent ones), in the order they were made. Called by the world.
    void Step(double scaledDelta, double unscaledDelta);

    /// "Stop every running tween": kills every tween, kept and paused ones too, each as
    /// Tween::Kill(complete) does. Tweens made by their callbacks meanwhile live on.
    void KillAll(bool complete = false);
    /// Forgets every tween without calling anything, as if every owner had been destroyed;
    /// for tearing the world down, when callbacks could reach half-destroyed objects.
    void Clear();
    /// Kills every tween whose owner is `owner` (not tweens inside another owner's sequence);
    /// returns how many.
    template <class Owner>
    int KillAllOf(const Owner& owner, bool complete = false) {
        return KillAllOwnedBy(TokenOf(owner), complete);
    }

    /// Tweens and sequences that are still active, not counting those inside sequences.
    std::size_t ActiveCount() const;

    template <class T>
    static constexpr bool IsTweenable() {
        return std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, int> ||
               std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4> ||
               std::is_same_v<T, glm::quat>;
    }

    template <class Owner>
    static LifeToken TokenOf(const Owner& owner) {
        if constexpr (std::is_same_v<Owner, LifeToken>)
            return owner;
        else if constexpr (std::is_pointer_v<Owner>)
            return owner ? owner->token() : LifeToken{};
        else
            return owner.token();
    }

private:
    template <class T>
    Tween MakeTween(LifeToken owner, std::function<T()> getter, std::function<void(T)> setter, const T& endValue,
                    double duration);
    Sequence MakeSequence(LifeToken owner);
    Tween Adopt(std::shared_ptr<detail::TweenCore> core);
    int KillAllOwnedBy(const LifeToken& owner, bool complete);

    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
};

}  // namespace zorbel
