#include "screens/ScoreLerp.hpp"

#include "platform/scene/World.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace zorbel {

void ScoreLerp::Start() {
    score = 0;
    text_ = GetComponent<Text>();
    Show();
}

void ScoreLerp::LateUpdate() {
    const float step = std::min(1.0f, std::max(0.0f, lerpTime * static_cast<float>(world().clock().deltaTime())));
    score += (scoreTarget - score) * step;
    Show();
}

void ScoreLerp::Show() {
    // Halves round away from zero, and a value just below zero reads "0", not "-0".
    if (text_) text_->SetText(fmt::format("{:.0f}", std::round(score) + 0.0f));
}

}  // namespace zorbel
