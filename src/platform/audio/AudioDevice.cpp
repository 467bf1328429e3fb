#include "platform/audio/AudioDevice.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace zorbel {

void NullAudioDevice::Update(double unscaledDelta) {
    if (!(unscaledDelta > 0)) return;
    time_ += unscaledDelta;
    if (paused_) return;
    owed_ += unscaledDelta * mixer_.sampleRate();
    auto frames = static_cast<long long>(std::floor(owed_));
    owed_ -= static_cast<double>(frames);
    // Nothing to move on, or a step far longer than any frame (the clock never jumps that far):
    // a looping voice needs no hour of silence mixed to stay in its place.
    if (mixer_.playingCount() == 0) return;
    frames = std::min<long long>(frames, 10LL * mixer_.sampleRate());
    std::array<float, 2 * 1024> scratch;
    while (frames > 0) {
        const int n = static_cast<int>(std::min<long long>(frames, 1024));
        mixer_.Mix(scratch.data(), n);
        frames -= n;
    }
}

Mixer::VoiceId NullAudioDevice::Play(std::shared_ptr<const Sound> sound, float gain, bool loop) {
    AudioRequest request;
    request.sound = sound ? sound->name : std::string();
    request.gain = gain;
    request.loop = loop;
    request.voice = mixer_.Play(std::move(sound), gain, loop);
    const Mixer::VoiceId voice = request.voice;
    Note(std::move(request));
    return voice;
}

void NullAudioDevice::Stop(Mixer::VoiceId voice) {
    mixer_.Stop(voice);
    AudioRequest request;
    request.kind = AudioRequest::Kind::Stop;
    request.voice = voice;
    Note(std::move(request));
}

void NullAudioDevice::StopAll() {
    mixer_.StopAll();
    AudioRequest request;
    request.kind = AudioRequest::Kind::StopAll;
    Note(std::move(request));
}

void NullAudioDevice::Note(AudioRequest request) {
    request.at = time_;
    if (requests_.size() >= kRecordLength) requests_.pop_front();
    requests_.push_back(std::move(request));
}

}  // namespace zorbel
