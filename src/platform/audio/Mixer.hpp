#pragma once
// Sums the sounds that play now into the frames an audio device asks for:
// stereo, 32-bit float, interleaved, at the device's rate. Each Play starts
// a voice with its own gain; a voice ends at its sound's end (or loops until
// stopped). The device pulls Mix from its own thread while the game starts
// and stops voices on the main thread, so the two meet under one lock held
// only for the few microseconds of a call.
#include "platform/audio/Sound.hpp"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace zorbel {

class Mixer {
public:
    using VoiceId = std::uint32_t;

    explicit Mixer(int sampleRate = 48000, int maxVoices = 16);

    int sampleRate() const { return sampleRate_; }
    int maxVoices() const { return maxVoices_; }

    /// Starts the sound; 0 (no voice) for an empty sound or one of a channel count or rate the
    /// mixer cannot play. With every voice busy, the one-shot voice that has played longest
    /// gives way; a loop only when every voice loops.
    VoiceId Play(std::shared_ptr<const Sound> sound, float gain = 1, bool loop = false);
    /// Ends the voice at once; a voice that already ended is left alone.
    void Stop(VoiceId voice);
    void StopAll();
    /// Changes a playing voice's gain from the next frame mixed.
    void SetGain(VoiceId voice, float gain);
    bool IsPlaying(VoiceId voice) const;
    int playingCount() const;

    /// Scales everything, after the voices are summed; 0 mutes. Negative counts as 0.
    void SetMasterGain(float gain);
    float masterGain() const;

    /// Writes `frames` stereo frames (2 × frames floats), the sum of the voices clamped to
    /// -1..1, and moves every voice on by as much. Silence when nothing plays.
    void Mix(float* out, int frames);
    /// Every frame Mix has written since the mixer was made.
    std::uint64_t framesMixed() const;
    /// The loudest sample of the sum (after the master gain, before the clamp) since the mixer was
    /// made or ResetPeak: above 1, the sound card was sent a clipped wave.
    float peak() const;
    void ResetPeak();

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const Sound> sound;
        double position = 0;  // in the sound's frames
        double step = 1;      // the sound's frames per mixed frame
        float gain = 1;
        bool loop = false;
    };

    const int sampleRate_;
    const int maxVoices_;
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    float masterGain_ = 1;
    float peak_ = 0;
    std::uint64_t framesMixed_ = 0;
};

}  // namespace zorbel
