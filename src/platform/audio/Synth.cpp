#include "platform/audio/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorbel {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Harmonics above this are left out of square and triangle waves: a phone's speaker hardly
// plays them, and near the Nyquist limit they would alias.
constexpr double kHarmonicLimit = 12000;

// Walks an envelope one sample at a time: a straight rise, the hold, then a fall by the same
// factor every sample, so no sample needs an exponential of its own.
class EnvelopeWalk {
public:
    EnvelopeWalk(const Synth::Envelope& e, int rate)
        : attack_(e.attack * rate), holdEnd_((e.attack + e.hold) * rate),
          fall_(e.decay > 0 ? std::exp(-1 / (e.decay * rate)) : 0) {}

    double Next() {
        const double n = frame_++;
        if (n < attack_) return n / attack_;
        if (n < holdEnd_) return 1;
        const double now = falling_;
        falling_ *= fall_;
        return now;
    }

private:
    double attack_, holdEnd_, fall_;
    double falling_ = 1;
    double frame_ = 0;
};

// The odd harmonics' weights, k = 1, 3, 5 ... 39: 4/(πk) for a square, ±8/(πk)² for a triangle.
constexpr int kHarmonics = 20;
struct HarmonicWeights {
    double square[kHarmonics];
    double triangle[kHarmonics];
    HarmonicWeights() {
        for (int j = 0; j < kHarmonics; ++j) {
            const double k = 2 * j + 1;
            square[j] = 4 / (std::numbers::pi * k);
            triangle[j] = (j % 2 == 0 ? 8 : -8) / (std::numbers::pi * std::numbers::pi * k * k);
        }
    }
};
const HarmonicWeights kWeights;

/// How many odd harmonics of a note at `hertz` stay under the limit.
int HarmonicCount(double hertz) {
    return std::clamp(static_cast<int>((kHarmonicLimit / std::max(hertz, 1.0) + 1) / 2), 1, kHarmonics);
}

// A wave from the sine of its phase. The odd harmonics come by the recurrence
// sin((k+2)x) = 2 cos(2x) sin(kx) - sin((k-2)x), with cos(2x) = 1 - 2 sin²(x).
double WaveAt(Synth::Wave wave, double sine, int harmonics) {
    if (wave == Synth::Wave::Sine) return sine;
    const double* weight = wave == Synth::Wave::Square ? kWeights.square : kWeights.triangle;
    const double twoCos = 2 * (1 - 2 * sine * sine);
    double previous = -sine, current = sine, sum = 0;
    for (int j = 0; j < harmonics; ++j) {
        sum += weight[j] * current;
        const double next = twoCos * current - previous;
        previous = current;
        current = next;
    }
    return sum;
}

std::size_t FrameAt(double seconds, int rate) {
    return static_cast<std::size_t>(std::max(0.0, seconds) * rate + 0.5);
}

// Where a layer has faded below anything a 24-bit card could play (e^-14 is under a millionth),
// so the rest of a long buffer costs nothing.
std::size_t EndOf(const Synth::Envelope& e, double at, int rate, std::size_t size) {
    return std::min(size, FrameAt(at + e.attack + e.hold + 14 * e.decay, rate));
}

}  // namespace

Synth::Synth(double seconds, int sampleRate) : rate_(std::max(sampleRate, 1)), samples_(FrameAt(seconds, rate_)) {}

Synth& Synth::Tone(Wave wave, double fromHz, double toHz, Envelope envelope, double level, double at) {
    // An even glide multiplies the pitch by the same step every sample until it arrives.
    const double glideFrames = std::max(envelope.length(), 1e-6) * rate_;
    const double step = std::pow(toHz / fromHz, 1 / glideFrames);
    const std::size_t first = FrameAt(at, rate_);
    const std::size_t end = EndOf(envelope, at, rate_, samples_.size());
    EnvelopeWalk walk(envelope, rate_);
    // The oscillator turns a unit vector by the pitch's angle each sample. Every 32 samples it is
    // set again from the phase (so rounding never drifts) and takes up the glide's new pitch.
    double hertz = fromHz, phase = 0, angle = 0, sine = 0, cosine = 1, turnSin = 0, turnCos = 1;
    int harmonics = 1;
    for (std::size_t i = first; i < end; ++i) {
        if ((i - first) % 32 == 0) {
            sine = std::sin(phase);
            cosine = std::cos(phase);
            angle = kTwoPi * hertz / rate_;
            turnSin = std::sin(angle);
            turnCos = std::cos(angle);
            harmonics = HarmonicCount(hertz);
        }
        samples_[i] += level * walk.Next() * WaveAt(wave, sine, harmonics);
        const double turned = cosine * turnCos - sine * turnSin;
        sine = sine * turnCos + cosine * turnSin;
        cosine = turned;
        phase += angle;
        if (phase >= kTwoPi) phase -= kTwoPi;
        hertz = static_cast<double>(i - first + 1) < glideFrames ? hertz * step : toHz;
    }
    return *this;
}

