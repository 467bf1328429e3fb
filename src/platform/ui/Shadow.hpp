#pragma once
// A drop shadow drawn behind the graphic on the same object: a copy in the
// effect colour, moved by the effect distance in the element's units.
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Color.hpp"

#include <glm/vec2.hpp>

namespace zorbel {

class Shadow : public Behaviour {
public:
    const Color& effectColor() const { return effectColor_; }
    void SetEffectColor(const Color& color) { effectColor_ = color; }
    const glm::vec2& effectDistance() const { return effectDistance_; }
    void SetEffectDistance(const glm::vec2& distance) { effectDistance_ = distance; }

private:
    Color effectColor_{0, 0, 0, 0.5f};
    glm::vec2 effectDistance_{1, -1};
};

}  // namespace zorbel
