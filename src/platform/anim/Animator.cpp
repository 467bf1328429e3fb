/*
 * Poses a model's parts as offsets from their resting transforms. An update binds parts if clips
 * were added, starts the default clip if nothing has been played, takes triggers, moves time on,
 * then samples and applies. Bindings and poses share one index order, so a fade can blend the last
 * applied pose into the new one part by part. The playing clip is held by name and looked up
 * afresh, so replacing a clip of that name also changes what is playing.
 */
#include "platform/anim/Animator.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/scene/World.hpp"

#include <algorithm>
#include <cmath>

namespace zorbel {

void Animator::SetTrigger(const std::string& name) {
    // A name waits only once however often it is set, while the history keeps each call.
    if (!IsTriggerSet(name)) pending_.push_back(name);
    history_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) { std::erase(pending_, name); }

bool Animator::IsTriggerSet(const std::string& name) const {
    return std::find(pending_.begin(), pending_.end(), name) != pending_.end();
}

void Animator::AddClip(AnimationClip clip) {
    if (!defaultChosen_ && clips_.empty()) defaultClip_ = clip.name;
    auto same = std::find_if(clips_.begin(), clips_.end(), [&](const AnimationClip& c) { return c.name == clip.name; });
    if (same != clips_.end())
        *same = std::move(clip);
    else
        clips_.push_back(std::move(clip));
    // Parts of the new clip are bound, with their resting pose, on the next Update.
    needsBind_ = true;
}

void Animator::SetDefaultClip(const std::string& name) {
    defaultClip_ = name;
    defaultChosen_ = true;
}

// If several transitions share a trigger, TakeTriggers uses the first one added.
void Animator::AddTransition(const std::string& trigger, const std::string& clip, float fadeSeconds) {
    transitions_.push_back({trigger, clip, std::max(fadeSeconds, 0.0f)});
}

const AnimationClip* Animator::FindClip(const std::string& name) const {
    for (const AnimationClip& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

void Animator::Play(const std::string& clip, float fadeSeconds, float startSeconds) {
    started_ = true;
    // The fade starts from wherever the parts are now, even half way through another fade.
    fadeFrom_ = applied_;
    const AnimationClip* playing = FindClip(clip);
    // An empty name finds no clip in Sample, which then leaves the offsets neutral, so the model
    // fades to its built pose.
    current_ = playing ? clip : std::string();
    clipTime_ = 0;
    // Starting 2.5 s into a looping 2 s clip begins at 0.5 s; one that does not loop begins at its
    // end.
    if (playing && startSeconds > 0)
        clipTime_ = playing->loop ? std::fmod(startSeconds, std::max(playing->duration, 1e-4f))
                                  : std::min(startSeconds, playing->duration);
    fadeElapsed_ = 0;
    fadeDuration_ = std::max(fadeSeconds, 0.0f);
}

void Animator::Bind() {
    needsBind_ = false;
    std::vector<std::string> paths;
    for (const Binding& b : bindings_) paths.push_back(b.path);
    for (const AnimationClip& c : clips_)
        for (const AnimationTrack& t : c.tracks)
            if (std::find(paths.begin(), paths.end(), t.path) == paths.end()) paths.push_back(t.path);
    std::vector<Binding> old = std::move(bindings_);
    bindings_.clear();
    for (const std::string& path : paths) {
        Binding b;
        b.path = path;
        // A part bound before keeps the rest it had then, not a pose this animator gave it.
        auto known = std::find_if(old.begin(), old.end(), [&](const Binding& o) { return o.path == path; });
        if (known != old.end() && known->target) {
            b = *known;
        } else if (Transform* t = path.empty() ? &transform() : transform().Find(path)) {
            // The rest is whatever pose the part has at this moment, so it must be bound before
            // anything else moves it.
            b.target = t;
            b.restPosition = t->localPosition();
            b.restRotation = t->localRotation();
            b.restScale = t->localScale();
        }
        // A path that finds no part is still added, without a target: Apply skips it, and the next
        // Bind looks for it again.
        bindings_.push_back(std::move(b));
    }
    // New paths come after the known ones, so the poses in hand stay valid for them.
    applied_.resize(bindings_.size());
    // Sample drops a fade whose size differs from the pose, so this keeps a running fade alive
    // when clips are added; the new entries start neutral.
    fadeFrom_.resize(bindings_.size());
}

void Animator::TakeTriggers() {
    if (transitions_.empty()) return;
    // Names are collected first because ResetTrigger erases from the list being walked.
    std::vector<std::string> taken;
    for (const std::string& trigger : pending_) {
        auto t = std::find_if(transitions_.begin(), transitions_.end(),
                              [&](const Transition& tr) { return tr.trigger == trigger; });
        // A trigger without a transition stays pending until it is reset or a transition for it is
        // added.
        if (t == transitions_.end()) continue;
        taken.push_back(trigger);
        const AnimationClip* playing = FindClip(current_);
        // The trigger is still used up here, so it cannot fire later. Otherwise, of several
        // pending triggers the last one played wins, as no time passes between them.
        if (playing && playing->final) continue;
        Play(t->clip, t->fade);
    }
    for (const std::string& trigger : taken) ResetTrigger(trigger);
}

void Animator::Advance(float delta) {
    // Counted before the clip check, so a fade into the built pose also finishes.
    fadeElapsed_ += delta;
    const AnimationClip* clip = FindClip(current_);
    if (!clip) return;
    clipTime_ += delta;
    // The lower limit keeps the fmod divisor above zero and makes each pass through an ending clip
    // use up some time.
    const float length = std::max(clip->duration, 1e-4f);
    if (clipTime_ < length) return;
    if (clip->loop) {
        clipTime_ = std::fmod(clipTime_, length);
    } else if (clip->holdAtEnd || clip->final) {
        clipTime_ = length;
    } else {
        // What the frame did not use of the ending clip belongs to the next one.
        const float overshoot = clipTime_ - length;
        clipTime_ = length;
        // The next clip fades from the exact last frame, not from the pose shown one update
        // earlier.
        applied_ = Sample();
        const std::string next = FindClip(clip->next) ? clip->next : defaultClip_;
        Play(next, clip->fadeOut);
        // A 1 s clip at 0.95 s with a delta of 0.1 puts the next clip, and its fade, 0.05 s in.
        Advance(overshoot);
    }
}

Animator::Pose Animator::Sample() const {
    // Parts start neutral, so those the new clip does not move fade back to rest.
    Pose pose(bindings_.size());
    if (const AnimationClip* clip = FindClip(current_)) {
        for (const AnimationTrack& track : clip->tracks) {
            auto b = std::find_if(bindings_.begin(), bindings_.end(), [&](const Binding& x) { return x.path == track.path; });
            if (b == bindings_.end()) continue;
            Offset& o = pose[static_cast<std::size_t>(b - bindings_.begin())];
            const glm::vec3 v = track.Evaluate(clipTime_);
            switch (track.property) {
                case AnimatedProperty::Position: o.position = v; break;
                case AnimatedProperty::Rotation: o.rotation = v; break;
                case AnimatedProperty::Scale: o.scale = v; break;
            }
        }
    }
    // A fade of zero length returns here, before the division.
    if (fadeElapsed_ >= fadeDuration_ || fadeFrom_.size() != pose.size()) return pose;
    const float w = fadeElapsed_ / fadeDuration_;
    // Smoothstep: a quarter of the way through the fade the weight is 0.15625.
    const float s = w * w * (3 - 2 * w);
    for (std::size_t i = 0; i < pose.size(); ++i) {
        pose[i].position = glm::mix(fadeFrom_[i].position, pose[i].position, s);
        // Euler angles are mixed as plain numbers, so 350 to 10 degrees passes through 180 instead
        // of taking the short way.
        pose[i].rotation = glm::mix(fadeFrom_[i].rotation, pose[i].rotation, s);
        pose[i].scale = glm::mix(fadeFrom_[i].scale, pose[i].scale, s);
    }
    return pose;
}

void Animator::Apply(const Pose& pose) {
    for (std::size_t i = 0; i < bindings_.size() && i < pose.size(); ++i) {
        Transform* t = bindings_[i].target.get();
        if (!t) continue;
        const Binding& b = bindings_[i];
        t->SetLocalPosition(b.restPosition + pose[i].position);
        // The offset stands on the right, so it turns the part about its own resting axes.
        t->SetLocalRotation(b.restRotation * Transform::EulerToQuat(pose[i].rotation));
        t->SetLocalScale(b.restScale * pose[i].scale);
    }
    // Play copies this as the start of the next fade.
    applied_ = pose;
}

void Animator::Update() {
    if (clips_.empty()) return;
    if (needsBind_) Bind();
    if (!started_) Play(defaultClip_);
    TakeTriggers();
    Advance(static_cast<float>(world().clock().deltaTime()));
    Apply(Sample());
}

}  // namespace zorbel
