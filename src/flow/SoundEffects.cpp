/*
 * Plays cues on the world's audio device and makes their sounds once one is there. Update and
 * Start both go through Ready, so a device that has just appeared is served by whichever runs
 * first. Play and Loop share Start, which applies the switch and the gap; the voice it returns is
 * passed back to adjust, stop or query the sound, with 0 standing for no voice.
 */
#include "flow/SoundEffects.hpp"

#include "flow/SettingsManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"

#include <chrono>

namespace zorbel {

const char* SoundCueName(SoundCue cue) {
    // Picked by the enum's value, so the names must stay in the order of SoundCue.
    static constexpr const char* names[soundCueCount] = {
        "keyTap",      "wordAccepted", "wordRefused", "bombTick",  "fuse",          "explosion",  "coinInChest",
        "steal",       "matchWon",     "matchLost",   "buttonTap", "countdownBeep", "countdownGo",
    };
    const auto i = static_cast<int>(cue);
    return i >= 0 && i < soundCueCount ? names[i] : "";
}

void SoundEffects::Update() { Ready(); }

AudioDevice* SoundEffects::Device() const { return world().services().Find<AudioDevice>(); }

bool SoundEffects::soundOn() const { return SettingsManager::soundOn(world().store()); }

AudioDevice* SoundEffects::Ready() {
    AudioDevice* device = Device();
    if (!device || !makeSounds) return nullptr;
    const int rate = device->mixer().sampleRate();
    // The whole set is made again when the device's rate changes, say from 44100 to 48000 Hz.
    if (madeFor_ != rate) {
        const auto began = std::chrono::steady_clock::now();
        sounds_ = makeSounds(rate);
        madeFor_ = rate;
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
        Log::Info("Sounds made for {0} at {1} Hz in {2:.1f} ms", device->name(), rate, ms);
    }
    return device;
}

Mixer::VoiceId SoundEffects::Start(SoundCue cue, float gain, bool loop) {
    // The device first: a run without one (the terminal, headless) never reads the switch, as
    // reading it stores it when it is absent.
    const auto i = static_cast<std::size_t>(cue);
    AudioDevice* device = Ready();
    // The switch is checked only when a voice starts; one already playing goes on until it ends,
    // is stopped or SilenceAll is called.
    if (!device || i >= sounds_.size() || !soundOn()) return 0;
    const CueSound& made = sounds_[i];
    const double now = world().clock().time();
    // A dropped request leaves lastStarted_ alone, so a steady stream still sounds: with a gap of
    // 0.05 s and a start at 1.00, a request at 1.03 is dropped and one at 1.06 plays. started_
    // lets the first request through even while the clock is near 0.
    if (started_[i] && now - lastStarted_[i] < made.minGap) return 0;
    started_[i] = true;
    lastStarted_[i] = now;
    return device->Play(made.sound, made.level * gain, loop);
}

Mixer::VoiceId SoundEffects::Play(SoundCue cue, float gain) { return Start(cue, gain, false); }

Mixer::VoiceId SoundEffects::Loop(SoundCue cue, float gain) { return Start(cue, gain, true); }

void SoundEffects::SetGain(Mixer::VoiceId voice, SoundCue cue, float gain) {
    const auto i = static_cast<std::size_t>(cue);
    if (AudioDevice* device = Device(); device && voice != 0 && i < sounds_.size())
        device->SetGain(voice, sounds_[i].level * gain);
}

void SoundEffects::Stop(Mixer::VoiceId voice) {
    if (AudioDevice* device = Device(); device && voice != 0) device->Stop(voice);
}

bool SoundEffects::IsPlaying(Mixer::VoiceId voice) const {
    AudioDevice* device = Device();
    return device && voice != 0 && device->IsPlaying(voice);
}

void SoundEffects::SilenceAll() {
    if (AudioDevice* device = Device()) device->StopAll();
}

}  // namespace zorbel
