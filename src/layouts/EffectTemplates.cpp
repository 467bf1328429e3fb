/*
 * Describes the particle looks as plain values and wraps some of them in prefabs. A settings
 * function fills a fresh ParticleSettings and returns it by value, so a caller can alter its copy
 * without changing another effect. The one-shot looks start from a shared helper, while the two
 * looping ones start from the defaults. A template holds a callback that creates an object under
 * the given parent, adds its particle systems and assigns the settings to them.
 */
#include "layouts/EffectTemplates.hpp"

#include "platform/scene/World.hpp"

namespace zorbel::effects {

namespace {

// The whole count goes out in one burst at time 0, so the short duration only has to cover that
// instant; the particles themselves live on for minLife to maxLife. Callers set speed, size and
// colour on top, and whatever they leave alone keeps its default.
ParticleSettings Once(int count, float minLife, float maxLife) {
    ParticleSettings s;
    s.bursts = {{0, count}};
    s.minLifetime = minLife;
    s.maxLifetime = maxLife;
    s.duration = 0.1f;
    return s;
}

}  // namespace

ParticleSettings Fireball() {
    ParticleSettings s = Once(26, 0.35f, 0.7f);
    s.minSpeed = 2;
    s.maxSpeed = 5;
    s.coneAngle = 180;
    s.drag = 3;
    s.minSize = 0.5f;
    s.maxSize = 1.0f;
    // Painted, not added: on the game's light floor added light would vanish, and piled up it
    // turns white; solid puffs of flame colour read as a blast on any background.
    s.startColors = {{1, 0.86f, 0.3f, 1}, {1, 0.6f, 0.15f, 1}, {1, 0.4f, 0.2f, 1}};
    s.colorOverLife = {{0, {1, 1, 1, 1}}, {0.5f, {1, 0.75f, 0.6f, 0.9f}}, {1, {0.7f, 0.4f, 0.3f, 0}}};
    s.sizeOverLife = {{0, 0.5f}, {0.3f, 1.2f}, {1, 0.8f}};
    s.softness = 0.5f;
    return s;
}

ParticleSettings Smoke() {
    ParticleSettings s = Once(14, 0.9f, 1.5f);
    s.minSpeed = 0.6f;
    s.maxSpeed = 1.6f;
    s.coneAngle = 70;
    s.emitRadius = 0.2f;
    s.drag = 1.2f;
    // Gravity points upwards here, so the smoke climbs where the debris falls.
    s.gravity = {0, 0.6f, 0};
    s.minSize = 0.6f;
    s.maxSize = 1.0f;
    s.startColors = {{0.55f, 0.5f, 0.6f, 0.7f}, {0.7f, 0.65f, 0.72f, 0.6f}};
    // Alpha climbs from 0 to full by 0.15 of a particle's life, so smoke that lives 0.9 to 1.5
    // takes about 0.14 to 0.23 to appear, then thins out until it is gone.
    s.colorOverLife = {{0, {1, 1, 1, 0}}, {0.15f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    s.sizeOverLife = {{0, 0.4f}, {1, 1.6f}};
    return s;
}

ParticleSettings Debris() {
    ParticleSettings s = Once(24, 0.6f, 1.1f);
    s.minSpeed = 3;
    s.maxSpeed = 6;
    s.coneAngle = 180;
    s.gravity = {0, -9, 0};
    s.minSize = 0.08f;
    s.maxSize = 0.16f;
    s.startColors = {{1, 0.95f, 0.6f, 1}, {1, 0.7f, 0.2f, 1}};
    s.colorOverLife = {{0, {1, 1, 1, 1}}, {1, {1, 0.5f, 0.2f, 0}}};
    s.additive = true;
    s.softness = 0.5f;
    return s;
}

ParticleSettings FuseSparks() {
    ParticleSettings s;
    s.looping = true;
    s.rateOverTime = 40;
    // A rate of 40 with lives of at most 0.4 keeps about 40 * 0.4 = 16 sparks alive, well under
    // this cap. A higher rate or longer life needs the product checked against it again.
    s.maxParticles = 40;
    s.minLifetime = 0.2f;
    s.maxLifetime = 0.4f;
    s.minSpeed = 0.6f;
    s.maxSpeed = 1.4f;
    s.coneAngle = 60;
    s.gravity = {0, -3, 0};
    s.minSize = 0.03f;
    s.maxSize = 0.07f;
    s.startColors = {{1, 0.95f, 0.5f, 1}, {1, 0.7f, 0.25f, 1}};
    s.colorOverLife = {{0, {1, 1, 1, 1}}, {1, {1, 0.5f, 0.2f, 0}}};
    s.additive = true;
    s.softness = 0.6f;
    return s;
}

ParticleSettings AppearPuff() {
    ParticleSettings s = Once(16, 0.25f, 0.45f);
    s.minSpeed = 1.5f;
    s.maxSpeed = 2.5f;
    s.coneAngle = 180;
    s.drag = 4;
    s.minSize = 0.06f;
    s.maxSize = 0.12f;
    s.startColors = {{1, 1, 0.8f, 1}};
    s.colorOverLife = {{0, {1, 1, 1, 1}}, {1, {1, 0.8f, 0.4f, 0}}};
    s.additive = true;
    return s;
}

ParticleSettings CatchPuff() {
    // Soft white dust thrown out flat round the hands, not sparks: a catch, not a blast.
    ParticleSettings s = Once(14, 0.3f, 0.5f);
    s.minSpeed = 1.2f;
    s.maxSpeed = 2;
    s.direction = {0, 0.2f, 0};
    s.coneAngle = 90;
    s.drag = 5;
    s.minSize = 0.1f;
    s.maxSize = 0.18f;
    s.startColors = {{1, 1, 1, 0.9f}, {1, 0.95f, 0.85f, 0.9f}};
    s.colorOverLife = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    s.sizeOverLife = {{0, 0.6f}, {1, 1.4f}};
    return s;
}

ParticleSettings Confetti() {
    ParticleSettings s = Once(40, 1.2f, 1.8f);
    s.minSpeed = 2.5f;
    s.maxSpeed = 4;
    s.coneAngle = 35;
    s.gravity = {0, -5, 0};
    s.drag = 1.5f;
    s.minSize = 0.06f;
    s.maxSize = 0.1f;
    s.minSpin = -540;
    s.maxSpin = 540;
    s.startColors = {{1, 0.3f, 0.4f, 1}, {0.3f, 0.75f, 1, 1}, {1, 0.85f, 0.2f, 1}, {0.45f, 0.9f, 0.4f, 1}, {0.75f, 0.45f, 1, 1}};
    // The middle key holds full alpha until 0.8 of the life, so paper living 1.8 fades only in its
    // last 0.36.
    s.colorOverLife = {{0, {1, 1, 1, 1}}, {0.8f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    s.softness = 0;
    return s;
}

ParticleSettings CoinGlint() {
    ParticleSettings s;
    s.looping = true;
    s.rateOverTime = 6;
    s.maxParticles = 6;
    s.minLifetime = 0.25f;
    s.maxLifetime = 0.35f;
    s.minSpeed = 0;
    s.maxSpeed = 0.2f;
    s.coneAngle = 180;
    s.emitRadius = 0.3f;
    s.minSize = 0.5f;
    s.maxSize = 0.8f;
    s.startColors = {{1, 1, 0.85f, 1}};
    s.colorOverLife = {{0, {1, 1, 1, 0}}, {0.4f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    s.sizeOverLife = {{0, 0.2f}, {0.4f, 1}, {1, 0.2f}};
    // Local space carries the glints along with the object they sit on; in world space they would
    // be left behind as it moves.
    s.space = SimulationSpace::Local;
    s.additive = true;
    return s;
}

Prefab ExplosionTemplate() {
    return Prefab("effects/explosion", [](World& w, Transform* parent) -> GameObject& {
        GameObject& effect = w.CreateObject("Explosion", parent);
        // One system holds one settings value, so each look gets its own system on the shared
        // object. The braced list lives until the loop ends and the assignment copies from it, so
        // no system depends on it later.
        for (const ParticleSettings& s : {Smoke(), Debris(), Fireball()}) {
            auto& system = effect.AddComponent<ParticleSystem>();
            system.settings = s;
            system.destroyWhenDone = true;
        }
        return effect;
    });
}

Prefab AppearTemplate() {
    return Prefab("effects/appear", [](World& w, Transform* parent) -> GameObject& {
        GameObject& effect = w.CreateObject("Appear", parent);
        auto& system = effect.AddComponent<ParticleSystem>();
        system.settings = AppearPuff();
        system.destroyWhenDone = true;
        return effect;
    });
}

Prefab CatchPuffTemplate() {
    return Prefab("effects/catch", [](World& w, Transform* parent) -> GameObject& {
        GameObject& effect = w.CreateObject("CatchPuff", parent);
        // destroyWhenDone is not set here, because the spawner limits the copy's life. That limit
        // has to outlast the longest particle, 0.5, or the dust is cut off before it has faded.
        effect.AddComponent<ParticleSystem>().settings = CatchPuff();
        return effect;
    });
}

}  // namespace zorbel::effects
