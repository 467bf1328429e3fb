#pragma once
// Tweens of a Transform's position, rotation and scale, and movement along a
// Catmull-Rom path. Each is owned by the transform's object (it dies with it)
// and made by that object's world; it starts from the value the transform has
// when the tween starts, and plays from the next tween phase on, with the
// default ease unless one is set.
#include "platform/tween/Tween.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace zorbel {

class Transform;

class TransformTweens {
public:
    /// World position.
    static Tween Move(Transform& transform, const glm::vec3& end, double duration);
    static Tween MoveX(Transform& transform, float end, double duration);
    static Tween MoveY(Transform& transform, float end, double duration);
    static Tween LocalMove(Transform& transform, const glm::vec3& end, double duration);

    /// World rotation to the Euler angles (degrees) or quaternion, the shortest way round.
    static Tween Rotate(Transform& transform, const glm::vec3& endEulerDegrees, double duration);
    static Tween Rotate(Transform& transform, const glm::quat& end, double duration);
    static Tween LocalRotate(Transform& transform, const glm::vec3& endEulerDegrees, double duration);
    static Tween LocalRotate(Transform& transform, const glm::quat& end, double duration);
    /// Adds the Euler angles (degrees, any size: 1800 about z is five turns) about the
    /// transform's own axes to the local rotation it has when the tween starts.
    static Tween LocalRotateBy(Transform& transform, const glm::vec3& eulerDegrees, double duration);

    /// Local scale, to a vector or uniformly to a number.
    static Tween Scale(Transform& transform, const glm::vec3& end, double duration);
    static Tween Scale(Transform& transform, float end, double duration);

    struct PathOptions {
        /// Move the local position instead of the world position.
        bool local = false;
        /// Come back to the start point after the last waypoint.
        bool closed = false;
        /// Samples per segment for measuring the path, which sets how even the pace is.
        int resolution = 10;
    };
    /// Moves along a Catmull-Rom curve from the position at the tween's start through every
    /// waypoint, at an even pace along the curve (the ease then shapes the pace). The rotation
    /// is left alone.
    static Tween Path(Transform& transform, std::vector<glm::vec3> waypoints, double duration,
                      PathOptions options);
    /// As above, with the default options: world position, open, resolution 10.
    static Tween Path(Transform& transform, std::vector<glm::vec3> waypoints, double duration);
};

}  // namespace zorbel
