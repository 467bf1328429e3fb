#pragma once
// An object of a scene: a name, an active flag, a Transform and components.
// Made by World::CreateObject or a Prefab, destroyed by World::Destroy at the
// end of the frame. Components are found by type in the order they were added.
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Component.hpp"
#include "platform/core/Lifetime.hpp"
#include "platform/core/Ref.hpp"
#include "platform/scene/Transform.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace zorbel {

class Scene;
class World;

using ObjectId = std::uint64_t;

class GameObject {
public:
    GameObject(World& world, Scene* scene, std::string name, ObjectId id);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    ObjectId id() const { return id_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    World& world() const { return *world_; }
    Scene* scene() const { return scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    LifeToken token() const { return lifetime_.Token(); }
    /// True once Destroy was called, even before the end of the frame removes it.
    bool destroyQueued() const { return destroyQueued_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    /// Shows or hides the object and its children; enable and disable callbacks run at once.
    void SetActive(bool active);

    /// Adds a component. Outside a build (scene load or template), Awake and OnEnable run at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component or Behaviour");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
        return out;
    }
    /// This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const Transform* c : transform_.children())
            if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    /// This object first, then its parents.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* p = &transform_; p; p = p->parent())
            if (T* t = p->gameObject().GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component);
    void MoveToScene(Scene* scene);
    void ParentChanged();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (const Transform* c : transform_.children()) c->gameObject().CollectInChildren(out, includeInactive);
    }

    World* world_;
    Scene* scene_;
    std::string name_;
    ObjectId id_;
    Lifetime lifetime_;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool destroyQueued_ = false;
    mutable bool activeInHierarchy_ = true;
    mutable std::uint64_t activeVersion_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

/// Shows or hides the object a designer-set reference names; nothing when it is unset or gone.
inline void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

/// Shows or hides the object a component lives on; nothing when it is unset or gone.
template <class T>
    requires std::is_base_of_v<Component, T>
void SetShown(const Ref<T>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

}  // namespace zorbel
