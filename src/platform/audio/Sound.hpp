#pragma once
// A sound as the mixer plays it: samples in -1 to 1, one or two channels
// interleaved, at its own sample rate. Sounds are shared and never change
// once made, so a voice can keep reading one while the game lets it go.
#include <memory>
#include <string>
#include <vector>

namespace zorbel {

struct Sound {
    /// What the game calls it ("explosion"); the null device's record and the log use it.
    std::string name;
    int sampleRate = 48000;
    /// 1 (mono, played on both sides) or 2 (left, right).
    int channels = 1;
    std::vector<float> samples;

    int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
    double seconds() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0; }

    /// A sine tone, mono, at the amplitude given: a test signal, and a stand-in beep.
    static std::shared_ptr<const Sound> Tone(float hertz, double seconds, float amplitude = 1, int sampleRate = 48000);
};

}  // namespace zorbel
