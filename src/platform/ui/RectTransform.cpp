/*
 * Reads and writes the anchored position straight through the transform, and maps a screen pixel
 * into the element's plane by casting a ray at it.
 */
#include "platform/ui/RectTransform.hpp"

#include "platform/camera/Camera.hpp"
#include "platform/camera/Plane.hpp"
#include "platform/scene/Transform.hpp"

#include <glm/common.hpp>

namespace zorbel {

glm::vec2 RectTransform::anchoredPosition() const {
    const glm::vec3& p = transform().localPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(const glm::vec2& position) {
    transform().SetLocalPosition({position, transform().localPosition().z});
}

void RectTransform::SetSize(const glm::vec2& size) { size_ = glm::max(size, glm::vec2(0)); }

// With the default size and pivot this gives x -50, y -50, width 100, height 100, so the pivot
// lies at local (0, 0).
Rect RectTransform::rect() const { return Rect{-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }

bool RectTransform::ScreenPointToLocalPoint(const glm::vec2& screenPoint, const Camera* camera,
                                            glm::vec2& localPoint) const {
    const Transform& t = transform();
    // Without a camera the ray starts one unit before the element's z and runs along +z, so an
    // unrotated element is met at distance 1.
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint)
                           : Ray(glm::vec3(screenPoint, t.position().z - 1), glm::vec3(0, 0, 1));
    const Plane plane(t.forward(), t.position());
    float distance = 0;
    // Without a camera the pixel stands for a line through the layer, met on either side.
    if (!plane.Raycast(ray, distance) && (camera || distance == 0)) return false;
    const glm::vec3 local = t.InverseTransformPoint(ray.GetPoint(distance));
    localPoint = {local.x, local.y};
    return true;
}

}  // namespace zorbel
