/*
 * Projects between world space and screen pixels, and picks the main camera. Both directions share
 * ViewHalfExtentsAt, which gives half the visible width and height at a depth, so a pixel and its
 * world point stay consistent. The setters clamp their values to keep the later divisions and the
 * tangent usable.
 */
#include "platform/camera/Camera.hpp"

#include "platform/scene/Transform.hpp"
#include "platform/scene/World.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace zorbel {
namespace {

// A point on the camera's own plane has no screen position; nudging it off
// keeps the result finite instead of filling a layout with NaNs.
constexpr float kMinDepth = 1e-6f;

}  // namespace

Camera* Camera::Main(const World& world) {
    for (Camera* c : Roster<Camera>::Active(world))
        if (c->main_ && c->enabled()) return c;
    return nullptr;
}

void Camera::SetFieldOfView(float degrees) { fieldOfView_ = std::clamp(degrees, 0.01f, 179.0f); }

// The near plane is settled first because the far one is measured from it: (5, 2) gives near 5 and
// far 5.0001.
void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    near_ = std::max(nearPlane, 1e-4f);
    far_ = std::max(farPlane, near_ + 1e-4f);
}

void Camera::SetOrthographicSize(float halfHeight) { orthographicSize_ = std::max(halfHeight, 1e-4f); }

void Camera::SetPixelSize(int width, int height) {
    pixelWidth_ = std::max(width, 1);
    pixelHeight_ = std::max(height, 1);
}

glm::vec3 Camera::ToCameraSpace(const glm::vec3& world) const {
    return glm::inverse(transform().rotation()) * (world - transform().position());
}

// At 60 degrees and depth 10 the half height is 10 * tan(30°), about 5.77, and the default 1080 by
// 1920 screen makes the half width about 3.25. An orthographic view ignores depth.
glm::vec2 Camera::ViewHalfExtentsAt(float depth) const {
    const float halfHeight =
        orthographic_ ? orthographicSize_ : depth * std::tan(glm::radians(fieldOfView_) * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 c = ToCameraSpace(world);
    float depth = c.z;
    // Only the divisor is nudged, keeping its sign; the z returned is the true depth.
    if (std::abs(depth) < kMinDepth) depth = depth < 0 ? -kMinDepth : kMinDepth;
    const glm::vec2 half = ViewHalfExtentsAt(depth);
    const glm::vec2 ndc = glm::vec2(c.x, c.y) / half;
    return {(ndc.x + 1) * 0.5f * pixelWidth_, (ndc.y + 1) * 0.5f * pixelHeight_, c.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const glm::vec2 ndc(screen.x / pixelWidth_ * 2 - 1, screen.y / pixelHeight_ * 2 - 1);
    const glm::vec2 half = ViewHalfExtentsAt(screen.z);
    return transform().position() + transform().rotation() * glm::vec3(ndc * half, screen.z);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    const glm::vec3 origin = ScreenToWorldPoint({screen, near_});
    // Perspective rays spread out from the camera's position, while orthographic ones all run
    // parallel to its forward axis.
    const glm::vec3 direction = orthographic_ ? transform().forward() : origin - transform().position();
    return Ray(origin, direction);
}

}  // namespace zorbel
