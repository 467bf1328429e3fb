#pragma once
// Makes short sounds in code, the way a small synthesiser patch would: tones
// that glide between two pitches and bursts of noise, each shaped by its own
// envelope and summed into one mono buffer, which is then filtered and scaled
// to the peak asked for. The noise comes from a fixed seed, so a sound is the
// same sample for sample on every machine and every run, and making one never
// touches the game's random numbers.
#include "platform/audio/Sound.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zorbel {

class Synth {
public:
    enum class Wave { Sine, Triangle, Square };

    /// How a layer rises and falls: a straight rise over `attack`, `hold` seconds at full, then
    /// an exponential fall with time constant `decay` (about a third is left after `decay`).
    struct Envelope {
        double attack = 0.002;
        double hold = 0;
        double decay = 0.1;
        /// Seconds from the start to the point where the fall has reached `decay` once.
        double length() const { return attack + hold + decay; }
    };

    /// A silent buffer of `seconds` at `sampleRate`.
    explicit Synth(double seconds, int sampleRate = 48000);

    /// Adds a tone starting `at` seconds in. Its pitch glides evenly (in octaves) from `fromHz` to
    /// `toHz` over the envelope's length and stays there. Square and triangle waves are built from
    /// their harmonics below 12 kHz, so a high note does not fold back into a whistle.
    Synth& Tone(Wave wave, double fromHz, double toHz, Envelope envelope, double level = 1, double at = 0);
    /// Adds white noise starting `at` seconds in.
    Synth& Noise(Envelope envelope, double level = 1, double at = 0);
    /// Adds what another synth holds (its own filters applied), starting `at` seconds in.
    Synth& Add(const Synth& other, double level = 1, double at = 0);
    /// Softens everything so far above a cutoff that glides evenly from `fromHz` to `toHz` over
    /// the whole buffer (two poles, 12 dB an octave).
    Synth& LowPass(double fromHz, double toHz);
    Synth& LowPass(double hz) { return LowPass(hz, hz); }
    /// Takes out what lies below `hz`: rumble, and any offset that would thump at the start.
    Synth& HighPass(double hz);
    /// Blends the last `seconds` into the start, so that the end runs on into the beginning
    /// without a click; the buffer gets shorter by as much. For sounds that loop.
    Synth& Loopable(double seconds);

    /// The sound, named, scaled so that its loudest sample is `peak`. A sound that does not loop
    /// fades out over its last 3 ms, so that a cut-off tail cannot click.
    std::shared_ptr<const Sound> Make(std::string name, double peak = 1) const;

    int sampleRate() const { return rate_; }
    const std::vector<double>& samples() const { return samples_; }

private:
    double NextNoise();

    int rate_;
    std::vector<double> samples_;
    std::uint32_t noiseState_ = 0x9e3779b9u;
    bool loops_ = false;
};

}  // namespace zorbel
