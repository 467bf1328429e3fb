/*
 * Plays the mixer's sound by letting the browser ask for it. Opening makes the audio context
 * first, because the mixer is built with the context's rate, and then connects a node that holds
 * the device's raw pointer. Each audio event goes through the exported pull function to Pull,
 * which mixes into a buffer the script copies out. The JavaScript side keeps its state in one slot
 * on Module, which closing removes.
 */
#include "platform/backends/web/WebAudioDevice.hpp"

#include "platform/core/Log.hpp"

#include <emscripten/emscripten.h>

// Makes the audio context; its rate, or 0 without Web Audio.
EM_JS(int, zorbel_audio_open, (), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    try {
        Module["zorbelAudio"] = {context: new Context({latencyHint: "interactive"}), node: null, paused: false};
    } catch (e) {
        return 0;
    }
    return Module["zorbelAudio"].context.sampleRate;
});

// The node that pulls the device's frames, one buffer of 2048 frames at a time.
EM_JS(void, zorbel_audio_connect, (void* device), {
    const audio = Module["zorbelAudio"];
    const node = audio.context.createScriptProcessor(2048, 0, 2);
    node.onaudioprocess = (event) => {
        const out = event.outputBuffer;
        const frames = out.length;
        const at = Module["_zorbel_audio_pull"](device, frames) >> 2;
        const left = out.getChannelData(0);
        const right = out.getChannelData(1);
        for (let i = 0; i < frames; ++i) {
            // The returned address was shifted from bytes to a float index, and the samples are
            // interleaved: frame 3 is read at +6 for the left and +7 for the right.
            left[i] = HEAPF32[at + 2 * i];
            right[i] = HEAPF32[at + 2 * i + 1];
        }
    };
    node.connect(audio.context.destination);
    audio.node = node;
});

EM_JS(void, zorbel_audio_pause, (int paused), {
    const audio = Module["zorbelAudio"];
    if (!audio) return;
    audio.paused = !!paused;
    // Resuming before the first tap would be refused; the page resumes on that tap.
    if (paused) audio.context.suspend();
    else if (Module["zorbelTapped"]) audio.context.resume();
});

EM_JS(void, zorbel_audio_close, (), {
    const audio = Module["zorbelAudio"];
    if (!audio) return;
    if (audio.node) {
        // The node lets go of the handler before the context closes, so no later event calls Pull
        // on a device being destroyed.
        audio.node.disconnect();
        audio.node.onaudioprocess = null;
    }
    audio.context.close();
    delete Module["zorbelAudio"];
});

// C linkage and KEEPALIVE keep this reachable from the script as `_zorbel_audio_pull`; renaming it
// means changing the string there too.
extern "C" EMSCRIPTEN_KEEPALIVE const float* zorbel_audio_pull(zorbel::WebAudioDevice* device, int frames) {
    return device->Pull(frames);
}

namespace zorbel {

std::unique_ptr<AudioDevice> WebAudioDevice::OpenOrNull() {
    const int rate = zorbel_audio_open();
    if (rate <= 0) {
        Log::Warning("No Web Audio in this browser; the game plays without sound");
        return std::make_unique<NullAudioDevice>();
    }
    std::unique_ptr<WebAudioDevice> device(new WebAudioDevice(rate));
    zorbel_audio_connect(device.get());
    return device;
}

WebAudioDevice::~WebAudioDevice() { zorbel_audio_close(); }

void WebAudioDevice::SetPaused(bool paused) {
    paused_ = paused;
    zorbel_audio_pause(paused ? 1 : 0);
}

const float* WebAudioDevice::Pull(int frames) {
    // Two floats per frame, so 2048 frames take 4096. A resize may move the storage, which ends
    // the life of the pointer returned before.
    buffer_.resize(static_cast<std::size_t>(frames) * 2);
    mixer_.Mix(buffer_.data(), frames);
    return buffer_.data();
}

}  // namespace zorbel
