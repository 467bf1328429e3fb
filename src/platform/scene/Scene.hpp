#pragma once
// A loaded scene: its build index and name. Its objects live in the World.
#include <string>
#include <vector>

namespace zorbel {

class GameObject;
class World;

class Scene {
public:
    Scene(World& world, std::string name, int buildIndex, int handle)
        : world_(&world), name_(std::move(name)), buildIndex_(buildIndex), handle_(handle) {}

    const std::string& name() const { return name_; }
    /// The index in the build list; -1 for a scene made at run time.
    int buildIndex() const { return buildIndex_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    /// The objects without a parent, in creation order.
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class World;
    friend class SceneManager;
    World* world_;
    std::string name_;
    int buildIndex_;
    int handle_;
    bool loaded_ = true;
};

}  // namespace zorbel
