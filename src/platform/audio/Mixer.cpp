/*
 * Turns started sounds into voices and sums them into the stereo frames a device asks for. Play
 * adds a voice holding a shared reference to its sound, a fractional read position and a step that
 * bridges the two sample rates. Mix advances those positions, drops the one-shot voices that ran
 * out, then applies the master gain, peak and clamp to the sum. The voice list, gains and counters
 * are touched only under one mutex, so playing and mixing can happen on different threads.
 */
#include "platform/audio/Mixer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorbel {

std::shared_ptr<const Sound> Sound::Tone(float hertz, double seconds, float amplitude, int sampleRate) {
    auto sound = std::make_shared<Sound>();
    sound->name = "tone";
    sound->sampleRate = sampleRate;
    sound->channels = 1;
    // The product is cut down to whole frames: 0.5 seconds at 48000 gives 24000. Negative seconds
    // give an empty sound, which Play answers with 0.
    const auto frames = static_cast<std::size_t>(std::max(0.0, seconds) * sampleRate);
    sound->samples.resize(frames);
    for (std::size_t i = 0; i < frames; ++i)
        sound->samples[i] =
            amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / sampleRate));
    return sound;
}

// Both values are at least 1, because Play divides by the rate and, when full, erases a voice that
// must exist.
Mixer::Mixer(int sampleRate, int maxVoices) : sampleRate_(std::max(sampleRate, 1)), maxVoices_(std::max(maxVoices, 1)) {
    voices_.reserve(maxVoices_);
}

Mixer::VoiceId Mixer::Play(std::shared_ptr<const Sound> sound, float gain, bool loop) {
    if (!sound || sound->frames() <= 0 || sound->sampleRate <= 0 || (sound->channels != 1 && sound->channels != 2))
        return 0;
    std::lock_guard lock(mutex_);
    // Voices are kept oldest first, so the first one is the one to give way; a loop (a fuse
    // burning under a shower of coins) gives way only when every voice loops, as it would
    // otherwise fall silent for good rather than lose the end of a sound.
    if (static_cast<int>(voices_.size()) >= maxVoices_) {
        auto oneShot = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.loop; });
        voices_.erase(oneShot != voices_.end() ? oneShot : voices_.begin());
    }
    Voice v;
    v.id = nextId_++;
    // When the counter wraps it skips 0, which callers read as no voice.
    if (nextId_ == 0) nextId_ = 1;
    // A 24000 Hz sound in a 48000 Hz mixer steps 0.5, so each of its frames spans two mixed ones.
    v.step = static_cast<double>(sound->sampleRate) / sampleRate_;
    v.sound = std::move(sound);
    v.gain = std::max(gain, 0.0f);
    v.loop = loop;
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void Mixer::Stop(VoiceId voice) {
    std::lock_guard lock(mutex_);
    // No voice has id 0, so passing on the 0 from a refused Play removes nothing.
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void Mixer::StopAll() {
    std::lock_guard lock(mutex_);
    voices_.clear();
}

void Mixer::SetGain(VoiceId voice, float gain) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        if (v.id == voice) v.gain = std::max(gain, 0.0f);
}

bool Mixer::IsPlaying(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
}

int Mixer::playingCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(voices_.size());
}

void Mixer::SetMasterGain(float gain) {
    std::lock_guard lock(mutex_);
    // Written as a comparison so that a NaN gain also ends up as 0.
    masterGain_ = gain > 0 ? gain : 0;
}

float Mixer::masterGain() const {
    std::lock_guard lock(mutex_);
    return masterGain_;
}

float Mixer::peak() const {
    std::lock_guard lock(mutex_);
    return peak_;
}

void Mixer::ResetPeak() {
    std::lock_guard lock(mutex_);
    peak_ = 0;
}

std::uint64_t Mixer::framesMixed() const {
    std::lock_guard lock(mutex_);
    return framesMixed_;
}

void Mixer::Mix(float* out, int frames) {
    if (frames <= 0) return;
    // Voices add to what is in the buffer, so it must start at zero.
    std::fill(out, out + 2 * static_cast<std::size_t>(frames), 0.0f);
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        const Sound& s = *v.sound;
        const int length = s.frames();
        auto sample = [&](int frame, int channel) {
            return s.samples[static_cast<std::size_t>(frame) * s.channels + std::min(channel, s.channels - 1)];
        };
        for (int i = 0; i < frames; ++i) {
            if (v.position >= length) {
                if (!v.loop) break;
                // Keeps the fraction past the end so the loop stays in step: with length 100,
                // position 100.5 becomes 0.5. It also copes with a step longer than the sound.
                v.position = std::fmod(v.position, length);
            }
            // Linear between the two frames the position falls between, so a sound made at
            // another rate plays at its own pitch.
            const int a = static_cast<int>(v.position);
            // A loop's last frame blends towards its first, while a one-shot's last frame has no
            // successor and blends with itself.
            const int b = a + 1 < length ? a + 1 : (v.loop ? 0 : a);
            const float t = static_cast<float>(v.position - a);
            for (int c = 0; c < 2; ++c)
                out[2 * i + c] += v.gain * (sample(a, c) + (sample(b, c) - sample(a, c)) * t);
            v.position += v.step;
        }
    }
    // Ended voices go only after the loop above, since erasing inside it would upset the
    // iteration.
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.position >= v.sound->frames(); });
    for (std::size_t i = 0; i < 2 * static_cast<std::size_t>(frames); ++i) {
        const float v = out[i] * masterGain_;
        // Two voices summing to 1.6 at master gain 1 record a peak of 1.6 but leave as 1.
        peak_ = std::max(peak_, std::abs(v));
        out[i] = std::clamp(v, -1.0f, 1.0f);
    }
    framesMixed_ += static_cast<std::uint64_t>(frames);
}

}  // namespace zorbel
