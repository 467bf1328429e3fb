#pragma once
// A half-line in world space: where it starts and the unit direction it runs in.
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace zorbel {

struct Ray {
    Ray() = default;
    /// The direction is normalised; a zero direction stays zero and meets nothing.
    Ray(const glm::vec3& origin, const glm::vec3& direction)
        : origin(origin), direction(glm::length(direction) > 0 ? glm::normalize(direction) : direction) {}

    /// The point `distance` along the ray from its origin.
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};
};

}  // namespace zorbel
