/*
 * Drives the frame loop and the lives of objects and behaviours. A behaviour goes from OnAttached
 * through Awake, OnEnable and Start to Update and LateUpdate, and its flags keep callbacks from
 * repeating when a step is asked for twice. The queues and the behaviour list pair a raw pointer
 * with a LifeToken, which is asked before the pointer is used, because a callback may destroy what
 * is listed. Destroy only queues; FlushDestroyed does the work near the end of Step.
 */
#include "platform/scene/World.hpp"

#include "platform/core/Log.hpp"
#include "platform/random/Random.hpp"
#include "platform/store/MemoryStore.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace zorbel {
namespace {

template <class T>
void PruneDead(std::vector<std::pair<T*, LifeToken>>& list) {
    // Looks at the token alone, so the pointer beside it may already be freed. The survivors keep
    // their order.
    std::erase_if(list, [](const auto& e) { return !e.second.Alive(); });
}

// Appends the root first and each parent before its children.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* c : root.transform().children()) CollectSubtree(c->gameObject(), out);
}

// Returns a fresh list, so callers can run callbacks that add components without upsetting their
// loop.
std::vector<Behaviour*> BehavioursOf(const GameObject& o) {
    std::vector<Behaviour*> out;
    for (const auto& c : o.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->destroyed()) out.push_back(b);
    return out;
}

thread_local World* currentWorld = nullptr;

}  // namespace

std::size_t Services::NextTypeId() {
    static std::size_t next = 0;
    return next++;
}

World::World() : random_(Random::NewSourceSeed()) { MakeCurrent(); }

World* World::Current() { return currentWorld; }

// Switches the lookup and the random source together, so game code never draws from one world
// while finding services in another.
void World::MakeCurrent() {
    currentWorld = this;
    Random::UseSource(&random_);
}

World::~World() {
    MakeCurrent();  // what the dying objects look up is this world's, not another's
    routines_.Clear();
    tweens_.Clear();  // owners are dying: no callback may run
    // Starts again from the front each round, because DestroyNow removes a whole subtree and
    // OnDestroy may change the list. Climbing to the root first takes children along with their
    // parents.
    while (!objects_.empty()) {
        GameObject* root = objects_.front().get();
        while (root->transform().parent()) root = &root->transform().parent()->gameObject();
        DestroyNow(*root);
    }
    currentWorld = nullptr;
    Random::UseSource(nullptr);
}

KeyValueStore& World::store() {
    if (store_) return *store_;
    if (!ownStore_) ownStore_ = std::make_unique<MemoryStore>();
    return *ownStore_;
}

void World::Step(double unscaledDelta) {
    MakeCurrent();
    inFrame_ = true;
    clock_.Advance(unscaledDelta);
    // Runs before the Update loop takes its count. A behaviour woken inside a Start is in the list
    // by then, but its started_ is still false, so it is skipped until next frame.
    RunStarts();
    // By index and without copying the entry's token (a shared count touched twice per
    // behaviour per frame): an Update may add behaviours and move the list, and only those
    // there when the frame began run in it.
    for (std::size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Behaviour* b = behaviours_[i].first;
        if (behaviours_[i].second.Alive() && b->started_ && b->isActiveAndEnabled()) b->Update();
    }
    routines_.Tick();
    tweens_.Step(clock_.deltaTime(), clock_.unscaledDeltaTime());
    // The list shrinks only in FlushDestroyed, after this loop, so the count stays a valid bound
    // while callbacks run.
    for (std::size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Behaviour* b = behaviours_[i].first;
        if (behaviours_[i].second.Alive() && b->started_ && b->isActiveAndEnabled()) b->LateUpdate();
    }
    FlushDestroyed();
    scenes_.ProcessOperations();
    // Scene operations may run callbacks that queue more destruction; this second flush carries it
    // out in the same frame.
    FlushDestroyed();
    routines_.Sweep();
    input_.EndFrame();
    inFrame_ = false;
}

void World::Advance(double seconds, double step) {
    if (step <= 0) step = 1.0 / 60.0;
    // The 1e-6 keeps a quotient rounded just below a whole number from losing a frame. With 0.25
    // seconds and a step of 0.1 this gives 2 frames, and the rest of 0.05 becomes a shorter third
    // one.
    const int frames = static_cast<int>(std::floor(seconds / step + 1e-6));
    for (int i = 0; i < frames; ++i) Step(step);
    const double rest = seconds - frames * step;
    if (rest > 1e-9) Step(rest);
}

