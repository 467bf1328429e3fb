#pragma once
// A sprite drawn in the scene rather than on the screen layer, such as a
// seat's own word bubble, whose width follows its text. Its size is in world
// units, centred on the object.
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Color.hpp"

#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include <string>

namespace zorbel {

class SpriteRenderer : public Behaviour {
public:
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    const glm::vec2& size() const { return size_; }
    /// Negative sides count as 0.
    void SetSize(const glm::vec2& size) { size_ = glm::max(size, glm::vec2(0)); }

private:
    std::string sprite_;
    Color color_{1, 1, 1, 1};
    glm::vec2 size_{1, 1};
};

}  // namespace zorbel
