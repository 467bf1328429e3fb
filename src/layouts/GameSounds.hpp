#pragma once
#include "flow/SoundEffects.hpp"

namespace zorbel {

/// Every sound of the game, made in code from tones and noise (no sample files,
/// nothing to license), short and soft-edged, for a phone's small speaker. The
/// levels are the mix: the explosion is the loudest thing in the game, yet its
/// peak is under twice a key tap's, and the busiest moment of play (the bomb
/// going off over a tick while coins pour into a chest) stays clear of clipping.
class GameSounds {
public:
    /// Makes them all at `sampleRate`; a few milliseconds' work, done once at start-up.
    static SoundSet Make(int sampleRate);
};

}  // namespace zorbel
