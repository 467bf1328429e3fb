/*
 * Turns SDL events into game input. Keys act at once, through the pacer or the on-screen keyboard,
 * while mouse and finger releases are queued as window pixels measured from the lower left.
 * DeliverPointer later empties that queue and clicks the button found under each tap, using the
 * screen frame saved by the latest Handle call.
 */
#include "app/WindowInput.hpp"

#include "app/GameSession.hpp"
#include "app/LevelPacer.hpp"
#include "platform/backends/sdl/SdlWindow.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectTransform.hpp"
#include "players/KeyboardButtonController.hpp"
#include "players/KeyboardController.hpp"

#include <SDL.h>

#include <glm/gtc/matrix_transform.hpp>

namespace zorbel {
namespace {

// Applied to a point, this scales first, then rotates, then moves, so a child's offset is not
// affected by its own scale.
glm::mat4 LocalMatrix(const Transform& t) {
    glm::mat4 m = glm::translate(glm::mat4(1), t.localPosition());
    m *= glm::mat4_cast(t.localRotation());
    return glm::scale(m, t.localScale());
}

// Walks depth first and overwrites hit on each match, so a child beats its parent and a later
// sibling an earlier one. An inactive object hides its whole subtree.
void FindButton(const GameObject& object, const glm::mat4& parent, glm::vec2 point, Button*& hit) {
    if (!object.activeSelf()) return;
    const glm::mat4 m = parent * LocalMatrix(object.transform());
    Button* button = object.GetComponent<Button>();
    const RectTransform* rect = object.GetComponent<RectTransform>();
    // A button scaled to nothing in x or y has no usable inverse, so it is passed over before the
    // matrix is inverted.
    if (button && rect && button->enabled() && button->interactable() && std::abs(glm::determinant(glm::mat2(m))) > 1e-9f) {
        const glm::vec4 local = glm::inverse(m) * glm::vec4(point, 0, 1);
        if (rect->rect().Contains(glm::vec2(local))) hit = button;
    }
    for (const Transform* child : object.transform().children()) FindButton(child->gameObject(), m, point, hit);
}

}  // namespace

Button* WindowInput::ButtonAt(World& world, const ScreenFrame& frame, glm::vec2 pixel) {
    Button* hit = nullptr;
    // Undoes the frame's placement: with offset (100, 0) and scale 2, pixel (300, 200) becomes
    // (100, 100).
    const glm::vec2 reference = (pixel - frame.offset) / frame.scale;
    for (RectTransform* canvas : world.FindObjectsOfType<RectTransform>()) {
        // Only roots start a walk; nested rectangles are reached through their parents.
        if (canvas->transform().parent()) continue;
        const Rect r = canvas->rect();
        // Moves the point from the canvas's lower left corner into world space: for a canvas at
        // (0, 0) whose rect starts at (-400, -300), the point (400, 300) becomes (0, 0).
        const glm::vec2 point = reference + glm::vec2(canvas->transform().position()) + r.min();
        FindButton(canvas->gameObject(), glm::mat4(1), point, hit);
    }
    return hit;
}

void WindowInput::Key(const std::string& key, LevelPacer& pacer) {
    if (key == KeyboardController::enterLabel && pacer.waitingOnFinish() && pacer.PressNext(session_)) return;
    if (key == KeyboardController::enterLabel && pacer.PressContinue(session_)) return;
    KeyboardController* keyboard = session_.keyboard();
    if (!keyboard || autoplay_) return;
    // The on-screen key first, so a key press looks and counts the same as a tap on it.
    if (KeyboardButtonController* button = keyboard->FindKey(key))
        if (Button* b = button->GetComponent<Button>(); b && b->Click()) return;
    keyboard->PressKey(key);
}

void WindowInput::Handle(const SDL_Event& event, SdlWindow& window, const ScreenFrame& frame, LevelPacer& pacer) {
    frame_ = frame;
    switch (event.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
                case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
                case SDL_WINDOWEVENT_HIDDEN: hidden_ = true; break;
                // Minimised and hidden are tracked apart, and paused() holds while either is set,
                // so restoring a window does not resume one that is still hidden.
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
        // Letters are taken from text input rather than key codes, so the keyboard layout is
        // respected. Bytes outside A-Z and a-z, including those of accented letters, are skipped.
        case SDL_TEXTINPUT:
            for (const char* c = event.text.text; *c; ++c) {
                const char lower = static_cast<char>(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c);
                if (lower >= 'a' && lower <= 'z') Key(std::string(1, lower), pacer);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const glm::ivec2 points = window.windowSize();
                const glm::ivec2 pixels = window.drawableSize();
                // Mouse positions come in window points, which may be larger than pixels: 800
                // points over 1600 pixels give a ratio of 2, so x 100 becomes 200. The lower bound
                // of 1 avoids dividing by zero. SDL counts y from the top, hence the flip.
                const glm::vec2 ratio = glm::vec2(pixels) / glm::max(glm::vec2(points), glm::vec2(1));
                taps_.push_back({event.button.x * ratio.x, pixels.y - event.button.y * ratio.y});
            }
            break;
        case SDL_FINGERUP: {
            // Finger positions run from 0 to 1 across the window, so they are scaled by the
            // drawable size directly.
            const glm::ivec2 pixels = window.drawableSize();
            taps_.push_back({event.tfinger.x * pixels.x, (1 - event.tfinger.y) * pixels.y});
            break;
        }
        default: break;
    }
}

void WindowInput::DeliverPointer() {
    // The queue is emptied before any click runs, so each tap is delivered once and the loop walks
    // a list that nothing else can change.
    std::vector<glm::vec2> taps;
    taps.swap(taps_);
    for (const glm::vec2& tap : taps)
        if (Button* button = ButtonAt(session_.world(), frame_, tap)) button->Click();
}

}  // namespace zorbel
