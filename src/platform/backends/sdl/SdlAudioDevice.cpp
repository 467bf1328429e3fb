/*
 * Connects a mixer to an SDL output device. Open starts the audio subsystem, opens the device with
 * Pull as its callback and unpauses it; from then on SDL asks Pull for frames. The destructor
 * undoes those steps in reverse, and OpenOrNull falls back to a silent device when Open fails.
 */
#include "platform/backends/sdl/SdlAudioDevice.hpp"

#include "platform/core/Log.hpp"

#include <SDL.h>

namespace zorbel {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error, int sampleRate) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio driver: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(sampleRate));
    SDL_AudioSpec want{};
    want.freq = device->mixer_.sampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    // About 10 ms at 48 kHz: short enough that a sound starts with its tap.
    want.samples = 512;
    want.callback = &SdlAudioDevice::Pull;
    want.userdata = device.get();
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts our frames to whatever the card takes.
    device->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device->device_ == 0) {
        error = std::string("no audio device: ") + SDL_GetError();
        // The destructor returns early while device_ is 0, so the subsystem has to be given back
        // here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    device->driver_ = driver ? driver : "sdl";
    // SDL opens devices paused, so no callback runs until this call, after the driver name is set.
    SDL_PauseAudioDevice(device->device_, 0);
    return device;
}

std::unique_ptr<AudioDevice> SdlAudioDevice::OpenOrNull(int sampleRate) {
    std::string error;
    if (auto device = Open(error, sampleRate)) return device;
    Log::Warning("Sound is off: {0}", error);
    return std::make_unique<NullAudioDevice>(sampleRate);
}

SdlAudioDevice::~SdlAudioDevice() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::SetPaused(bool paused) {
    paused_ = paused;
    SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SdlAudioDevice::Pull(void* device, std::uint8_t* stream, int bytes) {
    auto* self = static_cast<SdlAudioDevice*>(device);
    // A stereo float frame takes 8 bytes, so a request for 4096 bytes is 512 frames.
    self->mixer_.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace zorbel
