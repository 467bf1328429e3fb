#pragma once
// Everything that runs: the scenes and their objects, the clock, the routine
// runner, the tweens and the application flags. One frame (Step) runs, in
// this order: Start of behaviours enabled since the last frame, Update,
// routines, tweens, LateUpdate, the destruction of objects asked for during
// the frame, then scene loads and unloads. Objects made during a frame get
// their first Update in the next one.
#include "platform/input/Input.hpp"
#include "platform/routine/RoutineRunner.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/scene/Services.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/core/Clock.hpp"
#include "platform/tween/TweenManager.hpp"

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace zorbel {

class World {
public:
    /// A new world becomes the thread's current one.
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    RoutineRunner& routines() { return routines_; }
    TweenManager& tweens() { return tweens_; }
    SceneManager& scenes() { return scenes_; }
    Application& application() { return application_; }
    /// The devices' state for the current frame, filled by the front end.
    Input& input() { return input_; }
    /// The player's stored values: the one given to UseStore, else a store in memory
    /// that lives as long as the world (tests, tools).
    KeyValueStore& store();
    /// Makes the world read and write `store`, which must outlive the world.
    void UseStore(KeyValueStore& store) { store_ = &store; }

    /// The single instances of this world's game (settings, score, screens, tables ...).
    Services& services() { return services_; }
    const Services& services() const { return services_; }
    /// The world whose frame is running on this thread, else the one made, stepped or built in
    /// last; nullptr once that one is gone. The single-instance accessors look up through it.
    static World* Current();
    /// The shared random source of this world's game.
    std::mt19937_64& randomSource() { return random_; }

    /// Runs one frame lasting `unscaledDelta` real seconds.
    void Step(double unscaledDelta);
    /// Runs frames of `step` seconds until `seconds` have passed (the last one shorter if need be).
    void Advance(double seconds, double step = 1.0 / 60.0);
    /// Runs `frames` frames of `step` seconds.
    void StepFrames(int frames, double step = 1.0 / 60.0);

    /// A new active object under the parent, in the parent's scene; without a parent, in the
    /// scene being built, else the active scene (a run-time scene is made when there is none).
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    /// Destroys the object and its children at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    /// Destroys at once; only for frame boundaries (scene unload, shutdown).
    void DestroyImmediate(GameObject& object);

    /// While a BuildScope lives, added components wait; when the outermost one ends,
    /// every waiting component wakes in the order it was added.
    class BuildScope {
    public:
        explicit BuildScope(World& world, Scene* scene = nullptr);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& world_;
        Scene* previousScene_;
    };

    /// The first component of the type on an object active in the hierarchy, in creation order.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_)
            if (includeInactive || o->activeInHierarchy())
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& o : objects_)
            if (includeInactive || o->activeInHierarchy())
                for (T* t : o->GetComponents<T>()) out.push_back(t);
        return out;
    }
    /// An active object by name; nullptr when none.
    GameObject* Find(const std::string& name) const;
    std::size_t objectCount() const { return objects_.size(); }

    Scene& CreateScene(std::string name, int buildIndex = -1);

private:
    friend class GameObject;
    friend class Transform;
    friend class Behaviour;
    friend class SceneManager;
    friend class Scene;

    void OnAttached(Component& component);
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void WakeBehaviour(Behaviour& b);
    void EnableBehaviour(Behaviour& b);
    void DisableBehaviour(Behaviour& b);
    void RunStarts();
    void FlushDestroyed();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void RemoveScene(Scene& scene);
    std::vector<GameObject*> RootsOf(const Scene& scene) const;

    void MakeCurrent();
    /// Something was shown, hidden or given another parent: what is active is asked again.
    void HierarchyChanged() { ++hierarchyVersion_; }

    Services services_;
    std::mt19937_64 random_;
    Clock clock_;
    RoutineRunner routines_{clock_};
    TweenManager tweens_;
    SceneManager scenes_{*this};
    Application application_;
    Input input_;
    std::unique_ptr<KeyValueStore> ownStore_;
    KeyValueStore* store_ = nullptr;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<Scene>> sceneList_;
    Scene* activeScene_ = nullptr;
    Scene* buildingScene_ = nullptr;
    int buildDepth_ = 0;
    std::vector<std::pair<Behaviour*, LifeToken>> pendingWake_;
    std::vector<std::pair<Behaviour*, LifeToken>> pendingStart_;
    std::vector<std::pair<Behaviour*, LifeToken>> behaviours_;
    std::vector<std::pair<GameObject*, LifeToken>> destroyQueue_;
    std::vector<std::pair<Component*, LifeToken>> componentDestroyQueue_;
    ObjectId nextId_ = 1;
    std::uint64_t hierarchyVersion_ = 1;
    int nextSceneHandle_ = 1;
    bool inFrame_ = false;
};

/// The one of its kind registered in the current world; nullptr when there is no world or none.
template <class T>
T* CurrentService() {
    World* world = World::Current();
    return world ? world->services().Find<T>() : nullptr;
}

/// The current world's own state of its kind, made on first use; code that runs without a
/// world (a tool, a test of a plain object) gets its thread's own instead.
template <class T>
T& CurrentOwned() {
    if (World* world = World::Current()) return world->services().Own<T>();
    thread_local T outsideAnyWorld;
    return outsideAnyWorld;
}

}  // namespace zorbel
