#pragma once
// The scale of the screen layer: how many screen pixels one of its units
// takes on the screen in use. The window backend sets it from the window's
// size; headless it stays 1.
#include "platform/scene/Component.hpp"

namespace zorbel {

class ScreenScaler : public Component {
public:
    float scaleFactor() const { return scaleFactor_; }
    /// Values at or below 0 are refused and leave the factor as it was.
    void SetScaleFactor(float factor) {
        if (factor > 0) scaleFactor_ = factor;
    }

private:
    float scaleFactor_ = 1;
};

}  // namespace zorbel
