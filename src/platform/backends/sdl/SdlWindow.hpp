#pragma once
// The game's window and its OpenGL ES 3.0 context, through SDL2. On SDL's
// offscreen driver (EGL on Mesa, no display server) the same window draws
// into a surface nobody sees, which is how screenshots and the render tests
// run on a machine without a display. Anti-aliasing is asked for (4× MSAA)
// and dropped when the driver refuses it or draws on the CPU.
#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <string_view>

struct SDL_Window;

namespace zorbel {

class SdlWindow {
public:
    struct Options {
        /// The window's size in screen points (pixels are more on a HiDPI screen).
        int width = 540;
        int height = 960;
        /// SDL's offscreen video driver instead of the display's.
        bool offscreen = false;
        bool resizable = true;
        /// Anti-aliasing samples asked for; a driver that refuses them gets none.
        int samples = 4;
        /// The samples kept when the context turns out to be drawn on the CPU (Mesa's llvmpipe
        /// and the like), where 4× anti-aliasing about doubles the cost of every pixel and the
        /// frame rate, not the edges, is what a player notices. A still picture may keep them.
        int softwareSamples = 0;
        std::string title = "Zorbel";
    };

    /// Opens the window with a current GLES 3.0 context; null with `error` set (one line) when
    /// there is no video driver, no window or no such context.
    static std::unique_ptr<SdlWindow> Open(const Options& options, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// The size of what GL draws into, in pixels.
    glm::ivec2 drawableSize() const;
    /// The size in screen points, which mouse positions are given in.
    glm::ivec2 windowSize() const;
    /// Samples per pixel the context got; 0 without anti-aliasing.
    int samples() const { return samples_; }
    /// Whether the context draws on the CPU.
    bool software() const { return software_; }
    /// Whether a GL_RENDERER string names a rasteriser that runs on the CPU.
    static bool IsSoftwareRenderer(std::string_view renderer);
    bool offscreen() const { return offscreen_; }
    /// Shows the frame drawn.
    void Swap();
    /// Between a window and the whole screen.
    void ToggleFullscreen();
    /// Changes the window's size in points, as a user dragging its edge would.
    void Resize(int width, int height);
    SDL_Window* handle() const { return window_; }

private:
    SdlWindow() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int samples_ = 0;
    bool software_ = false;
    bool offscreen_ = false;
    bool fullscreen_ = false;
};

}  // namespace zorbel
