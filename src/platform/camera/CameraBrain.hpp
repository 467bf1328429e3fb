#pragma once
// Sits on the main camera and, after all per-frame updates, films through
// the live virtual camera with the highest priority (ties go to the one made
// live last): it moves that virtual camera to its shot, then puts the camera
// at the shot's position, rotation and field of view. When the live camera
// changes, the camera cuts, or with a blend duration above 0 eases from where
// it stands to the new shot over that time. With no live virtual camera the
// camera stays where it is.
#include "platform/camera/VirtualCamera.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace zorbel {

class Camera;

class CameraBrain : public Behaviour {
public:
    /// The virtual camera filmed through in the last update; nullptr when none.
    VirtualCamera* activeVirtualCamera() const { return active_.get(); }

    /// Seconds a change of live camera takes; 0 cuts.
    float blendDuration() const { return blendDuration_; }
    void SetBlendDuration(float seconds) { blendDuration_ = seconds > 0 ? seconds : 0; }
    bool isBlending() const { return blending_; }

    /// Picks the live camera and places the main camera now, advancing a blend by `deltaTime`.
    void ManualUpdate(float deltaTime);

protected:
    void LateUpdate() override;

private:
    VirtualCamera* PickLive() const;

    Ref<VirtualCamera> active_;
    float blendDuration_ = 0;
    bool placed_ = false;
    bool blending_ = false;
    float blendElapsed_ = 0;
    glm::vec3 fromPosition_{0};
    glm::quat fromRotation_{1, 0, 0, 0};
    float fromFieldOfView_ = 60;
};

}  // namespace zorbel
