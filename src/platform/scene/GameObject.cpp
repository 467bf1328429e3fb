#include "platform/scene/GameObject.hpp"

#include "platform/scene/World.hpp"

namespace zorbel {

GameObject::GameObject(World& world, Scene* scene, std::string name, ObjectId id)
    : world_(&world), scene_(scene), name_(std::move(name)), id_(id) {}

GameObject::~GameObject() {
    lifetime_.End();
    for (auto& c : components_) c->lifetime_.End();
}

bool GameObject::activeInHierarchy() const {
    // Asked of every behaviour twice a frame, and the walk up was a quarter of a frame's time;
    // the answer is kept until anything in the world is shown, hidden or moved under another parent.
    const std::uint64_t version = world_->hierarchyVersion_;
    if (activeVersion_ != version) {
        const Transform* parent = transform_.parent();
        activeInHierarchy_ = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy());
        activeVersion_ = version;
    }
    return activeInHierarchy_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const Transform* p = transform_.parent();
    const bool parentActive = !p || p->gameObject().activeInHierarchy();
    activeSelf_ = active;
    world_->HierarchyChanged();
    if (!parentActive || destroyQueued_) return;
    if (active)
        world_->Activate(*this);
    else
        world_->Deactivate(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    components_.push_back(std::move(component));
    components_.back()->Attached();
    world_->OnAttached(*components_.back());
}

void GameObject::MoveToScene(Scene* scene) {
    if (scene_ == scene) return;
    scene_ = scene;
    for (Transform* c : transform_.children()) c->gameObject().MoveToScene(scene);
}

void GameObject::ParentChanged() {
    // Moving under an inactive parent, or out from under one, changes what is active.
    // The lifecycle follows the new state the next time SetActive is called on a
    // parent; reparenting across active states is rare enough in the game that we
    // settle it here directly.
    const bool nowActive = activeInHierarchy();
    bool anyEnabled = false;
    for (auto& c : components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->enableCalled_) anyEnabled = true;
    if (nowActive && !anyEnabled)
        world_->Activate(*this);
    else if (!nowActive && anyEnabled)
        world_->Deactivate(*this);
}

std::vector<GameObject*> Scene::GetRootGameObjects() const { return world_->RootsOf(*this); }

}  // namespace zorbel
