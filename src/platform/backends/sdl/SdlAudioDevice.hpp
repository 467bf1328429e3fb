#pragma once
// The sound card through SDL: SDL's audio thread pulls the mixer's frames
// (stereo 32-bit float at the mixer's rate) and SDL converts them to what
// the card takes. Without a card or a driver the game plays on silently with
// the null device.
#include "platform/audio/AudioDevice.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace zorbel {

class SdlAudioDevice : public AudioDevice {
public:
    /// Opens the default output and starts it; null with `error` set (one line) when SDL has no
    /// audio driver or device.
    static std::unique_ptr<SdlAudioDevice> Open(std::string& error, int sampleRate = 48000);
    /// The SDL device, or the null device with a warning in the log when there is none.
    static std::unique_ptr<AudioDevice> OpenOrNull(int sampleRate = 48000);
    /// Stops SDL's thread before the mixer it reads goes.
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    Mixer& mixer() override { return mixer_; }
    const char* name() const override { return driver_.c_str(); }
    void SetPaused(bool paused) override;
    bool paused() const override { return paused_; }

private:
    explicit SdlAudioDevice(int sampleRate) : mixer_(sampleRate) {}
    static void Pull(void* device, std::uint8_t* stream, int bytes);

    Mixer mixer_;
    std::uint32_t device_ = 0;
    std::string driver_;
    bool paused_ = false;
};

}  // namespace zorbel
