/*
 * Links transforms into a tree and converts between local and world space. Only local values are
 * stored: world reads climb the parent chain, and world setters turn their argument into a local
 * value through the parent. Parent and child pointers are raw and mirror each other, so a change
 * to one side must be matched on the other. Reparenting also tells the world and the owning
 * object.
 */
#include "platform/scene/Transform.hpp"

#include "platform/core/Log.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/World.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace zorbel {

// Children outlive the link: they become roots and keep their local values, which from then on are
// their world values.
Transform::~Transform() {
    Detach();
    for (Transform* c : children_) c->parent_ = nullptr;
    if (!children_.empty()) owner_->world().HierarchyChanged();
}

LifeToken Transform::token() const { return owner_->token(); }

// Unlinks both sides but does not call HierarchyChanged; that is left to the caller.
void Transform::Detach() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A cycle would make the walks up the parents, such as position() and IsChildOf, run without
    // end.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Log::Error("Cannot parent {0} under its own descendant {1}", owner_->name(), parent->owner_->name());
        return;
    }
    // World values depend on the old parent, so they must be read before Detach.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    Detach();
    parent_ = parent;
    owner_->world().HierarchyChanged();
    if (parent) {
        parent->children_.push_back(this);
        owner_->MoveToScene(parent->owner_->scene());
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const glm::vec3 ps = parent ? parent->lossyScale() : glm::vec3(1);
        // Undoes the parent's scale per axis: a world scale of 6 under a parent scale of 2 gives a
        // local 3. An axis the parent scales to 0 gets 0 instead of a division by zero.
        localScale_ = glm::vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                                ps.z != 0 ? worldScale.z / ps.z : 0);
    }
    owner_->ParentChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// Each name is matched against direct children only, so a grandchild needs its path. If two
// children are named "a" and the first has no "b", the search for "a/b" goes on to the second.
Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->owner_->name() != head) continue;
        if (slash == std::string_view::npos) return c;
        if (Transform* found = c->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    std::erase(s, this);
    // The index counts places after this one was taken out: moving a to 1 in a, b, c gives b, a,
    // c. Clamping lets SetAsLastSibling pass a huge index.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* p = this; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

glm::quat Transform::EulerToQuat(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::QuatToEuler(const glm::quat& q) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(q);
    // This element is minus the sine of x; rounding can push it just past 1, where asin would give
    // NaN.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx), y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = ±90 degrees, y and z turn about the same axis and only their combination is
        // known. Here z is set to 0 and y takes the whole turn: (90, 30, 10) reads back as (90,
        // 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    // Brings an angle into 0 up to 360, so -30 becomes 330. Values within rounding of a full turn,
    // such as 359.9998, become 0.
    auto wrap = [](float deg) {
        deg = std::fmod(deg, 360.0f);
        if (deg < 0) deg += 360.0f;
        return deg >= 359.9995f ? 0.0f : deg;
    };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) { localRotation_ = EulerToQuat(d); }

glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

// Uses the parent's matrix only, because a transform's own rotation and scale do not move its
// origin.
glm::vec3 Transform::position() const {
    return parent_ ? glm::vec3(parent_->localToWorldMatrix() * glm::vec4(localPosition_, 1)) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(const glm::quat& world) {
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(EulerToQuat(d)); }

glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 dir = target - position();
    // A target at the transform's own position gives no direction, so the rotation is left alone.
    if (glm::length(dir) < 1e-6f) return;
    const glm::vec3 f = glm::normalize(dir);
    glm::vec3 r = glm::cross(worldUp, f);
    if (glm::length(r) < 1e-6f) r = glm::cross(glm::vec3(0, 0, 1), f);  // looking straight up or down
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    // The matrix columns are where local X, Y and Z end up: right, up and forward.
    SetRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

void Transform::LookAt(const Transform& target, const glm::vec3& worldUp) { LookAt(target.position(), worldUp); }

void Transform::Rotate(const glm::vec3& degrees) { localRotation_ = glm::normalize(localRotation_ * EulerToQuat(degrees)); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1));
}

// Only rotation applies, so the vector keeps its length whatever the scale.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return rotation() * local; }

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}

}  // namespace zorbel
