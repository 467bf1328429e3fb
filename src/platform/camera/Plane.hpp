#pragma once
// An infinite plane in world space, given by its unit normal and its signed
// distance from the origin along that normal (a point p lies on it when
// dot(normal, p) + distance is 0).
#include "platform/camera/Ray.hpp"

#include <glm/vec3.hpp>

namespace zorbel {

class Plane {
public:
    /// The plane through `point` facing `normal`; a zero normal makes a plane that no ray meets.
    Plane(const glm::vec3& normal, const glm::vec3& point);

    const glm::vec3& normal() const { return normal_; }
    float distance() const { return distance_; }

    /// Signed distance of the point from the plane, positive on the normal's side.
    float GetDistanceToPoint(const glm::vec3& point) const;

    /// True when the ray meets the plane ahead of its origin; `enter` gets the distance along the
    /// ray (negative when the plane lies behind, 0 when the ray runs parallel to it).
    bool Raycast(const Ray& ray, float& enter) const;

private:
    glm::vec3 normal_;
    float distance_;
};

}  // namespace zorbel
