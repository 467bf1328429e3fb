#pragma once
// A picture on the screen layer: a sprite, named as the resources name it,
// drawn in a colour and filled to a share between 0 (nothing shown) and 1
// (all of it), which is how timer rings, bars and strike-throughs are drawn.
#include "platform/ui/Graphic.hpp"

#include <string>

namespace zorbel {

class Image : public Graphic {
public:
    /// Empty when the image shows no sprite.
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }

    float fillAmount() const { return fillAmount_; }
    /// Clamped to [0, 1]; a value that is not a number counts as 0.
    void SetFillAmount(float amount);

private:
    std::string sprite_;
    float fillAmount_ = 1;
};

}  // namespace zorbel
