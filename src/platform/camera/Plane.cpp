/*
 * The constructor settles the normal first and derives the offset from it; a ray hit is then the
 * origin's signed distance divided by how fast the ray closes in.
 */
#include "platform/camera/Plane.hpp"

#include <glm/geometric.hpp>

#include <cmath>

namespace zorbel {

Plane::Plane(const glm::vec3& normal, const glm::vec3& point)
    : normal_(glm::length(normal) > 0 ? glm::normalize(normal) : glm::vec3(0)), distance_(-glm::dot(normal_, point)) {}

float Plane::GetDistanceToPoint(const glm::vec3& point) const { return glm::dot(normal_, point) + distance_; }

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float facing = glm::dot(ray.direction, normal_);
    if (std::abs(facing) < 1e-7f) {
        enter = 0;
        return false;
    }
    // From 5 above an upward-facing plane, straight down: -5 / -1 = 5.
    enter = -GetDistanceToPoint(ray.origin) / facing;
    return enter > 0;
}

}  // namespace zorbel
