/*
 * Scales the turn by frame time, so its speed does not depend on frame rate, and multiplies it on
 * the right to turn about local axes.
 */
#include "screens/Rotate.hpp"

#include "platform/scene/World.hpp"

#include <glm/gtc/quaternion.hpp>

namespace zorbel {

void Rotate::Update() {
    const glm::vec3 degrees = eulerAngles * speed * static_cast<float>(world().clock().deltaTime());
    if (degrees == glm::vec3(0)) return;
    transform().SetLocalRotation(transform().localRotation() * glm::quat(glm::radians(degrees)));
}

}  // namespace zorbel
