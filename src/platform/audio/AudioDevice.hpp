#pragma once
// Where the game's sounds go: a device plays its mixer's frames as fast as
// the sound card takes them. The window has one on SDL; headless, tests and
// the terminal game use the null device, which hears nothing but keeps the
// mixer's voices moving at the game's pace.
#include "platform/audio/Mixer.hpp"

namespace zorbel {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// The mixer the device plays; start and stop sounds on it. Its rate is the device's.
    virtual Mixer& mixer() = 0;
    /// A short name for the log ("null", the SDL driver's name).
    virtual const char* name() const = 0;
    /// Called once a frame with the frame's real seconds, by the front end's loop.
    virtual void Update(double /*unscaledDelta*/) {}
    /// Holds the sound while the game is paused (the window minimised); voices keep their place.
    virtual void SetPaused(bool paused) = 0;
    virtual bool paused() const = 0;
};

/// No sound card: Update mixes as many frames as the seconds given hold, into nothing, so a
/// sound ends when it would have ended in the player's ears.
class NullAudioDevice : public AudioDevice {
public:
    explicit NullAudioDevice(int sampleRate = 48000) : mixer_(sampleRate) {}

    Mixer& mixer() override { return mixer_; }
    const char* name() const override { return "null"; }
    void Update(double unscaledDelta) override;
    void SetPaused(bool paused) override { paused_ = paused; }
    bool paused() const override { return paused_; }

private:
    Mixer mixer_;
    double owed_ = 0;  // frames not yet mixed, below one
    bool paused_ = false;
};

}  // namespace zorbel