Synth& Synth::Noise(Envelope envelope, double level, double at) {
    const std::size_t end = EndOf(envelope, at, rate_, samples_.size());
    EnvelopeWalk walk(envelope, rate_);
    for (std::size_t i = FrameAt(at, rate_); i < end; ++i) samples_[i] += level * walk.Next() * NextNoise();
    return *this;
}

Synth& Synth::Add(const Synth& other, double level, double at) {
    const std::size_t start = FrameAt(at, rate_);
    for (std::size_t i = 0; i < other.samples_.size() && start + i < samples_.size(); ++i)
        samples_[start + i] += level * other.samples_[i];
    return *this;
}

Synth& Synth::LowPass(double fromHz, double toHz) {
    double a = 0, b = 0;
    const double n = static_cast<double>(std::max<std::size_t>(samples_.size(), 2) - 1);
    const double step = std::pow(toHz / fromHz, 1 / n);
    double cutoff = fromHz, k = 0;
    for (std::size_t i = 0; i < samples_.size(); ++i, cutoff *= step) {
        // The cutoff moves too slowly for a fresh coefficient every sample to be heard.
        if (i % 16 == 0) k = 1 - std::exp(-kTwoPi * cutoff / rate_);
        a += k * (samples_[i] - a);
        b += k * (a - b);
        samples_[i] = b;
    }
    return *this;
}

Synth& Synth::HighPass(double hz) {
    const double rc = 1 / (kTwoPi * hz);
    const double k = rc / (rc + 1.0 / rate_);
    double previousIn = 0, out = 0;
    for (double& s : samples_) {
        out = k * (out + s - previousIn);
        previousIn = s;
        s = out;
    }
    return *this;
}

Synth& Synth::Loopable(double seconds) {
    const std::size_t overlap = std::min(FrameAt(seconds, rate_), samples_.size() / 2);
    const std::size_t length = samples_.size() - overlap;
    // Equal-power weights: noise keeps its loudness through the seam instead of dipping.
    for (std::size_t i = 0; i < overlap; ++i) {
        const double t = (static_cast<double>(i) + 0.5) / static_cast<double>(overlap) * std::numbers::pi / 2;
        samples_[i] = samples_[i] * std::sin(t) + samples_[length + i] * std::cos(t);
    }
    samples_.resize(length);
    loops_ = true;
    return *this;
}

std::shared_ptr<const Sound> Synth::Make(std::string name, double peak) const {
    auto sound = std::make_shared<Sound>();
    sound->name = std::move(name);
    sound->sampleRate = rate_;
    sound->channels = 1;
    double loudest = 0;
    for (double s : samples_) loudest = std::max(loudest, std::abs(s));
    const double scale = loudest > 0 ? peak / loudest : 0;
    const std::size_t fade = loops_ ? 0 : std::min(FrameAt(0.003, rate_), samples_.size());
    sound->samples.resize(samples_.size());
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        const std::size_t left = samples_.size() - i;
        const double tail = left <= fade ? static_cast<double>(left - 1) / static_cast<double>(fade) : 1;
        sound->samples[i] = static_cast<float>(samples_[i] * scale * tail);
    }
    return sound;
}

double Synth::NextNoise() {
    // xorshift32: plenty for a hiss, and it leaves the game's own random source alone.
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    return static_cast<double>(noiseState_) / 2147483647.5 - 1.0;
}

}  // namespace zorbel
