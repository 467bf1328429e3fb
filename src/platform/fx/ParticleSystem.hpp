#pragma once
// A particle effect (an explosion, the fuse's sparks, confetti), simulated on
// the CPU on the world's clock: particles are emitted at a rate and in
// bursts, fly from the object within a cone, fall under gravity, slow with
// drag, and change colour and size over their life until it ends. The
// renderer asks for camera-facing quads each frame; the simulation itself
// draws nothing, so the headless game runs it too and tests can count what
// would be seen. With playOnAwake, which effect templates rely on, it starts
// playing when its object first wakes.
#include "platform/random/Random.hpp"
#include "platform/mesh/Mesh.hpp"
#include "platform/mesh/ParticleVertex.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Color.hpp"

#include <glm/glm.hpp>

#include <span>
#include <vector>

namespace zorbel {

enum class SimulationSpace {
    /// Particles move with the object once emitted (a fuse's sparks ride the thrown bomb).
    Local,
    /// Particles are left behind where they were emitted (an explosion's debris).
    World,
};

struct ParticleBurst {
    /// Seconds into each cycle of the system.
    float time = 0;
    int count = 0;
};

struct ColorKey {
    /// 0 at birth, 1 at the end of a particle's life.
    float time = 0;
    Color color{1};
};

struct SizeKey {
    float time = 0;
    float size = 1;
};

/// What a system emits and how its particles move. Ranges pick uniformly for every particle.
struct ParticleSettings {
    /// One cycle of emission; a looping system starts a new cycle (bursts again) at its end.
    float duration = 1;
    bool looping = false;
    /// Particles per second while emitting.
    float rateOverTime = 0;
    std::vector<ParticleBurst> bursts;
    /// No more particles alive than this; emission beyond it is dropped.
    int maxParticles = 256;

    float minLifetime = 1, maxLifetime = 1;
    float minSpeed = 1, maxSpeed = 1;
    /// The cone's axis, in the object's own frame.
    glm::vec3 direction{0, 1, 0};
    /// Half-angle of the cone in degrees; 180 sends particles every way.
    float coneAngle = 25;
    /// Particles start anywhere in a ball of this radius round the object.
    float emitRadius = 0;
    float minSize = 0.1f, maxSize = 0.1f;
    /// Turning of the quad in its own plane, degrees per second.
    float minSpin = 0, maxSpin = 0;
    /// Each particle takes one of these at birth; empty means white.
    std::vector<Color> startColors;
    /// Multiplies the start colour over life, a straight line between keys; empty: unchanged.
    std::vector<ColorKey> colorOverLife;
    /// Multiplies the start size over life; empty: unchanged.
    std::vector<SizeKey> sizeOverLife;
    /// World units per second squared, in the world's frame.
    glm::vec3 gravity{0};
    /// Share of its speed a particle loses per second.
    float drag = 0;
    SimulationSpace space = SimulationSpace::World;
    /// Added light (glints, sparks) rather than paint laid over what is behind.
    bool additive = false;
    /// See ParticleVertex::softness.
    float softness = 1;
};

struct Particle {
    /// In the world, or in the object's frame for a local system.
    glm::vec3 position{0};
    glm::vec3 velocity{0};
    float age = 0;
    float lifetime = 1;
    float startSize = 0.1f;
    /// Degrees, and degrees per second.
    float rotation = 0;
    float spin = 0;
    Color startColor{1};
};

class ParticleSystem : public Behaviour {
public:
    ParticleSystem();

    ParticleSettings settings;
    /// Destroys the object once this and every other system on it have stopped: effects left
    /// behind (an explosion) clear themselves away.
    bool destroyWhenDone = false;

    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }

    /// Starts emitting from the start of a cycle; a system that is emitting already goes on.
    void Play();
    /// Stops emitting; the particles alive live out their lives.
    void Stop() { emitting_ = false; }
    /// Removes every particle alive at once.
    void Clear() { particles_.clear(); }
    /// Emits `count` particles now, playing or not.
    void Emit(int count);
    /// True while it emits or any of its particles is alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isStopped() const { return !isPlaying(); }
    bool isEmitting() const { return emitting_; }

    /// Moves the system on by `seconds`: emits what the rate and bursts owe, ages and moves the
    /// particles, and removes those whose life ended. Update calls it with the frame's time.
    void Simulate(float seconds);

    std::size_t particleCount() const { return particles_.size(); }
    std::span<const Particle> particles() const { return particles_; }
    /// Where a particle is in the world now.
    glm::vec3 WorldPosition(const Particle& p) const;
    /// Its size and colour (start values times the curves) at its age now.
    float CurrentSize(const Particle& p) const;
    Color CurrentColor(const Particle& p) const;
    /// The box round every live particle's centre in the world; empty with none alive.
    Bounds WorldBounds() const;

    /// Appends one quad per live particle, facing the camera whose right and up (unit world
    /// vectors) are given. See ParticleVertex for the layout and colours.
    void AppendQuads(const glm::vec3& cameraRight, const glm::vec3& cameraUp, std::vector<ParticleVertex>& out) const;

protected:
    void Awake() override;
    void Update() override;

private:
    void EmitFromCycle(float from, float to);
    void Spawn();

    std::vector<Particle> particles_;
    Rng rng_;
    bool playOnAwake_ = true;
    bool emitting_ = false;
    bool startPending_ = false;
    float cycleTime_ = 0;
    float owed_ = 0;
};

}  // namespace zorbel
