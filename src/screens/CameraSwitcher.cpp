/*
 * Chooses which camera is live by switching camera objects on and off within the current set. The
 * static calls act on the one instance and do nothing when there is none. SetCameraSet picks the
 * set that the later zoom calls work on.
 */
#include "screens/CameraSwitcher.hpp"

#include "flow/SettingsManager.hpp"

#include "platform/scene/World.hpp"

#include "platform/camera/VirtualCamera.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

namespace zorbel {
namespace {

void SetLive(const Ref<VirtualCamera>& camera, bool live) {
    if (camera) camera->gameObject().SetActive(live);
}

}  // namespace

// Null for an index outside the list, such as -1 or any index into an empty list; callers must
// check.
CameraSet* CameraSwitcher::CurrentSet() {
    const int i = currentCameraSetIndex;
    return i >= 0 && i < static_cast<int>(cameraSets.size()) ? &cameraSets[i] : nullptr;
}

void CameraSwitcher::SetCameraSet(const std::string& name) {
    CameraSwitcher* self = Instance();
    if (!self) return;
    // The first set with the name wins; an unknown name leaves the current set as it is.
    for (std::size_t i = 0; i < self->cameraSets.size(); ++i)
        if (self->cameraSets[i].name == name) {
            SetCameraSet(static_cast<int>(i));
            return;
        }
}

void CameraSwitcher::SetCameraSet(int index) {
    CameraSwitcher* self = Instance();
    if (!self) return;
    if (index < 0 || index >= static_cast<int>(self->cameraSets.size())) {
        Log::Warning("No camera set {0}: there are {1}", index, self->cameraSets.size());
        return;
    }
    // Containers change before the index is stored; a refused index has already returned, so the
    // old set stays current.
    for (int i = 0; i < static_cast<int>(self->cameraSets.size()); ++i)
        if (const Ref<GameObject>& container = self->cameraSets[i].container) container->SetActive(i == index);
    self->currentCameraSetIndex = index;
}

void CameraSwitcher::SetTarget(Transform* target, Transform* lookAtTarget) {
    CameraSwitcher* self = Instance();
    if (!self) return;
    // Aims the table cameras of all sets, so a later change of set needs no new call.
    for (CameraSet& set : self->cameraSets)
        if (VirtualCamera* table = set.playerZoomOutCamera.get()) {
            table->SetFollow(target);
            table->SetLookAt(lookAtTarget);
        }
}

void CameraSwitcher::SwitchToDefault() {
    CameraSwitcher* self = Instance();
    // Ignored while isAtFinish is set. Otherwise it only switches the table camera on and leaves
    // the zoom-in camera alone, unlike SwitchToZoomOut.
    if (!self || self->isAtFinish) return;
    CameraSet* set = self->CurrentSet();
    if (set && set->playerZoomOutCamera && !set->playerZoomOutCamera->gameObject().activeSelf())
        SetLive(set->playerZoomOutCamera, true);
}

void CameraSwitcher::SwitchToZoomOut() {
    CameraSwitcher* self = Instance();
    CameraSet* set = self ? self->CurrentSet() : nullptr;
    if (!set) return;
    SetLive(set->playerZoomInCamera, false);
    SetLive(set->playerZoomOutCamera, true);
}

void CameraSwitcher::ZoomInOnPlayer(GameObject& player) {
    CameraSwitcher* self = Instance();
    CameraSet* set = self ? self->CurrentSet() : nullptr;
    if (!set) return;
    // With reduced motion the camera stays on the table: a zoom is a move.
    if (SettingsManager::Get(self->world().store(), SettingsManager::Access::ReducedMotion)) return;
    // Aimed before it goes live, so it does not start on the previous player.
    if (set->playerZoomInCamera) set->playerZoomInCamera->SetLookAt(&player.transform());
    SetLive(set->playerZoomInCamera, true);
    SetLive(set->playerZoomOutCamera, false);
}

void CameraSwitcher::ResetForLevel() {
    CameraSwitcher* self = Instance();
    if (!self) return;
    // Must be cleared first, since SwitchToDefault returns early while it is set.
    self->isAtFinish = false;
    SwitchToDefault();
}

}  // namespace zorbel
