/*
 * Turns SDL events into key taps, pointer input and the quit and pause flags. Handle offers each
 * event to the pointer first and sorts the rest by type. Key presses and typed text meet in Key,
 * which taps the session's on-screen keyboard.
 */
#include "app/window/WindowInput.hpp"

#include "app/session/GameSession.hpp"
#include "app/session/LevelPacer.hpp"
#include "app/session/TableQueries.hpp"
#include "platform/backends/sdl/SdlWindow.hpp"
#include "platform/scene/World.hpp"
#include "players/KeyboardController.hpp"

#include <SDL.h>


namespace zorbel {

WindowInput::WindowInput(GameSession& session, bool autoplay)
    : session_(session), autoplay_(autoplay), pointer_(session.world()) {}

void WindowInput::Key(const std::string& key, LevelPacer& pacer) {
    // Enter is offered to the pacer ahead of the autoplay test, so it works in an autoplay run
    // too. A press the pacer takes is not typed as well.
    if (key == KeyboardController::enterLabel && pacer.PressEnter(session_)) return;
    KeyboardController* keyboard = session_.keyboard();
    if (!keyboard || autoplay_) return;
    // The on-screen key first, so a key press looks and counts the same as a tap on it.
    TapKey(*keyboard, key);
}

void WindowInput::Handle(const SDL_Event& event, SdlWindow& window, const ScreenFrame& frame, LevelPacer& pacer) {
    // Set before the pointer sees the event, so a press is placed by the frame passed in with it.
    pointer_.SetPlacement({frame.scale, frame.offset});
    if (sdlPointer_.Handle(event, window.windowSize(), window.drawableSize())) return;
    switch (event.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
                case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
                // Kept apart from minimised_, as either one pauses: a window restored while still
                // hidden stays paused.
                case SDL_WINDOWEVENT_HIDDEN: hidden_ = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
                case SDL_WINDOWEVENT_SHOWN: hidden_ = false; break;
                default: break;
            }
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE) quit_ = true;
            else if (event.key.keysym.sym == SDLK_F11) window.ToggleFullscreen();
            else if (event.key.keysym.sym == SDLK_BACKSPACE) Key(KeyboardController::deleteLabel, pacer);
            else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
                Key(KeyboardController::enterLabel, pacer);
            break;
        // Letters come from here and not from SDL_KEYDOWN, so the keyboard layout decides them.
        case SDL_TEXTINPUT:
            for (const char* c = event.text.text; *c; ++c) {
                // 'Q' is 81, and 81 - 65 + 97 gives 113, 'q'. Bytes of accented UTF-8 letters fall
                // outside a to z and are dropped.
                const char lower = static_cast<char>(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c);
                if (lower >= 'a' && lower <= 'z') Key(std::string(1, lower), pacer);
            }
            break;
        default: break;
    }
}

}  // namespace zorbel
