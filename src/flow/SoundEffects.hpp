#pragma once
// The game's sounds and the one way to play them. A cue names a moment of
// play (a key tapped, a word accepted, the bomb going off ...); the layout
// hands over how to make the sound of each cue, and they are made once, when
// an audio device is first registered in the world, at that device's rate.
// Nothing plays while the player's sound switch is off, as stored in the
// settings, and SilenceAll ends what is playing when it goes off. Without a
// device (the terminal game, most tests) every call is a quiet no-op.
#include "platform/audio/AudioDevice.hpp"
#include "platform/scene/Service.hpp"

#include <array>
#include <functional>
#include <memory>

namespace zorbel {

enum class SoundCue {
    KeyTap,
    WordAccepted,
    WordRefused,
    BombTick,
    Fuse,
    Explosion,
    CoinInChest,
    Steal,
    MatchWon,
    MatchLost,
    ButtonTap,
    CountdownBeep,
    CountdownGo,
};
inline constexpr int soundCueCount = 13;

/// The cue's name, which its sound carries: "keyTap", "wordAccepted" ...
const char* SoundCueName(SoundCue cue);

/// One cue's sound and how it sits in the mix.
struct CueSound {
    std::shared_ptr<const Sound> sound;
    /// The gain it plays at; a caller's gain scales this.
    float level = 1;
    /// A cue asked for again sooner than this after it last started is dropped, so that a shower
    /// of coins is a patter rather than one loud smear.
    double minGap = 0;
};
using SoundSet = std::array<CueSound, soundCueCount>;

class SoundEffects : public Service<SoundEffects> {
public:
    /// Makes every cue's sound for a device running at the rate given; set by the layout.
    std::function<SoundSet(int sampleRate)> makeSounds;

    /// Plays the cue once at its level times `gain`; 0 (no voice) while the switch is off,
    /// without a device, or within the cue's gap.
    Mixer::VoiceId Play(SoundCue cue, float gain = 1);
    /// Starts the cue looping until stopped, on the same terms as Play.
    Mixer::VoiceId Loop(SoundCue cue, float gain = 1);
    /// Sets a playing voice of `cue` to the cue's level times `gain`.
    void SetGain(Mixer::VoiceId voice, SoundCue cue, float gain);
    void Stop(Mixer::VoiceId voice);
    bool IsPlaying(Mixer::VoiceId voice) const;
    /// Ends every sound at once: the switch has gone off.
    void SilenceAll();
    /// Whether the player's sound switch is on now.
    bool soundOn() const;

    /// The sounds made, or null before a device was found.
    const SoundSet* sounds() const { return madeFor_ ? &sounds_ : nullptr; }

protected:
    /// Makes the sounds as soon as a device is there, so the first one plays without a pause.
    void Update() override;

private:
    AudioDevice* Device() const;
    AudioDevice* Ready();
    Mixer::VoiceId Start(SoundCue cue, float gain, bool loop);

    SoundSet sounds_;
    int madeFor_ = 0;  // the sample rate the sounds were made at; 0 for none yet
    std::array<double, soundCueCount> lastStarted_{};
    std::array<bool, soundCueCount> started_{};
};

}  // namespace zorbel
