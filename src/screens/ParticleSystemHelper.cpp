/*
 * Goes through the particle systems under an object and touches just those not yet in the wanted
 * state, so a repeated start does not call Play on a system already playing.
 */
#include "screens/ParticleSystemHelper.hpp"

#include "platform/fx/ParticleSystem.hpp"
#include "platform/scene/GameObject.hpp"

namespace zorbel {

void ParticleSystemHelper::StartAllParticles(GameObject& container) {
    for (ParticleSystem* system : container.GetComponentsInChildren<ParticleSystem>(true))
        if (!system->isPlaying()) system->Play();
}

void ParticleSystemHelper::StopAllParticles(GameObject& container) {
    for (ParticleSystem* system : container.GetComponentsInChildren<ParticleSystem>(true))
        if (!system->isStopped()) system->Stop();
}

}  // namespace zorbel
