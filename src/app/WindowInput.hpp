#pragma once
// What the window's devices mean to the game. The physical keyboard types
// through the same keys the on-screen keyboard has (letters, Backspace,
// Enter), Enter also moves on after a level as in the terminal game; Esc
// and the window's close button quit; F11 toggles full screen. A mouse
// button or a finger taps the screen layer where it lands, once it is
// lifted. Minimising or hiding the window pauses the game.
#include "platform/render/gles/ScreenBatch.hpp"

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <vector>

union SDL_Event;

namespace zorbel {

class Button;
class GameSession;
class LevelPacer;
class SdlWindow;
class World;

class WindowInput {
public:
    WindowInput(GameSession& session, bool autoplay) : session_(session), autoplay_(autoplay) {}

    /// Acts on one event; taps wait for DeliverPointer, in the next frame.
    void Handle(const SDL_Event& event, SdlWindow& window, const ScreenFrame& frame, LevelPacer& pacer);
    /// Hands the taps gathered since the last frame to the screen layer.
    void DeliverPointer();

    bool quit() const { return quit_; }
    bool paused() const { return minimised_ || hidden_; }
    /// Taps waiting for the next frame, in window pixels from the lower left.
    const std::vector<glm::vec2>& pendingTaps() const { return taps_; }

    /// The button a tap at the window pixel presses: the last one drawn there that is active,
    /// enabled, interactable and not shrunk to nothing; null when none is.
    static Button* ButtonAt(World& world, const ScreenFrame& frame, glm::vec2 pixel);

private:
    void Key(const std::string& key, LevelPacer& pacer);

    GameSession& session_;
    bool autoplay_;
    bool quit_ = false;
    bool minimised_ = false;
    bool hidden_ = false;
    ScreenFrame frame_;
    std::vector<glm::vec2> taps_;
};

}  // namespace zorbel
