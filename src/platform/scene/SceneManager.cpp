/*
 * Queues scene loads and unloads and runs them in one batch per ProcessOperations call, while
 * LoadScene skips the queue. Callers get a shared operation that Complete marks once the work has
 * run. The list of loaded scenes and the active scene belong to the world, so the lookups here
 * read its fields directly.
 */
#include "platform/scene/SceneManager.hpp"

#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"

namespace zorbel {

std::string SceneManager::NameOfBuildIndex(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) return {};
    return buildList_[static_cast<std::size_t>(buildIndex)].name;
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<SceneOperation>();
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("Scene with build index {0} cannot be loaded: the build list has {1} scenes", buildIndex,
                   sceneCountInBuildSettings());
        return op;
    }
    pending_.push_back({true, buildIndex, op});
    return op;
}

Scene* SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("Scene with build index {0} cannot be loaded: the build list has {1} scenes", buildIndex,
                   sceneCountInBuildSettings());
        return nullptr;
    }
    return DoLoad(buildIndex);
}

// Being loaded is tested here and again when the queue runs, since the scene may be gone by then.
std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    auto op = std::make_shared<SceneOperation>();
    if (!GetSceneByBuildIndex(buildIndex)) {
        Log::Error("Scene with build index {0} cannot be unloaded: it is not loaded", buildIndex);
        return op;
    }
    pending_.push_back({false, buildIndex, op});
    return op;
}

// Indexes the build list unchecked, so callers must have tested the range. The build scope closes
// before the return, hence before the operation completes.
Scene* SceneManager::DoLoad(int buildIndex) {
    const SceneBuild& entry = buildList_[static_cast<std::size_t>(buildIndex)];
    Scene& scene = world_.CreateScene(entry.name, buildIndex);
    {
        World::BuildScope scope(world_, &scene);
        if (entry.build) entry.build(world_, scene);
    }
    return &scene;
}

// The fields are set before the callback, so a callback that reads the operation sees it done.
void SceneManager::Complete(SceneOperation& op) {
    op.isDone = true;
    op.progress = 1;
    if (op.completed) op.completed();
}

void SceneManager::ProcessOperations() {
    // Loads queued by code that runs during a load wait for the next frame.
    std::vector<Pending> batch;
    // The swap also keeps the loop valid: a completed callback may queue more work, which grows
    // pending_ and not the batch being walked.
    batch.swap(pending_);
    for (auto& p : batch) {
        if (p.load) {
            DoLoad(p.buildIndex);
        } else if (Scene* s = GetSceneByBuildIndex(p.buildIndex)) {
            world_.RemoveScene(*s);
        } else {
            Log::Error("Scene with build index {0} cannot be unloaded: it is not loaded", p.buildIndex);
            // Skips Complete, so isDone stays false and the callback does not run.
            continue;
        }
        Complete(*p.op);
    }
}

int SceneManager::sceneCount() const { return static_cast<int>(world_.sceneList_.size()); }

Scene* SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= sceneCount()) return nullptr;
    return world_.sceneList_[static_cast<std::size_t>(index)].get();
}

// If two loaded scenes share a build index, the first in the world's list is returned, and that is
// also the one an unload removes.
Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    for (const auto& s : world_.sceneList_)
        if (s->buildIndex() == buildIndex) return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& s : world_.sceneList_)
        if (s->name() == name) return s.get();
    return nullptr;
}

Scene* SceneManager::activeScene() const { return world_.activeScene_; }

void SceneManager::SetActiveScene(Scene* scene) { world_.activeScene_ = scene; }

}  // namespace zorbel
