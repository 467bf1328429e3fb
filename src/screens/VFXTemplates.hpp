#pragma once
// The collision effect the layout leaves where things meet (the bomb landing
// in a seat's hands): one instance in the main scene; a copy is made where it
// is asked for and taken away after the time given.
#include "platform/routine/Routine.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/scene/Service.hpp"

#include <glm/vec3.hpp>

namespace zorbel {

class VFXTemplates : public Service<VFXTemplates> {
public:
    Prefab collisionVFX;

    /// A copy of the collision effect at `position`, destroyed `destoryDelay` seconds later
    /// (with 0, in the next frame); nothing while there is no instance.
    static void SpawnCollisionVFX(const glm::vec3& position, float destoryDelay);

private:
    Routine SpawnVFX(Prefab vfxTemplate, glm::vec3 position, float duration);
};

}  // namespace zorbel
