/*
 * Gives each enabling a higher stamp than the last, and computes the shot from the targets on
 * request.
 */
#include "platform/camera/VirtualCamera.hpp"

#include "platform/scene/World.hpp"

namespace zorbel {
namespace {

std::uint64_t nextLiveStamp = 1;

}  // namespace

void VirtualCamera::OnEnable() { liveSince_ = nextLiveStamp++; }

void VirtualCamera::UpdateShot() {
    if (Transform* target = follow_.get()) transform().SetPosition(target->position() + followOffset_);
    // Turned after the move, since the direction to the target depends on the new position.
    if (Transform* target = lookAt_.get()) transform().LookAt(*target);
}

}  // namespace zorbel
