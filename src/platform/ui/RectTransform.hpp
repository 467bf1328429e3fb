#pragma once
// The rectangle of a screen-layer element, kept beside its object's
// Transform. The anchored position is the transform's local x and y: where
// the element's pivot sits in its parent's space. The rectangle is `size`
// wide and high around the pivot, which is given as a share of the size
// ((0.5, 0.5) the middle, (0, 0) the lower left).
#include "platform/scene/Component.hpp"
#include "platform/core/Rect.hpp"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace zorbel {

class Camera;

class RectTransform : public Component {
public:
    /// The transform's local x and y.
    glm::vec2 anchoredPosition() const;
    /// Moves the transform's local x and y; its local z stays.
    void SetAnchoredPosition(const glm::vec2& position);

    const glm::vec2& size() const { return size_; }
    /// Negative sides count as 0.
    void SetSize(const glm::vec2& size);
    const glm::vec2& pivot() const { return pivot_; }
    void SetPivot(const glm::vec2& pivot) { pivot_ = pivot; }

    /// The rectangle in the element's own local space.
    Rect rect() const;

    /// The point of the element's own local space, in its plane, that shows at the screen pixel
    /// through `camera`; without a camera the pixel is taken as a world point, as for an
    /// overlay layer. False when the element's plane is edge-on to the view or behind it.
    bool ScreenPointToLocalPoint(const glm::vec2& screenPoint, const Camera* camera, glm::vec2& localPoint) const;

private:
    glm::vec2 size_{100, 100};
    glm::vec2 pivot_{0.5f, 0.5f};
};

}  // namespace zorbel
