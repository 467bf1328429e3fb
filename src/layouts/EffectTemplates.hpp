#pragma once
// The particle effects of a level and where they come from: the explosion
// left where the bomb goes off, the puff of sparks when it appears, the
// fuse's sparks while it is held, confetti over a seat that cheers, and the
// glints on a flying coin. The settings are the look; the templates are what
// the scene builders hand to the bomb and the seats.
#include "platform/scene/Prefab.hpp"
#include "platform/fx/ParticleSystem.hpp"

namespace zorbel::effects {

ParticleSettings Fireball();
ParticleSettings Smoke();
ParticleSettings Debris();
ParticleSettings FuseSparks();
ParticleSettings AppearPuff();
ParticleSettings CatchPuff();
ParticleSettings Confetti();
ParticleSettings CoinGlint();

/// Fireball, debris and smoke in one object that clears itself away when they are spent.
Prefab ExplosionTemplate();
/// A ring of sparks that clears itself away.
Prefab AppearTemplate();
/// A puff of dust where the thrown bomb lands in a seat's hands; the collision effect, which its
/// spawner takes away.
Prefab CatchPuffTemplate();

}  // namespace zorbel::effects
