#pragma once
// The scale of the screen layer: how many screen pixels one of its units
// takes on the screen in use, and where the play area sits on it. The play
// area is the 1080×1920 reference, kept whole and centred whatever the
// screen's shape (a landscape window shows the backdrop beside it). The
// window backend fits it to the window each frame; headless it stays 1.
#include "platform/scene/Component.hpp"

#include <glm/vec2.hpp>

#include <algorithm>

namespace zorbel {

class ScreenScaler : public Component {
public:
    static constexpr float referenceWidth = 1080;
    static constexpr float referenceHeight = 1920;

    float scaleFactor() const { return scaleFactor_; }
    /// Values at or below 0 are refused and leave the factor as it was.
    void SetScaleFactor(float factor) {
        if (factor > 0) scaleFactor_ = factor;
    }
    /// The screen pixel of the play area's lower-left corner.
    const glm::vec2& offset() const { return offset_; }

    /// Fits the play area into a screen of `width` × `height` pixels (each at least 1).
    void FitScreen(int width, int height) {
        const glm::vec2 screen(std::max(width, 1), std::max(height, 1));
        scaleFactor_ = std::min(screen.x / referenceWidth, screen.y / referenceHeight);
        offset_ = (screen - glm::vec2(referenceWidth, referenceHeight) * scaleFactor_) * 0.5f;
    }

private:
    float scaleFactor_ = 1;
    glm::vec2 offset_{0};
};

}  // namespace zorbel
