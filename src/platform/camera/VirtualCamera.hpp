#pragma once
// A shot the main camera can take: a place to film from and a point to film.
// It is live while its object is active and the component enabled; the
// CameraBrain on the main camera films through the live one with the highest
// priority. A follow target puts the shot at that target plus an offset in
// world space; a look-at target turns the shot towards it. Without targets
// the shot is the virtual camera's own transform.
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/scene/Roster.hpp"
#include "platform/scene/Transform.hpp"

#include <cstdint>

namespace zorbel {

class VirtualCamera : public Behaviour {
public:
    int priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }

    /// Absent once the target's object is destroyed.
    Transform* follow() const { return follow_.get(); }
    void SetFollow(Transform* target) { follow_ = target; }
    Transform* lookAt() const { return lookAt_.get(); }
    void SetLookAt(Transform* target) { lookAt_ = target; }

    const glm::vec3& followOffset() const { return followOffset_; }
    void SetFollowOffset(const glm::vec3& offset) { followOffset_ = offset; }

    /// Vertical field of view in degrees that the main camera takes for this shot.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }

    /// Moves this object's transform to the shot its targets give; called by the brain each frame.
    void UpdateShot();

    /// Orders live cameras of equal priority: the one made live last wins.
    std::uint64_t liveSince() const { return liveSince_; }

protected:
    void Attached() override { roster_.Join(*this); }
    void OnEnable() override;

private:
    int priority_ = 10;
    Ref<Transform> follow_;
    Ref<Transform> lookAt_;
    glm::vec3 followOffset_{0, 0, -10};
    float fieldOfView_ = 60;
    std::uint64_t liveSince_ = 0;
    Roster<VirtualCamera>::Entry roster_;
};

}  // namespace zorbel
