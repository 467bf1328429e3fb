#pragma once
// The front end in a browser: the page's canvas and WebGL 2 for the picture,
// its touch, mouse and keyboard for input, Web Audio for the sound. The
// browser calls Frame on each animation frame; the game steps in fixed 1/60 s
// steps caught up to the page's clock, as in the window, and while the page is
// out of sight nothing is stepped and the time away is forgotten.
#include <memory>
#include <string>

namespace zorbel {

class AtlasSprites;
class AudioDevice;
class FrameStep;
class GameFonts;
class GameSession;
class PointerInput;
class Renderer;
class WebCanvas;
class WebInput;
class WebPointer;
class WallClockSteps;
struct GameOptions;

class WebRunner {
public:
    /// `fonts` (may be null: texts then draw as boxes) must be installed before the session started.
    WebRunner(GameSession& session, const GameOptions& options, const GameFonts* fonts);
    ~WebRunner();
    WebRunner(const WebRunner&) = delete;
    WebRunner& operator=(const WebRunner&) = delete;

    /// Opens the canvas, the renderer and the devices; false with `error` set (one line) when the
    /// browser cannot draw the game.
    bool Open(std::string& error);
    /// One animation frame at the page's time in milliseconds; false once the run is over
    /// (`levels` levels played), after which the last frame stays on the screen. With a
    /// screenshot asked for (the page's ?at=), the first frame runs the fixed clock to that game
    /// time, draws it and holds it.
    bool Frame(double milliseconds);

    /// What a test or a demo page reads of the game now, as a JSON object (see WebRunner.cpp).
    std::string Query() const;

private:
    void HoldStill();
    void Draw();

    GameSession& session_;
    const GameOptions& options_;
    const GameFonts* fonts_;
    std::unique_ptr<WebCanvas> canvas_;
    std::unique_ptr<AtlasSprites> flags_;  // outlives the renderer that draws from it
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<FrameStep> frame_;
    std::unique_ptr<PointerInput> pointer_;
    std::unique_ptr<WebPointer> webPointer_;
    std::unique_ptr<WebInput> input_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<WallClockSteps> owed_;
    long frames_ = 0;
    int drawCalls_ = 0;
    int glErrors_ = 0;
    double stepMs_ = 0;  // milliseconds a frame spends stepping the game, smoothed
    double drawMs_ = 0;  // and handing WebGL the frame
    bool over_ = false;
    bool still_ = false;
};

}  // namespace zorbel
