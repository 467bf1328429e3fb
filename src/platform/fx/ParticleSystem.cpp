/*
 * Simulates particles on the CPU and turns them into camera-facing quads. Each update passes the
 * clock's step to the simulation, which ages, moves and drops the living particles, then spawns
 * new ones from a steady rate and from timed bursts. Particles of a local system stay in the
 * object's space and are transformed when read, while others get the object's position, turn and
 * scale once, at birth. Drawing only reads the state and appends vertices, so it can run any
 * number of times between steps.
 */
#include "platform/fx/ParticleSystem.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/scene/World.hpp"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace zorbel {

namespace {

constexpr float kPi = 3.14159265358979f;

// Effects draw their own numbers so that whether a frame is drawn, or an
// explosion shown, never changes the game's seeded sequence.
std::uint64_t NextSeed() {
    // The increment is odd, so no seed repeats until the counter has gone through all 64-bit
    // values. Relaxed order is enough, as each caller needs only a distinct number.
    static std::atomic<std::uint64_t> next{0x5eed0001};
    return next.fetch_add(0x9E3779B97F4A7C15ull, std::memory_order_relaxed);
}

float Pick(Rng& rng, float a, float b) { return a + (b - a) * static_cast<float>(rng.NextDouble()); }

// A unit vector within `degrees` of +Y, spread evenly over the cap's area.
glm::vec3 InCone(Rng& rng, float degrees) {
    // A sphere's area between two heights grows with the height difference alone, so an even pick
    // of y is even over the cap: 90 degrees gives y from 0 to 1, 180 the whole sphere.
    const float cosMax = std::cos(std::clamp(degrees, 0.0f, 180.0f) * kPi / 180);
    const float y = Pick(rng, cosMax, 1);
    const float r = std::sqrt(std::max(0.0f, 1 - y * y));
    const float a = Pick(rng, 0, 2 * kPi);
    return {r * std::cos(a), y, r * std::sin(a)};
}

glm::quat FromUp(const glm::vec3& direction) {
    const float len = glm::length(direction);
    // A zero direction cannot be normalised; the identity leaves the cone around +Y.
    if (len < 1e-6f) return glm::quat(1, 0, 0, 0);
    return glm::rotation(glm::vec3(0, 1, 0), direction / len);
}

// Interpolates linearly between keys, which must be sorted by time, and holds the end values
// outside them. Keys of 1 at time 0 and 3 at time 0.5 give 2 at t = 0.25.
template <typename Key, typename Value, typename Get>
Value Curve(const std::vector<Key>& keys, float t, Value none, Get get) {
    if (keys.empty()) return none;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        const float span = keys[i].time - keys[i - 1].time;
        const float s = span > 0 ? (t - keys[i - 1].time) / span : 1;
        return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * s;
    }
    return get(keys.back());
}

float LargestScale(const Transform& t) {
    const glm::vec3 s = glm::abs(t.lossyScale());
    return std::max({s.x, s.y, s.z});
}

}  // namespace

ParticleSystem::ParticleSystem() : rng_(NextSeed()) {}

void ParticleSystem::Awake() {
    if (playOnAwake_) Play();
}

// Does nothing while already emitting. After a cycle that ended, it starts a new one and leaves
// the living particles alone.
void ParticleSystem::Play() {
    if (emitting_) return;
    emitting_ = true;
    cycleTime_ = 0;
    owed_ = 0;
    // The burst at the cycle's start waits for the first step, so that an effect placed and
    // scaled just after it was made (and woke) bursts where and as large as it was put.
    startPending_ = true;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    // At the cap new particles are dropped, not queued, and no old one makes room.
    if (static_cast<int>(particles_.size()) >= settings.maxParticles) return;
    const ParticleSettings& s = settings;
    Particle p;
    // The floor keeps age / lifetime from dividing by zero.
    p.lifetime = std::max(Pick(rng_, s.minLifetime, s.maxLifetime), 1e-3f);
    p.startSize = Pick(rng_, s.minSize, s.maxSize);
    p.rotation = Pick(rng_, 0, 360);
    p.spin = Pick(rng_, s.minSpin, s.maxSpin);
    if (!s.startColors.empty())
        p.startColor = s.startColors[static_cast<std::size_t>(rng_.Next(0, static_cast<int>(s.startColors.size())))];
    glm::vec3 direction = FromUp(s.direction) * InCone(rng_, s.coneAngle);
    // The cube root fills the ball evenly by volume: an eighth of the picks lie below 0.125, and
    // so within half the radius.
    glm::vec3 offset = s.emitRadius > 0 ? InCone(rng_, 180) * s.emitRadius * std::cbrt(Pick(rng_, 0, 1)) : glm::vec3(0);
    const float speed = Pick(rng_, s.minSpeed, s.maxSpeed);
    if (s.space == SimulationSpace::Local) {
        p.position = offset;
        p.velocity = direction * speed;
    } else {
        // A scaled effect (the explosion grown to the table) is bigger and faster as a whole.
        const Transform& t = transform();
        const float scale = LargestScale(t);
        p.position = t.position() + t.rotation() * offset * scale;
        p.velocity = t.rotation() * direction * speed * scale;
        p.startSize *= scale;
    }
    particles_.push_back(p);
}