void World::StepFrames(int frames, double step) {
    for (int i = 0; i < frames; ++i) Step(step);
}

Scene& World::CreateScene(std::string name, int buildIndex) {
    sceneList_.push_back(std::make_unique<Scene>(*this, std::move(name), buildIndex, nextSceneHandle_++));
    Scene& s = *sceneList_.back();
    if (!activeScene_) activeScene_ = &s;
    return s;
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
    Scene* scene = parent ? parent->gameObject().scene() : (buildingScene_ ? buildingScene_ : activeScene_);
    if (!scene) scene = &CreateScene("Untitled");
    // New objects go at the end, so objects_ stays in creation order, which the Find functions
    // follow.
    objects_.push_back(std::make_unique<GameObject>(*this, scene, std::move(name), nextId_++));
    GameObject& o = *objects_.back();
    if (parent) o.transform().SetParent(parent, false);
    return o;
}

// Among equal names the oldest object wins. One queued for destruction is passed over although it
// still exists.
GameObject* World::Find(const std::string& name) const {
    for (const auto& o : objects_)
        if (o->name() == name && o->activeInHierarchy() && !o->destroyQueued()) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::RootsOf(const Scene& scene) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o->scene() == &scene && !o->transform().parent()) out.push_back(o.get());
    return out;
}

// The outer scope's scene is saved before it is replaced, so scopes can nest; a null scene keeps
// the outer one in force.
World::BuildScope::BuildScope(World& world, Scene* scene) : world_(world), previousScene_(world.buildingScene_) {
    world_.MakeCurrent();
    ++world_.buildDepth_;
    if (scene) world_.buildingScene_ = scene;
}

World::BuildScope::~BuildScope() {
    world_.buildingScene_ = previousScene_;
    if (--world_.buildDepth_ > 0) return;
    // Awake may add components of its own; they join the end of the queue.
    while (!world_.pendingWake_.empty()) {
        // Taken out of the member first, so a BuildScope opened inside an Awake can fill and drain
        // the queue without touching this loop. A behaviour on an inactive object is dropped here
        // and woken later by Activate.
        auto batch = std::move(world_.pendingWake_);
        world_.pendingWake_.clear();
        for (auto& [b, token] : batch)
            if (token.Alive() && b->gameObject().activeInHierarchy()) world_.WakeBehaviour(*b);
    }
}

void World::OnAttached(Component& component) {
    MakeCurrent();
    auto* b = dynamic_cast<Behaviour*>(&component);
    if (!b) return;
    if (buildDepth_ > 0)
        pendingWake_.emplace_back(b, b->token());
    else if (b->gameObject().activeInHierarchy())
        WakeBehaviour(*b);
}

void World::WakeBehaviour(Behaviour& b) {
    if (b.awoken_) return;
    // Set before Awake, so a call that comes back here from inside it returns at once.
    b.awoken_ = true;
    behaviours_.emplace_back(&b, b.token());
    b.Awake();
    // Checked afresh, since Awake may have disabled the behaviour or hidden its object.
    if (!b.destroyed() && b.enabled_ && b.gameObject().activeInHierarchy()) EnableBehaviour(b);
}

void World::EnableBehaviour(Behaviour& b) {
    if (b.enableCalled_) return;
    b.enableCalled_ = true;
    b.OnEnable();
    // Enabling, disabling and enabling again before the next frame leaves two entries; RunStarts
    // sees started_ on the second and calls Start once.
    if (!b.started_) pendingStart_.emplace_back(&b, b.token());
}

void World::DisableBehaviour(Behaviour& b) {
    if (!b.enableCalled_) return;
    b.enableCalled_ = false;
    b.OnDisable();
}

void World::Activate(GameObject& object) {
    for (Behaviour* b : BehavioursOf(object)) {
        if (!b->awoken_) {
            if (buildDepth_ > 0)
                pendingWake_.emplace_back(b, b->token());
            else
                WakeBehaviour(*b);
        } else if (b->enabled_) {
            EnableBehaviour(*b);
        }
        if (!object.activeInHierarchy()) return;  // a callback hid it again
    }
    // Copied, because callbacks below may change the list of children.
    const auto children = object.transform().children();
    for (Transform* c : children)
        if (c->gameObject().activeSelf() && c->gameObject().token().Alive()) Activate(c->gameObject());
}

