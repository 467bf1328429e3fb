#pragma once
// A template of objects: a named function that builds a hierarchy. Copies are
// made with Instantiate; the copy's behaviours wake only after the whole
// hierarchy is built, so a component's Awake can find its siblings.
#include "platform/scene/GameObject.hpp"

#include <functional>
#include <string>

namespace zorbel {

class World;

class Prefab {
public:
    using Builder = std::function<GameObject&(World&, Transform* parent)>;

    Prefab() = default;
    Prefab(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& name() const { return name_; }
    bool valid() const { return static_cast<bool>(build_); }

    /// A copy under the parent (none: at the root of the active scene), keeping the template's local values.
    GameObject& Instantiate(World& world, Transform* parent = nullptr) const;
    /// A copy placed at a world position and rotation, under the parent if one is given.
    GameObject& Instantiate(World& world, const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr) const;

private:
    std::string name_;
    Builder build_;
};

}  // namespace zorbel
