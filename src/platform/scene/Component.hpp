#pragma once
// A piece of behaviour or data attached to a GameObject. Components are made
// by GameObject::AddComponent and owned by their object; they die with it.
#include "platform/core/Lifetime.hpp"

namespace zorbel {

class GameObject;
class Transform;
class World;

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    World& world() const;
    /// Alive until this component or its object is destroyed.
    LifeToken token() const { return lifetime_.Token(); }
    bool destroyed() const { return !lifetime_.Alive(); }

    template <class T>
    T* GetComponent() const;

protected:
    Component() = default;
    /// Runs once the component is on its object, before the world wakes it.
    virtual void Attached() {}

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    Lifetime lifetime_;
    bool destroyQueued_ = false;
};

}  // namespace zorbel
