#pragma once
// Starts or stops every particle effect under an object at once, for effects
// made of several systems (sparks and smoke together).
namespace zorbel {

class GameObject;

class ParticleSystemHelper {
public:
    /// Every system on `container` or below it that is not playing starts.
    static void StartAllParticles(GameObject& container);
    /// Every system on `container` or below it that is not stopped stops.
    static void StopAllParticles(GameObject& container);
};

}  // namespace zorbel
