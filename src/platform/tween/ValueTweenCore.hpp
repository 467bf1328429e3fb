/*
 * Reads both ends of the movement once in Capture and afterwards derives each written value from
 * them. Apply and RewindToStart both go through Write, which picks the ends for the loop, eases
 * the time, blends, rounds if asked and calls the setter. Nothing is accumulated between writes.
 */
#pragma once
// A tween of one value of type T through a getter and a setter. Its value is
// a pure function of the play head, so however far a frame moves it, it only
// writes the value where the head lands.
#include "platform/tween/Easing.hpp"
#include "platform/tween/TweenCore.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <functional>
#include <type_traits>

namespace zorbel::detail {

template <class T>
class ValueTweenCore final : public TweenCore {
public:
    ValueTweenCore(LifeToken owner, std::function<T()> getter, std::function<void(T)> setter, T endValue,
                   double seconds)
        : TweenCore(std::move(owner)), getter_(std::move(getter)), setter_(std::move(setter)), endArg_(endValue) {
        // A negative or NaN length also becomes 0.
        duration = seconds > 0 ? seconds : 0;
    }

protected:
    void Capture() override {
        if (Halted() || !getter_) return;
        start_ = getter_();
        // Starting at 3 with an end value of 5, a relative tween ends at 8; a rotation is applied
        // after the start on the right, in its local frame.
        if (relative) {
            if constexpr (std::is_same_v<T, glm::quat>)
                end_ = start_ * endArg_;
            else
                end_ = start_ + endArg_;
        } else {
            end_ = endArg_;
        }
        // Set last: without a getter it stays false, and Write then never reaches the setter.
        captured = true;
    }

    void Apply(int toLoop, double toLocal, bool) override {
        loop = toLoop;
        local = toLocal;
        Write(toLoop, toLocal);
    }

    void RewindToStart(bool) override { Write(0, 0); }

private:
    void Write(int k, double l) {
        if (!captured || Halted() || !setter_) return;
        double t = duration > 0 ? l / duration : 1.0;
        // Odd loops run mirrored: 0.5 into a loop of 2 gives t = 0.25, turned into 0.75. Mirroring
        // before easing makes the way back retrace the same curve.
        if (loopType == LoopType::Yoyo && k % 2 == 1) t = 1.0 - t;
        T from = start_, to = end_;
        if (loopType == LoopType::Incremental && k > 0) Offset(k, from, to);
        setter_(Snap(Lerp(from, to, Easing::Evaluate(ease, t))));
    }

    void Offset(int k, T& from, T& to) const {
        if constexpr (std::is_same_v<T, glm::quat>) {
            const glm::quat step = glm::inverse(start_) * end_;
            const glm::quat steps = glm::angleAxis(glm::angle(step) * static_cast<float>(k), glm::axis(step));
            from = start_ * steps;
            to = from * step;
        } else {
            // From 2 to 5 the step is 3, so loop 2 runs from 8 to 11. Working from k directly
            // keeps this right when a long frame skips loops.
            const T step = end_ - start_;
            from = start_ + step * static_cast<T>(k);
            to = from + step;
        }
    }

    static T Lerp(const T& a, const T& b, double e) {
        // Returning the ends themselves keeps them exact, free of blending error.
        if (e == 0) return a;
        if (e == 1) return b;
        if constexpr (std::is_same_v<T, glm::quat>) {
            return glm::normalize(glm::slerp(a, b, static_cast<float>(e)));
        } else if constexpr (std::is_same_v<T, int>) {
            // Blending in double keeps b - a from overflowing int; 0 to 5 at one half gives 2.5,
            // written as 2.
            return static_cast<int>(std::nearbyint(a + (static_cast<double>(b) - a) * e));
        } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
            return static_cast<T>(a + (b - a) * e);
        } else {
            return a + (b - a) * static_cast<float>(e);
        }
    }

    T Snap(const T& v) const {
        if (!snapping) return v;
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
            return std::nearbyint(v);
        else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                           std::is_same_v<T, glm::vec4>) {
            T out = v;
            for (int i = 0; i < T::length(); ++i) out[i] = std::nearbyint(out[i]);
            return out;
        } else {
            // Integers are whole already, and rounding a quaternion's components would spoil the
            // rotation.
            return v;
        }
    }

    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T endArg_;
    T start_{};
    T end_{};
};

}  // namespace zorbel::detail
