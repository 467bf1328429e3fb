/*
 * Builds copies of a template inside a build scope on the world, falling back to an empty object
 * with the template's name when there is no builder.
 */
#include "platform/scene/Prefab.hpp"

#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"

namespace zorbel {

GameObject& Prefab::Instantiate(World& world, Transform* parent) const {
    World::BuildScope scope(world, parent ? parent->gameObject().scene() : nullptr);
    if (!build_) {
        Log::Error("Template {0} has nothing to build", name_);
        return world.CreateObject(name_, parent);
    }
    return build_(world, parent);
}

GameObject& Prefab::Instantiate(World& world, const glm::vec3& position, const glm::quat& rotation,
                                Transform* parent) const {
    // This outer scope stays open until the return, so position and rotation are set before it
    // closes.
    World::BuildScope scope(world, parent ? parent->gameObject().scene() : nullptr);
    GameObject& made = Instantiate(world, parent);
    made.transform().SetPosition(position);
    made.transform().SetRotation(rotation);
    return made;
}

}  // namespace zorbel
