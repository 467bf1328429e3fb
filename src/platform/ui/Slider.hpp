#pragma once
// A bar that shows a value between a minimum and a maximum, such as the time
// left of a turn. Listeners of onValueChanged hear every change made with
// SetValue; SetValueQuietly changes it silently.
#include "platform/core/Event.hpp"
#include "platform/scene/Behaviour.hpp"

namespace zorbel {

class Slider : public Behaviour {
public:
    float value() const { return value_; }
    /// Clamped to [minValue, maxValue]; raises onValueChanged when the value changed.
    void SetValue(float value);
    /// Clamped like SetValue, without raising onValueChanged.
    void SetValueQuietly(float value);

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    /// Sets both ends (swapped if given the wrong way round) and clamps the value into them, silently.
    void SetRange(float minValue, float maxValue);
    /// The value's place between the ends, 0 at the minimum and 1 at the maximum.
    float normalizedValue() const;

    Event<float> onValueChanged;

private:
    float Clamp(float value) const;

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
};

}  // namespace zorbel
