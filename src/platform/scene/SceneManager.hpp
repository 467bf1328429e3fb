#pragma once
// Scenes in the build list, and their additive loading and unloading. A load
// or unload asked for in a frame happens at the end of that frame, after the
// destruction of objects; its operation reads done from then on, so a routine
// waiting on it resumes in the next frame, after the new scene's objects have
// woken and before their first Update.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorbel {

class Scene;
class World;

/// One entry of the build list: a name and the function that builds its objects.
struct SceneBuild {
    std::string name;
    std::function<void(World&, Scene&)> build;
};

/// The progress of a load or unload.
struct SceneOperation {
    bool isDone = false;
    float progress = 0;
    /// Called once when it is done.
    std::function<void()> completed;
};

class SceneManager {
public:
    explicit SceneManager(World& world) : world_(world) {}

    void SetBuildList(std::vector<SceneBuild> scenes) { buildList_ = std::move(scenes); }
    int sceneCountInBuildSettings() const { return static_cast<int>(buildList_.size()); }
    /// The build list's name of an index; empty when out of range.
    std::string NameOfBuildIndex(int buildIndex) const;

    /// Loads the scene next to the loaded ones at the end of the frame. An index outside
    /// the build list is an error line and an operation that never completes.
    std::shared_ptr<SceneOperation> LoadSceneAsync(int buildIndex);
    /// Loads at once, outside the frame loop (start-up); returns the scene or nullptr.
    Scene* LoadScene(int buildIndex);
    /// Destroys the scene's objects at the end of the frame. Not loaded: error line, never completes.
    std::shared_ptr<SceneOperation> UnloadSceneAsync(int buildIndex);

    int sceneCount() const;
    Scene* GetSceneAt(int index) const;
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    Scene* GetSceneByName(const std::string& name) const;
    Scene* activeScene() const;
    void SetActiveScene(Scene* scene);

    /// Runs the queued loads and unloads; the world calls it once a frame.
    void ProcessOperations();

private:
    struct Pending {
        bool load;
        int buildIndex;
        std::shared_ptr<SceneOperation> op;
    };
    Scene* DoLoad(int buildIndex);
    void Complete(SceneOperation& op);

    World& world_;
    std::vector<SceneBuild> buildList_;
    std::vector<Pending> pending_;
};

}  // namespace zorbel
