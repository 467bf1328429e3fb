#include "screens/VFXTemplates.hpp"

#include "platform/scene/World.hpp"

namespace zorbel {

void VFXTemplates::SpawnCollisionVFX(const glm::vec3& position, float destoryDelay) {
    if (VFXTemplates* self = Instance()) self->StartRoutine(self->SpawnVFX(self->collisionVFX, position, destoryDelay));
}

Routine VFXTemplates::SpawnVFX(Prefab vfxTemplate, glm::vec3 position, float duration) {
    if (!vfxTemplate.valid()) co_return;
    // At the top of the scene, so that it stays where it was left when what it marked moves on.
    Ref<GameObject> copy(vfxTemplate.Instantiate(world(), position, glm::quat(1, 0, 0, 0)));
    co_await Wait::Seconds(duration);
    if (copy) world().Destroy(*copy);
}

}  // namespace zorbel
