#pragma once
// A short motion made of keyframed curves on named parts of a model. A track
// moves one part (a child found by name or path below the Animator's object)
// away from the pose it was built in: positions are added to its resting
// local position, rotations (Euler degrees) turn it from its resting
// rotation, scales multiply its resting scale. A part no track of the clip
// names stays at rest, so every clip starts from and returns to the model as
// it was made.
#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace zorbel {

enum class AnimatedProperty { Position, Rotation, Scale };

struct Keyframe {
    float time = 0;
    glm::vec3 value{0};
};

struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
    /// Sorted by time. Between keys the curve is a smooth cubic through its neighbours;
    /// it is flat at the first and last key and holds their values outside them.
    std::vector<Keyframe> keys;

    glm::vec3 Evaluate(float time) const;
    /// The value a part takes when no curve moves it.
    static glm::vec3 Neutral(AnimatedProperty property);
};

struct AnimationClip {
    std::string name;
    float duration = 1;
    /// Plays again from the start when it ends.
    bool loop = false;
    /// A clip that does not loop stays on its last frame when it ends instead of moving on.
    bool holdAtEnd = false;
    /// Once playing, no trigger moves the model out of it (a seat that fell stays down).
    bool final = false;
    /// Where a clip that neither loops nor holds goes when it ends: this clip, else the
    /// animator's default one; over `fadeOut` seconds.
    std::string next;
    float fadeOut = 0.2f;
    std::vector<AnimationTrack> tracks;

    /// Adds a track and returns it, for building clips in code.
    AnimationTrack& Track(std::string path, AnimatedProperty property, std::vector<Keyframe> keys);
};

}  // namespace zorbel
