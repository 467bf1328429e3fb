/*
 * Starts the effect on waking unless playOnAwake was turned off before.
 */
#include "platform/ui/ParticleSystem.hpp"

namespace zorbel {

void ParticleSystem::Awake() {
    if (playOnAwake_) Play();
}

}  // namespace zorbel
