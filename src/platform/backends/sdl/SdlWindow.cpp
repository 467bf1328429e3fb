#include "platform/backends/sdl/SdlWindow.hpp"

#include <SDL.h>
#include <GLES3/gl3.h>

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace zorbel {
namespace {

// Under the leak checker only: every library the GL context brought in stays mapped until the
// process ends. Mesa keeps some allocations for good; reported from an unloaded library they
// carry no name, and the GL tests' suppressions, which name only the driver's libraries, could
// not tell them from ours.
void KeepDriverLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

void AskForContext(int samples) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options, std::string& error) {
    // Mesa's drivers take the GL calls on a thread of their own when asked, as a phone's driver
    // does: the game's thread then only queues a frame, and a driver that draws on the CPU does
    // its vertex work beside the game's next update instead of inside it (a 16-seat frame's main
    // thread 3.2 -> 1.4 ms under llvmpipe). Read when the context is made; a choice already in
    // the environment stands, so mesa_glthread=false turns it off.
    if (!std::getenv("mesa_glthread")) {
        ::setenv("mesa_glthread", "true", 1);
        // Mesa tells stderr that the environment overrode its default, which here is our own
        // doing, not the player's; a MESA_DEBUG of the player's own stands.
        ::setenv("MESA_DEBUG", "silent", 0);
    }
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    // Touch and mouse stay apart: the game reads fingers as fingers, not as a second mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no video driver: ") + SDL_GetError();
        return nullptr;
    }
    // SDL falls back to its offscreen or dummy driver when there is no display; a window nobody
    // can see is only wanted when asked for.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!options.offscreen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        error = "no display";
        return nullptr;
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->offscreen_ = options.offscreen;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    // With anti-aliasing first; a driver that has no multisampled surface gets a plain one.
    auto create = [&](int wanted) {
        for (int samples : {wanted, 0}) {
            AskForContext(samples);
            w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
            if (!w->window_) continue;
            w->context_ = SDL_GL_CreateContext(w->window_);
            if (w->context_) break;
            SDL_DestroyWindow(w->window_);
            w->window_ = nullptr;
        }
        if (!w->window_ || !w->context_) return false;
        SDL_GL_MakeCurrent(w->window_, w->context_);
        // Before a window is remade below: destroying the first would otherwise unload the driver.
        KeepDriverLoaded();
        return true;
    };
    bool made = create(options.samples);
    if (made) {
        const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        w->software_ = renderer && IsSoftwareRenderer(renderer);
        // Which driver draws is only known once a context exists, so a software one is made
        // again with the samples it should have; the window has not been shown a frame yet.
        if (w->software_ && options.softwareSamples < options.samples) {
            SDL_GL_DeleteContext(w->context_);
            SDL_DestroyWindow(w->window_);
            w->context_ = nullptr;
            w->window_ = nullptr;
            made = create(options.softwareSamples);
        }
    }
    if (!made) {
        error = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
        return nullptr;
    }
    // The game paces itself; a blocked swap on a driver without a display would only stall it.
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    w->samples_ = samples;
    return w;
}

bool SdlWindow::IsSoftwareRenderer(std::string_view renderer) {
    for (std::string_view name : {"llvmpipe", "softpipe", "swrast", "SwiftShader", "Software Rasterizer"})
        if (renderer.find(name) != std::string_view::npos) return true;
    return false;
}

SdlWindow::~SdlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 SdlWindow::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 SdlWindow::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void SdlWindow::Swap() {
    SDL_GL_SwapWindow(window_);
    // An offscreen surface has nothing to present, so its swap never flushes; without a flush
    // the driver queues every frame's commands and grows without end.
    if (offscreen_) glFinish();
}

void SdlWindow::ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlWindow::Resize(int width, int height) { SDL_SetWindowSize(window_, width, height); }

}  // namespace zorbel