// Takes bursts after `from` up to and including `to`, so adjoining steps never fire one twice. A
// burst at time 0 needs a `from` below zero, hence the calls with -1.
void ParticleSystem::EmitFromCycle(float from, float to) {
    for (const ParticleBurst& b : settings.bursts)
        if (b.time > from && b.time <= to) Emit(b.count);
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    const ParticleSettings& s = settings;
    if (startPending_ && emitting_) EmitFromCycle(-1, 0);
    startPending_ = false;
    // Age first, so a particle born this step starts its life at the step's end.
    glm::vec3 gravity = s.gravity;
    // A local system's units are the object's, so the world's pull is turned and shrunk into them.
    if (s.space == SimulationSpace::Local)
        gravity = transform().InverseTransformDirection(gravity) / std::max(LargestScale(transform()), 1e-6f);
    // With drag 2 and a step of 0.1 the velocity keeps 0.8 of itself; the clamp stops a long step
    // from reversing it.
    const float keep = std::max(0.0f, 1 - s.drag * seconds);
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity = (p.velocity + gravity * seconds) * keep;
        p.position += p.velocity * seconds;
        p.rotation += p.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!emitting_) return;
    // With a zero duration the loop below would take steps of zero and never end.
    const float length = std::max(s.duration, 1e-3f);
    float left = seconds;
    while (left > 0 && emitting_) {
        // A step is split where the cycle ends: at 0.9 of a 1 second loop, 0.3 seconds become 0.1,
        // a restart, then 0.2.
        const float step = std::min(left, length - cycleTime_);
        owed_ += s.rateOverTime * step;
        // The fraction is carried over: a rate of 10 over 0.25 seconds owes 2.5, emits 2 and
        // leaves 0.5 for the next step.
        const int due = static_cast<int>(owed_);
        owed_ -= static_cast<float>(due);
        Emit(due);
        EmitFromCycle(cycleTime_, cycleTime_ + step);
        cycleTime_ += step;
        left -= step;
        if (cycleTime_ < length) break;
        if (s.looping) {
            cycleTime_ = 0;
            EmitFromCycle(-1, 0);
        } else {
            emitting_ = false;
        }
    }
}

void ParticleSystem::Update() {
    Simulate(static_cast<float>(world().clock().deltaTime()));
    if (!destroyWhenDone || isPlaying()) return;
    // The object goes only when none of its particle systems is still playing, since destroying it
    // takes them all.
    for (const ParticleSystem* other : gameObject().GetComponents<ParticleSystem>())
        if (other->isPlaying()) return;
    world().Destroy(gameObject());
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    return settings.space == SimulationSpace::Local ? transform().TransformPoint(p.position) : p.position;
}

float ParticleSystem::CurrentSize(const Particle& p) const {
    const float t = p.age / p.lifetime;
    float size = p.startSize * Curve(settings.sizeOverLife, t, 1.0f, [](const SizeKey& k) { return k.size; });
    if (settings.space == SimulationSpace::Local) size *= LargestScale(transform());
    return size;
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
    const float t = p.age / p.lifetime;
    return p.startColor * Curve(settings.colorOverLife, t, Color(1), [](const ColorKey& k) { return k.color; });
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds b;
    // Only centres count here, not the particles' sizes.
    for (const Particle& p : particles_) b.Encapsulate(WorldPosition(p));
    return b;
}

void ParticleSystem::AppendQuads(const glm::vec3& cameraRight, const glm::vec3& cameraUp,
                                 std::vector<ParticleVertex>& out) const {
    out.reserve(out.size() + particles_.size() * 4);
    const glm::mat4 toWorld = settings.space == SimulationSpace::Local ? transform().localToWorldMatrix() : glm::mat4(1);
    const bool local = settings.space == SimulationSpace::Local;
    const float localScale = local ? LargestScale(transform()) : 1;
    for (const Particle& p : particles_) {
        const float t = p.age / p.lifetime;
        const glm::vec3 centre = local ? glm::vec3(toWorld * glm::vec4(p.position, 1)) : p.position;
        const float half = 0.5f * localScale * p.startSize *
                           Curve(settings.sizeOverLife, t, 1.0f, [](const SizeKey& k) { return k.size; });
        const Color c = p.startColor * Curve(settings.colorOverLife, t, Color(1), [](const ColorKey& k) { return k.color; });
        const float alpha = std::clamp(c.a, 0.0f, 1.0f);
        // Colour is premultiplied by alpha. Zero alpha for additive systems lets one blend mode
        // (one, one minus source alpha) serve both kinds, as nothing behind is then dimmed.
        const Color32 colour = ToColor32(Color(glm::vec3(c) * alpha, settings.additive ? 0.0f : alpha));
        const float a = p.rotation * kPi / 180;
        // The camera's axes are turned by the particle's rotation within the view plane, so the
        // quad spins yet still faces the camera.
        const glm::vec3 u = (cameraRight * std::cos(a) + cameraUp * std::sin(a)) * half;
        const glm::vec3 v = (cameraUp * std::cos(a) - cameraRight * std::sin(a)) * half;
        out.push_back({centre - u - v, {0, 0}, colour, settings.softness});
        out.push_back({centre + u - v, {1, 0}, colour, settings.softness});
        out.push_back({centre + u + v, {1, 1}, colour, settings.softness});
        out.push_back({centre - u + v, {0, 1}, colour, settings.softness});
    }
}

}  // namespace zorbel
