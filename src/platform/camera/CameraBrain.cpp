/*
 * Each update picks one virtual camera, has it refresh its own transform, and copies that pose and
 * field of view to the Camera found through GetComponent. The pick is made afresh every time, and
 * a difference from the remembered one starts a cut or a blend. A blend runs from a stored pose
 * towards the live shot, which may itself keep moving.
 */
#include "platform/camera/CameraBrain.hpp"

#include "platform/camera/Camera.hpp"
#include "platform/camera/VirtualCamera.hpp"
#include "platform/scene/Roster.hpp"
#include "platform/scene/World.hpp"

#include <glm/glm.hpp>

#include <algorithm>

namespace zorbel {

VirtualCamera* CameraBrain::PickLive() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : Roster<VirtualCamera>::Active(world())) {
        if (!v->isActiveAndEnabled()) continue;
        // With equal priorities the larger stamp wins: of stamps 3 and 5, the camera stamped 5,
        // whatever the roster order.
        if (!best || v->priority() > best->priority() ||
            (v->priority() == best->priority() && v->liveSince() > best->liveSince()))
            best = v;
    }
    return best;
}

void CameraBrain::LateUpdate() { ManualUpdate(static_cast<float>(world().clock().deltaTime())); }

void CameraBrain::ManualUpdate(float deltaTime) {
    Camera* camera = GetComponent<Camera>();
    if (!camera) return;
    VirtualCamera* live = PickLive();
    if (!live) {
        active_.reset();
        blending_ = false;
        return;
    }
    Transform& cam = camera->transform();
    if (live != active_.get()) {
        // Until a first shot has been placed there is nothing to blend from, so the first one
        // cuts.
        blending_ = placed_ && blendDuration_ > 0;
        blendElapsed_ = 0;
        // Read from the camera itself, so a change in mid-blend continues from the half-way pose
        // without a jump.
        fromPosition_ = cam.position();
        fromRotation_ = cam.rotation();
        fromFieldOfView_ = camera->fieldOfView();
        active_ = live;
    }
    live->UpdateShot();
    glm::vec3 position = live->transform().position();
    glm::quat rotation = live->transform().rotation();
    float fieldOfView = live->fieldOfView();
    if (blending_) {
        blendElapsed_ += std::max(deltaTime, 0.0f);
        const float t = std::min(blendElapsed_ / blendDuration_, 1.0f);
        // Smoothstep, with no speed at either end: t = 0.25 gives 0.0625 * 2.5 = 0.15625.
        const float eased = t * t * (3 - 2 * t);
        position = glm::mix(fromPosition_, position, eased);
        rotation = glm::slerp(fromRotation_, rotation, eased);
        fieldOfView = glm::mix(fromFieldOfView_, fieldOfView, eased);
        blending_ = t < 1;
    }
    cam.SetPosition(position);
    cam.SetRotation(rotation);
    camera->SetFieldOfView(fieldOfView);
    placed_ = true;
}

}  // namespace zorbel
