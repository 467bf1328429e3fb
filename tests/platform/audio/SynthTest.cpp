/*
 * Measures what the synthesizer produces instead of comparing it with stored samples. Tones and
 * noise are added into a buffer under an envelope, then optionally filtered or made loopable, and
 * Make turns the buffer into a sound scaled to a given peak. The tests look at the strength of
 * single frequencies, at zero crossings, at peaks within time windows and at the step across a
 * loop's seam.
 */
#include "platform/audio/Synth.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace zorbel {
namespace {

// The amplitude of the sine at `hertz` in the samples (a one-bin Fourier sum).
double Amplitude(const std::vector<double>& s, double hertz, int rate) {
    // Correlating with both cosine and sine makes the result independent of the wave's phase.
    double re = 0, im = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double a = 2 * std::numbers::pi * hertz * static_cast<double>(i) / rate;
        re += s[i] * std::cos(a);
        im += s[i] * std::sin(a);
    }
    // Over whole cycles a sine of amplitude A sums to A times half the sample count, hence the
    // factor 2. The tests use 0.5 s, which holds whole cycles of each frequency they ask about.
    return 2 * std::hypot(re, im) / static_cast<double>(s.size());
}

// No rise and a hold of 10 s, longer than any sound made here, so the envelope stays at full level
// throughout.
const Synth::Envelope kSteady{0.0, 10, 1};

TEST(SynthTest, TonesComeAtTheirPitchWithTheirHarmonicsAndNoneAboveTheLimit) {
    const int rate = 48000;
    Synth sine(0.5, rate);
    sine.Tone(Synth::Wave::Sine, 1000, 1000, kSteady, 0.5);
    EXPECT_NEAR(Amplitude(sine.samples(), 1000, rate), 0.5, 1e-3);
    EXPECT_NEAR(Amplitude(sine.samples(), 3000, rate), 0, 1e-3);

    Synth square(0.5, rate);
    square.Tone(Synth::Wave::Square, 1000, 1000, kSteady);
    // Harmonic k of a square wave has amplitude 4 / (pi k): about 1.27 for the first and 0.42 for
    // the third.
    for (int k : {1, 3, 5, 11}) EXPECT_NEAR(Amplitude(square.samples(), 1000.0 * k, rate), 4 / (std::numbers::pi * k), 2e-3) << k;
    EXPECT_NEAR(Amplitude(square.samples(), 2000, rate), 0, 2e-3) << "odd harmonics only";
    // 13 is odd too, and an unlimited square would have about 0.098 here, so the limit must fall
    // between 11 and 13 kHz.
    EXPECT_NEAR(Amplitude(square.samples(), 13000, rate), 0, 2e-3) << "nothing left to fold back";

    Synth triangle(0.5, rate);
    triangle.Tone(Synth::Wave::Triangle, 1000, 1000, kSteady);
    EXPECT_NEAR(Amplitude(triangle.samples(), 3000, rate), 8 / (9 * std::numbers::pi * std::numbers::pi), 2e-3);

    // A glide arrives at its pitch when its envelope's length is up, and stays there.
    Synth glide(0.3, rate);
    // The envelope lasts 0 + 0.05 + 0.05 = 0.1 s, so the second window, from 0.11 s, lies wholly
    // after the glide.
    glide.Tone(Synth::Wave::Sine, 400, 800, {0.0, 0.05, 0.05}, 1);
    auto crossings = [&](double from, double to) {
        int n = 0;
        // Counts sign changes between neighbouring samples. A sine has two per cycle, which gives
        // the factor 2 in the expected counts.
        for (auto i = static_cast<std::size_t>(from * rate) + 1; i < static_cast<std::size_t>(to * rate); ++i)
            n += (glide.samples()[i - 1] < 0) != (glide.samples()[i] < 0);
        return n;
    };
    EXPECT_NEAR(crossings(0.0, 0.02), 2 * 400 * 0.02, 2) << "starting at 400 Hz";
    EXPECT_NEAR(crossings(0.11, 0.21), 2 * 800 * 0.1, 2) << "arrived at 800 Hz";
}

TEST(SynthTest, EnvelopesRiseHoldAndFallAndTheSoundIsScaledToItsPeakAndEndsOnSilence) {
    // At 1000 samples a second an index is also a time in milliseconds.
    const int rate = 1000;
    Synth s(1.0, rate);
    s.Noise({0.01, 0.02, 0.1});
    const std::vector<double>& v = s.samples();
    double early = 0, late = 0;
    // Samples 10 to 29 are the hold, after a rise of 10 ms. The fall starts at 30, so the window
    // from 130 begins one decay time of 100 ms later.
    for (int i = 10; i < 30; ++i) early = std::max(early, std::abs(v[i]));
    for (int i = 130; i < 150; ++i) late = std::max(late, std::abs(v[i]));
    EXPECT_GT(early, 0.5);
    EXPECT_LT(late, early * std::exp(-1.0)) << "a third or less left after one decay";
    EXPECT_EQ(v[0], 0) << "the rise starts from nothing";

    const auto sound = s.Make("hiss", 0.25);
    EXPECT_EQ(sound->name, "hiss");
    EXPECT_EQ(sound->frames(), 1000);
    float peak = 0;
    for (float x : sound->samples) peak = std::max(peak, std::abs(x));
    EXPECT_NEAR(peak, 0.25f, 1e-6f);
    EXPECT_EQ(sound->samples.back(), 0.0f);
}

TEST(SynthTest, ALoopableSoundRunsOnFromItsEndIntoItsStartWithoutAStep) {
    const int rate = 48000;
    Synth s(0.5, rate);
    // 233 Hz makes 93.2 cycles in 0.4 s and noise does not repeat, so simply cutting the buffer
    // would leave a jump at the seam.
    s.Tone(Synth::Wave::Sine, 233, 233, kSteady).Noise(kSteady, 0.3).LowPass(4000);
    const auto sound = s.Loopable(0.1).Make("loop");
    // The 0.1 s overlap is taken out of the length: 0.5 s becomes 0.4 s, or 19200 frames.
    ASSERT_EQ(sound->frames(), rate * 4 / 10);
    const std::vector<float>& v = sound->samples;
    double largestStep = 0;
    for (std::size_t i = 1; i < v.size(); ++i) largestStep = std::max(largestStep, std::abs(double(v[i]) - v[i - 1]));
    EXPECT_LE(std::abs(double(v.front()) - v.back()), largestStep) << "the seam is like any other step";
    EXPECT_NE(v.back(), 0.0f) << "a loop is not faded out";
}

}  // namespace
}  // namespace zorbel
