/*
 * Keeps the value inside the range on every write. SetValue stores the value before raising
 * onValueChanged, so a listener that reads value() gets the new one.
 */
#include "platform/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

namespace zorbel {

// Not-a-number becomes the minimum, as std::clamp would pass it through.
float Slider::Clamp(float value) const { return std::isnan(value) ? min_ : std::clamp(value, min_, max_); }

void Slider::SetValue(float value) {
    value = Clamp(value);
    if (value == value_) return;
    value_ = value;
    onValueChanged.Raise(value_);
}

void Slider::SetValueQuietly(float value) { value_ = Clamp(value); }

void Slider::SetRange(float minValue, float maxValue) {
    min_ = std::min(minValue, maxValue);
    max_ = std::max(minValue, maxValue);
    value_ = Clamp(value_);
}

// Equal ends give 0 instead of a division by zero.
float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

}  // namespace zorbel
