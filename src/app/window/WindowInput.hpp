#pragma once
// What the window's devices mean to the game. The physical keyboard types
// through the same keys the on-screen keyboard has (letters, Backspace,
// Enter), Enter also moves on after a level as in the terminal game; Esc
// and the window's close button quit; F11 toggles full screen. The mouse
// and the fingers are pointers on the screen layer: a press and a release on
// a button taps it, a drag reaches what takes drags. Minimising or hiding the
// window pauses the game.
#include "platform/backends/sdl/SdlPointer.hpp"
#include "platform/render/ScreenBatch.hpp"
#include "platform/pointer/PointerInput.hpp"

#include <glm/vec2.hpp>

#include <string>

union SDL_Event;

namespace zorbel {

class GameSession;
class LevelPacer;
class SdlWindow;
class World;

class WindowInput {
public:
    WindowInput(GameSession& session, bool autoplay);

    /// Acts on one event; a pointer event reaches the screen layer at once, between frames.
    void Handle(const SDL_Event& event, SdlWindow& window, const ScreenFrame& frame, LevelPacer& pacer);

    bool quit() const { return quit_; }
    bool paused() const { return minimised_ || hidden_; }

private:
    void Key(const std::string& key, LevelPacer& pacer);

    GameSession& session_;
    bool autoplay_;
    bool quit_ = false;
    bool minimised_ = false;
    bool hidden_ = false;
    PointerInput pointer_;
    SdlPointer sdlPointer_{pointer_};
};

}  // namespace zorbel
