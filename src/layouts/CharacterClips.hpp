#pragma once
// The motions of the models made in code, as short clips of transform
// curves. A seat's parts are "Rig" (the whole figure, pivoting at its feet),
// "Rig/Head", "Rig/HandL" and "Rig/HandR"; a chest's is "Lid", hinged at its
// back edge.
namespace zorbel {

class Animator;

namespace clips {

/// The triggers a seat fires and the clips they play.
inline constexpr const char* kIdle = "Idle";
inline constexpr const char* kHoldBomb = "CrossJumps";
inline constexpr const char* kThrowBomb = "DynIdle";
inline constexpr const char* kVictory = "WaveDance";
inline constexpr const char* kDeath = "Death";

/// Gives a seat's animator its idle (breathing, `idleSeconds` a cycle, so that seats of
/// different models do not bob in step) and a clip for each trigger, cross-faded in.
/// The fall is final: a seat that blew up stays down.
void AddSeatClips(Animator& animator, float idleSeconds);
/// The turn marker's bob over the head of the seat whose turn it is, on its "Arrow".
void AddMarkerClip(Animator& animator);
/// "Open" swings the lid up and holds it; "Close" swings it back down to rest.
void AddChestClips(Animator& animator);

}  // namespace clips
}  // namespace zorbel
