#include "app/window/WindowRunner.hpp"

#include "app/session/ExitCodes.hpp"
#include "app/session/GameOptions.hpp"
#include "app/session/GameSession.hpp"
#include "app/bots/FrameStep.hpp"
#include "app/session/StopSignal.hpp"
#include "app/session/WallClockSteps.hpp"
#include "app/window/WindowInput.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Printable.hpp"
#include "platform/text/GameFonts.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/backends/sdl/SdlAudioDevice.hpp"
#include "platform/backends/sdl/SdlWindow.hpp"
#include "platform/render/AtlasSprites.hpp"
#include "platform/render/gles/FrameCapture.hpp"
#include "platform/render/gles/Renderer.hpp"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string_view>

namespace zorbel {
namespace {

bool ToDisk() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return driver && std::string_view(driver) == "disk";
}

void Unusable(std::ostream& err, const std::string& why) {
    err << "zorbel: cannot draw a window here (" << why << "); play in the terminal with --console\n";
}

}  // namespace

int WindowRunner::Run(std::ostream& out, std::ostream& err) {
    std::string error;
    SdlWindow::Options windowOptions;
    windowOptions.offscreen = options_.offscreen;
    // A still picture is made once on a fixed clock, so it keeps its smooth edges on any driver.
    if (options_.screenshot) windowOptions.softwareSamples = windowOptions.samples;
    std::unique_ptr<SdlWindow> window = SdlWindow::Open(windowOptions, error);
    if (!window) {
        Unusable(err, error);
        return kExitFailure;
    }
    std::unique_ptr<AtlasSprites> flags;  // outlives the renderer that draws from it
    auto renderer = std::make_unique<Renderer>();
    if (!renderer->valid()) {
        Unusable(err, "its shaders did not build");
        return kExitFailure;
    }
    if (fonts_) renderer->SetGlyphs(&fonts_->atlas());
    // The bracket's flags, decoded while the game starts; until then the rows show plain shapes.
    flags = std::make_unique<AtlasSprites>([] { return SpriteAtlas::Flags(); });
    renderer->SetSprites(flags.get());
    auto frame = std::make_unique<FrameStep>(*session_, options_);
    auto input = std::make_unique<WindowInput>(*session_, options_.autoplay);

    if (options_.screenshot) {
        // A fixed clock: the same command writes the same picture. Its moment is on the real clock,
        // which runs on while the game's is held.
        while (session_->world().clock().unscaledTime() + FrameStep::seconds * 0.5 < options_.at) {
            frame->Run(true);
            if (!TakeDailySwitch(frame, input)) return kExitFailure;
        }
        flags->Wait();
        const glm::ivec2 size = window->drawableSize();
        renderer->Render(session_->world(), size.x, size.y);
        const CapturedFrame picture = CaptureFrame(size.x, size.y);
        std::string problem;
        if (!WritePng(picture, *options_.screenshot, problem)) {
            err << "zorbel: the screenshot could not be written to " << Printable(options_.screenshot->string())
                << ": " << problem << "\n";
            return kExitOutput;
        }
        out << "Wrote " << Printable(options_.screenshot->string()) << " (" << size.x << "x" << size.y << ") at "
            << session_->world().clock().time() << " s of game time; seed " << session_->seed() << "\n";
        return kExitOk;
    }

    // An offscreen run (tests, recordings) has no listener and stays off the sound card, unless
    // SDL's disk driver is asked for, which writes what the card would play to a file.
    const std::unique_ptr<AudioDevice> audio =
        options_.offscreen && !ToDisk() ? std::make_unique<NullAudioDevice>() : SdlAudioDevice::OpenOrNull();
    // The game's sounds find the device through the world; it goes before the world does.
    session_->world().services().Register<AudioDevice>(*audio);
    struct Unregister {
        GameSession*& session;
        const AudioDevice* device;
        ~Unregister() {
            if (session) session->world().services().Unregister<AudioDevice>(device);
        }
    } unregister{session_, audio.get()};
    SDL_StartTextInput();
    WallClockSteps owed(FrameStep::seconds, options_.speed.value_or(1.0));
    const auto start = std::chrono::steady_clock::now();
    while (!input->quit() && !frame->Over(stop_)) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) input->Handle(event, *window, renderer->screen().frame(), frame->pacer());
        const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (audio->paused() != input->paused()) audio->SetPaused(input->paused());
        const int steps = owed.Take(now, input->paused());
        if (input->paused()) {
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        for (int n = 0; n < steps; ++n) {
            frame->Run(options_.autoplay);
            audio->Update(FrameStep::seconds);
            if (frame->Over(stop_)) break;
        }
        if (const std::string line = session_->TakeCopyAsked(); !line.empty()) {
            // The line goes to the clipboard for pasting, and to the terminal the window came from.
            if (SDL_SetClipboardText(line.c_str()) != 0) Log::Warning("Cannot copy to the clipboard: {0}", SDL_GetError());
            out << "Copied: " << line << "\n";
        }
        if (session_->dailyTableAsked()) {
            session_->world().services().Unregister<AudioDevice>(audio.get());
            if (!TakeDailySwitch(frame, input)) return kExitFailure;
            session_->world().services().Register<AudioDevice>(*audio);
        }
        const glm::ivec2 size = window->drawableSize();
        renderer->Render(session_->world(), size.x, size.y);
        window->Swap();
    }
    SDL_StopTextInput();
    session_->store().Save();
    out << session_->Goodbye() << "\n";
    return kExitOk;
}

bool WindowRunner::TakeDailySwitch(std::unique_ptr<FrameStep>& frame, std::unique_ptr<WindowInput>& input) {
    if (!dailySwitch_ || !session_->dailyTableAsked()) return true;
    // What reads the old session goes first, then the session itself.
    input.reset();
    frame.reset();
    session_->store().Save();
    session_ = dailySwitch_();
    dailySwitch_ = nullptr;
    if (!session_) return false;
    frame = std::make_unique<FrameStep>(*session_, options_);
    input = std::make_unique<WindowInput>(*session_, options_.autoplay);
    return true;
}

}  // namespace zorbel
