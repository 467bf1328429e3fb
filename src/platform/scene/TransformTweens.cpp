/*
 * Builds tweens that drive a transform, each made by the tween manager of the transform's world.
 * Each one hands over the transform as owner, a getter for the start value, a setter for every
 * step, an end value and a duration. LocalRotateBy and Path also use the getter to record the
 * starting state their setter needs, so the getter must run before the setter.
 */
#include "platform/scene/TransformTweens.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/scene/World.hpp"
#include "platform/tween/CatmullRomPath.hpp"

#include <memory>
#include <optional>

namespace zorbel {
namespace {

// The getters and setters keep a raw pointer: a tween owned by the transform's object
// never calls them once that object is gone.
TweenManager& TweensOf(Transform& t) { return t.gameObject().world().tweens(); }

}  // namespace

// The end is a world position. Each step goes through SetPosition, which converts with the parent
// as it stands then, so a moving parent does not shift the end.
Tween TransformTweens::Move(Transform& transform, const glm::vec3& end, double duration) {
    Transform* t = &transform;
    return TweensOf(transform).To(
        transform, [t] { return t->position(); }, [t](glm::vec3 v) { t->SetPosition(v); }, end, duration);
}

Tween TransformTweens::MoveX(Transform& transform, float end, double duration) {
    Transform* t = &transform;
    return TweensOf(transform).To(
        transform, [t] { return t->position().x; },
        [t](float v) {
            // The position is read afresh at each step and only x is replaced, so a MoveY on the
            // same transform can run alongside.
            glm::vec3 p = t->position();
            p.x = v;
            t->SetPosition(p);
        },
        end, duration);
}

Tween TransformTweens::MoveY(Transform& transform, float end, double duration) {
    Transform* t = &transform;
    return TweensOf(transform).To(
        transform, [t] { return t->position().y; },
        [t](float v) {
            glm::vec3 p = t->position();
            p.y = v;
            t->SetPosition(p);
        },
        end, duration);
}

// Works in the parent's space, so the motion is carried along when the parent moves.
Tween TransformTweens::LocalMove(Transform& transform, const glm::vec3& end, double duration) {
    Transform* t = &transform;
    return TweensOf(transform).To(
        transform, [t] { return t->localPosition(); }, [t](glm::vec3 v) { t->SetLocalPosition(v); }, end,
        duration);
}

// The angles become one orientation before the tween starts, so whole turns are lost: an end of
// 370 degrees is the same as 10. LocalRotateBy keeps them.
Tween TransformTweens::Rotate(Transform& transform, const glm::vec3& endEulerDegrees, double duration) {
    return Rotate(transform, Transform::EulerToQuat(endEulerDegrees), duration);
}

Tween TransformTweens::Rotate(Transform& transform, const glm::quat& end, double duration) {
    Transform* t = &transform;
    return TweensOf(transform).To(
        transform, [t] { return t->rotation(); }, [t](glm::quat q) { t->SetRotation(q); }, end, duration);
}

Tween TransformTweens::LocalRotate(Transform& transform, const glm::vec3& endEulerDegrees, double duration) {
    return LocalRotate(transform, Transform::EulerToQuat(endEulerDegrees), duration);
}

Tween TransformTweens::LocalRotate(Transform& transform, const glm::quat& end, double duration) {
    Transform* t = &transform;
    return TweensOf(transform).To(
        transform, [t] { return t->localRotation(); }, [t](glm::quat q) { t->SetLocalRotation(q); }, end,
        duration);
}

Tween TransformTweens::LocalRotateBy(Transform& transform, const glm::vec3& eulerDegrees, double duration) {
    // Turns of more than half a circle cannot be told apart as quaternions, so the angles
    // themselves are tweened and laid on the rotation the transform had at the start.
    Transform* t = &transform;
    // Shared by both lambdas: the getter writes the starting rotation and the setter reads it.
    auto base = std::make_shared<glm::quat>(1, 0, 0, 0);
    return TweensOf(transform).To(
        transform,
        [t, base] {
            *base = t->localRotation();
            // The tweened value is the angle turned so far, not the rotation itself. With
            // eulerDegrees (0, 720, 0) it passes through (0, 360, 0) and makes two full turns.
            // Each step is built from the base, so rounding does not add up.
            return glm::vec3(0);
        },
        [t, base](glm::vec3 angles) { t->SetLocalRotation(*base * Transform::EulerToQuat(angles)); }, eulerDegrees,
        duration);
}

Tween TransformTweens::Scale(Transform& transform, const glm::vec3& end, double duration) {
    Transform* t = &transform;
    return TweensOf(transform).To(
        transform, [t] { return t->localScale(); }, [t](glm::vec3 v) { t->SetLocalScale(v); }, end, duration);
}

Tween TransformTweens::Scale(Transform& transform, float end, double duration) {
    return Scale(transform, glm::vec3(end), duration);
}

Tween TransformTweens::Path(Transform& transform, std::vector<glm::vec3> waypoints, double duration,
                            PathOptions options) {
    // The curve starts where the transform stands when the tween starts, so it is laid then.
    struct State {
        std::vector<glm::vec3> waypoints;
        // Empty until the getter lays the curve; the setter dereferences it without a check.
        std::optional<CatmullRomPath> path;
    };
    Transform* t = &transform;
    auto state = std::make_shared<State>();
    state->waypoints = std::move(waypoints);
    return TweensOf(transform).To(
        transform,
        [t, state, options] {
            std::vector<glm::vec3> points;
            points.reserve(state->waypoints.size() + 1);
            // The current place becomes the first point, so three waypoints give a curve through
            // four. It is read in the same space the setter writes, and the waypoints are taken to
            // be in that space too.
            points.push_back(options.local ? t->localPosition() : t->position());
            // The waypoints are copied rather than moved out, so the getter could run again and
            // lay a new curve from wherever the transform then stands.
            points.insert(points.end(), state->waypoints.begin(), state->waypoints.end());
            state->path.emplace(std::move(points), options.closed, options.resolution);
            // What is tweened is the place along the curve, from 0 to the end value of 1, not a
            // position.
            return 0.0;
        },
        [t, state, options](double along) {
            const glm::vec3 p = state->path->PointAt(along);
            if (options.local)
                t->SetLocalPosition(p);
            else
                t->SetPosition(p);
        },
        1.0, duration);
}

Tween TransformTweens::Path(Transform& transform, std::vector<glm::vec3> waypoints, double duration) {
    return Path(transform, std::move(waypoints), duration, PathOptions{});
}

}  // namespace zorbel
