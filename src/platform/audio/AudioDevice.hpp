#pragma once
// Where the game's sounds go: a device plays its mixer's frames as fast as
// the sound card takes them. The window has one on SDL; headless, tests and
// the terminal game use the null device, which hears nothing but keeps the
// mixer's voices moving at the game's pace and notes every sound it was asked
// for. The game starts and stops sounds through the device, never on the
// mixer behind it, so a device that plays some other way (a browser's own
// audio graph, say) can take the calls for itself.
#include "platform/audio/Mixer.hpp"

#include <deque>
#include <memory>
#include <string>

namespace zorbel {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// The mixer the device plays. Its rate is the device's.
    virtual Mixer& mixer() = 0;
    /// A short name for the log ("null", the SDL driver's name).
    virtual const char* name() const = 0;
    /// Called once a frame with the frame's real seconds, by the front end's loop.
    virtual void Update(double /*unscaledDelta*/) {}
    /// Holds the sound while the game is paused (the window minimised); voices keep their place.
    virtual void SetPaused(bool paused) = 0;
    virtual bool paused() const = 0;

    /// Starts the sound at `gain`, once or looping until stopped; 0 when it cannot be played.
    virtual Mixer::VoiceId Play(std::shared_ptr<const Sound> sound, float gain = 1, bool loop = false) {
        return mixer().Play(std::move(sound), gain, loop);
    }
    /// Ends the voice at once; one that has ended already is left alone.
    virtual void Stop(Mixer::VoiceId voice) { mixer().Stop(voice); }
    /// Ends every voice at once.
    virtual void StopAll() { mixer().StopAll(); }
    /// Changes a playing voice's gain from the next frame played.
    virtual void SetGain(Mixer::VoiceId voice, float gain) { mixer().SetGain(voice, gain); }
    /// True while the voice plays (a loop until it is stopped).
    virtual bool IsPlaying(Mixer::VoiceId voice) { return mixer().IsPlaying(voice); }
};

/// One call the null device took: a sound started, a voice stopped, or everything stopped.
struct AudioRequest {
    enum class Kind { Play, Stop, StopAll };
    Kind kind = Kind::Play;
    /// The sound's name (Play only).
    std::string sound;
    float gain = 0;
    bool loop = false;
    /// The voice started or stopped; 0 for StopAll and for a sound that could not be played.
    Mixer::VoiceId voice = 0;
    /// The device's seconds (the sum of its updates) when it was asked.
    double at = 0;
};

/// No sound card: Update mixes as many frames as the seconds given hold, into nothing, so a
/// sound ends when it would have ended in the player's ears. It keeps the latest requests
/// (gain changes are left out: a swelling voice changes its gain every frame).
class NullAudioDevice : public AudioDevice {
public:
    /// The record keeps this many requests, dropping the oldest, so a long run stays small.
    static constexpr std::size_t kRecordLength = 4096;

    explicit NullAudioDevice(int sampleRate = 48000) : mixer_(sampleRate) {}

    Mixer& mixer() override { return mixer_; }
    const char* name() const override { return "null"; }
    void Update(double unscaledDelta) override;
    void SetPaused(bool paused) override { paused_ = paused; }
    bool paused() const override { return paused_; }

    Mixer::VoiceId Play(std::shared_ptr<const Sound> sound, float gain = 1, bool loop = false) override;
    void Stop(Mixer::VoiceId voice) override;
    void StopAll() override;

    /// What the device was asked, oldest first.
    const std::deque<AudioRequest>& requests() const { return requests_; }
    void ClearRequests() { requests_.clear(); }
    /// The seconds the device has been moved on by Update, paused or not.
    double time() const { return time_; }

private:
    void Note(AudioRequest request);

    Mixer mixer_;
    double owed_ = 0;  // frames not yet mixed, below one
    double time_ = 0;
    bool paused_ = false;
    std::deque<AudioRequest> requests_;
};

}  // namespace zorbel
