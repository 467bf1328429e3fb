#pragma once
// The phone's speaker through Web Audio: a script node pulls the mixer's
// frames on the page's thread (stereo float at the audio context's rate).
// Browsers start an audio context suspended until the player touches the
// page, so the first tap (the start screen's) is what starts the sound; the
// page does that. Without Web Audio the game plays on with the null device.
#include "platform/audio/AudioDevice.hpp"

#include <memory>
#include <vector>

namespace zorbel {

class WebAudioDevice : public AudioDevice {
public:
    /// The Web Audio device, or the null device with a warning in the log when the browser has none.
    static std::unique_ptr<AudioDevice> OpenOrNull();
    /// Closes the audio context before the mixer it reads goes.
    ~WebAudioDevice() override;
    WebAudioDevice(const WebAudioDevice&) = delete;
    WebAudioDevice& operator=(const WebAudioDevice&) = delete;

    Mixer& mixer() override { return mixer_; }
    const char* name() const override { return "webaudio"; }
    void SetPaused(bool paused) override;
    bool paused() const override { return paused_; }

    /// Mixes `frames` stereo frames for the page; the buffer is valid until the next call.
    const float* Pull(int frames);

private:
    explicit WebAudioDevice(int sampleRate) : mixer_(sampleRate) {}

    Mixer mixer_;
    std::vector<float> buffer_;
    bool paused_ = false;
};

}  // namespace zorbel
