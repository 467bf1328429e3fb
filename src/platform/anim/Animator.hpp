#pragma once
// The animation controller of a model: the game only fires named triggers at
// it ("Open", "Death"). A set trigger stays pending until it is reset or a
// transition takes it; every trigger set is recorded, in order, for tests to
// read. An animator given clips plays them on the world's clock: a trigger
// with a transition cross-fades into its clip, a clip that ends moves on to
// the next one or the default (the idle), and parts are posed every Update.
// Without clips it plays nothing and only keeps the triggers.
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/anim/AnimationClip.hpp"

#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

namespace zorbel {

class Animator : public Behaviour {
public:
    /// Marks the trigger pending and records it.
    void SetTrigger(const std::string& name);
    /// Clears the pending trigger; nothing happens if it was not set.
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;

    /// Every trigger set so far, oldest first.
    const std::vector<std::string>& triggerHistory() const { return history_; }
    /// The last trigger set; empty when none has been.
    std::string lastTrigger() const { return history_.empty() ? std::string() : history_.back(); }

    /// Adds a clip, or replaces the one of that name. The first clip added is the default
    /// until SetDefaultClip names another; the default starts playing at the first Update.
    void AddClip(AnimationClip clip);
    /// The clip to rest in; an empty name rests in the pose the model was built in.
    void SetDefaultClip(const std::string& name);
    /// Setting `trigger` fades from the current pose into `clip` over `fadeSeconds`.
    void AddTransition(const std::string& trigger, const std::string& clip, float fadeSeconds = 0.15f);
    /// Fades into the clip now (no trigger), `startSeconds` into it; an unknown name rests in the
    /// built pose. Played before the first Update, it is what the animator starts with instead
    /// of the default clip.
    void Play(const std::string& clip, float fadeSeconds = 0, float startSeconds = 0);

    /// The clip playing or being faded into; empty when resting in the built pose.
    const std::string& currentClip() const { return current_; }
    /// Seconds into the current clip.
    float clipTime() const { return clipTime_; }
    bool isFading() const { return fadeElapsed_ < fadeDuration_; }

protected:
    void Update() override;

private:
    struct Transition {
        std::string trigger, clip;
        float fade = 0;
    };
    struct Binding {
        std::string path;
        Ref<Transform> target;
        glm::vec3 restPosition{0};
        glm::quat restRotation{1, 0, 0, 0};
        glm::vec3 restScale{1};
    };
    // One part's distance from its resting pose: added position, Euler degrees, scale factor.
    struct Offset {
        glm::vec3 position{0};
        glm::vec3 rotation{0};
        glm::vec3 scale{1};
    };
    using Pose = std::vector<Offset>;

    const AnimationClip* FindClip(const std::string& name) const;
    void Bind();
    void TakeTriggers();
    void Advance(float delta);
    Pose Sample() const;
    void Apply(const Pose& pose);

    std::vector<std::string> pending_;
    std::vector<std::string> history_;
    std::vector<AnimationClip> clips_;
    std::vector<Transition> transitions_;
    std::string defaultClip_;
    bool defaultChosen_ = false;
    bool started_ = false;
    bool needsBind_ = false;

    std::vector<Binding> bindings_;
    std::string current_;
    float clipTime_ = 0;
    Pose fadeFrom_;
    Pose applied_;
    float fadeElapsed_ = 0;
    float fadeDuration_ = 0;
};

}  // namespace zorbel