void World::Deactivate(GameObject& object) {
    for (Behaviour* b : BehavioursOf(object)) {
        routines_.StopAll(b);
        DisableBehaviour(*b);
    }
    const auto children = object.transform().children();
    for (Transform* c : children)
        if (c->gameObject().activeSelf() && c->gameObject().token().Alive()) Deactivate(c->gameObject());
}

void World::RunStarts() {
    // Moved out, so behaviours enabled by a Start wait for the next frame. One that is disabled by
    // now loses its entry and is queued again by EnableBehaviour.
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& [b, token] : batch) {
        if (!token.Alive() || b->started_ || !b->isActiveAndEnabled()) continue;
        b->started_ = true;
        b->Start();
    }
}

void World::Destroy(GameObject& object) {
    if (object.destroyQueued_) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    // Marks the whole subtree but queues only its top, since DestroyNow collects the children
    // itself.
    for (GameObject* o : subtree) o->destroyQueued_ = true;
    destroyQueue_.emplace_back(&object, object.token());
}

void World::Destroy(Component& component) {
    if (component.destroyQueued_) return;
    component.destroyQueued_ = true;
    componentDestroyQueue_.emplace_back(&component, component.token());
}

void World::DestroyImmediate(GameObject& object) {
    if (object.token().Alive()) DestroyNow(object);
}

void World::FlushDestroyed() {
    // Repeats until both queues are empty, because OnDisable and OnDestroy may queue more.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& [c, token] : components)
            if (token.Alive()) DestroyComponentNow(*c);
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& [o, token] : objects)
            if (token.Alive()) DestroyNow(*o);
    }
    PruneDead(behaviours_);
    PruneDead(pendingStart_);
}

void World::DestroyComponentNow(Component& component) {
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        routines_.StopAll(b);
        DisableBehaviour(*b);
        if (b->awoken_ && !b->destroyCalled_) {
            b->destroyCalled_ = true;
            b->OnDestroy();
        }
    }
    // Ends the lifetime before the component leaves its owner, so token holders see it as dead;
    // the reference must not be used after the erase.
    component.lifetime_.End();
    auto& list = component.gameObject_->components_;
    std::erase_if(list, [&](const auto& c) { return c.get() == &component; });
}

void World::DestroyNow(GameObject& object) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    // Tokens are taken before any callback, so the later pass can tell which objects a callback
    // has already destroyed.
    std::vector<LifeToken> tokens;
    for (GameObject* o : subtree) {
        o->destroyQueued_ = true;
        tokens.push_back(o->token());
    }
    // Every OnDisable in the subtree comes before the first OnDestroy.
    for (GameObject* o : subtree)
        for (Behaviour* b : BehavioursOf(*o)) {
            routines_.StopAll(b);
            DisableBehaviour(*b);
        }
    for (GameObject* o : subtree)
        for (Behaviour* b : BehavioursOf(*o))
            if (b->awoken_ && !b->destroyCalled_) {
                b->destroyCalled_ = true;
                b->OnDestroy();
            }
    object.transform().Detach();
    std::unordered_set<const GameObject*> doomed;
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        if (!tokens[i].Alive()) continue;
        // All lifetimes end before any object is freed, so destructors find no doomed object alive
        // through a token.
        subtree[i]->lifetime_.End();
        for (auto& c : subtree[i]->components_) c->lifetime_.End();
        doomed.insert(subtree[i]);
    }
    std::vector<std::unique_ptr<GameObject>> dying;
    // A stable partition keeps the survivors in creation order.
    auto it = std::stable_partition(objects_.begin(), objects_.end(),
                                    [&](const auto& o) { return !doomed.count(o.get()); });
    std::move(it, objects_.end(), std::back_inserter(dying));
    objects_.erase(it, objects_.end());
    // Children before parents, so no transform points at a freed parent.
    for (auto d = dying.rbegin(); d != dying.rend(); ++d) d->reset();
}

void World::RemoveScene(Scene& scene) {
    // The token is asked because destroying one root may have destroyed another.
    for (GameObject* root : RootsOf(scene))
        if (root->token().Alive()) DestroyNow(*root);
    if (activeScene_ == &scene) activeScene_ = nullptr;
    if (buildingScene_ == &scene) buildingScene_ = nullptr;
    scene.loaded_ = false;
    std::erase_if(sceneList_, [&](const auto& s) { return s.get() == &scene; });
    // Falls back to the oldest scene left.
    if (!activeScene_ && !sceneList_.empty()) activeScene_ = sceneList_.front().get();
}

}  // namespace zorbel
