/*
 * Translates SDL mouse, touch and focus events into presses, moves, releases and cancels on a
 * PointerInput. Positions are first converted to drawable pixels measured from the lower left. The
 * finger map ties the stages of a touch together: a finger going down gets an entry, moves look it
 * up, and lifting or losing focus removes it.
 */
#include "platform/backends/sdl/SdlPointer.hpp"

#include "platform/pointer/PointerInput.hpp"

#include <SDL.h>

#include <glm/common.hpp>

#include <algorithm>

namespace zorbel {

int SdlPointer::FingerId(std::int64_t sdlFinger) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
    // Takes the lowest id not in use: with fingers 0 and 1 down, lifting 0 lets the next touch
    // have 0 again.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
    fingers_[sdlFinger] = id;
    return id;
}

bool SdlPointer::Handle(const SDL_Event& event, glm::ivec2 points, glm::ivec2 pixels) {
    // Sizes are raised to at least 1 so that a window with no area cannot cause a division by
    // zero.
    const glm::vec2 size(glm::max(pixels, glm::ivec2(1)));
    const glm::vec2 ratio = size / glm::vec2(glm::max(points, glm::ivec2(1)));
    // With 400x300 points on 800x600 pixels, a mouse at (100, 50) lands at (200, 500).
    auto mouse = [&](int x, int y) { return glm::vec2(x * ratio.x, size.y - y * ratio.y); };
    auto finger = [&](float x, float y) { return glm::vec2(x * size.x, (1 - y) * size.y); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
            pointer_.Press(PointerInput::mouse, mouse(event.button.x, event.button.y));
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            pointer_.Move(PointerInput::mouse, mouse(event.motion.x, event.motion.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
            pointer_.Release(PointerInput::mouse, mouse(event.button.x, event.button.y));
            return true;
        case SDL_FINGERDOWN:
            pointer_.Press(FingerId(event.tfinger.fingerId), finger(event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
            // FingerId would hand an unknown finger a new id, so a finger that has no press on
            // record is dropped before reaching it.
            if (!fingers_.count(event.tfinger.fingerId)) return true;
            pointer_.Move(FingerId(event.tfinger.fingerId), finger(event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_FINGERUP: {
            auto it = fingers_.find(event.tfinger.fingerId);
            if (it == fingers_.end()) return true;
            // The id is copied out first because erasing invalidates the iterator.
            const int id = it->second;
            fingers_.erase(it);
            pointer_.Release(id, finger(event.tfinger.x, event.tfinger.y));
            return true;
        }
        case SDL_WINDOWEVENT:
            // Focus gone mid-press (a call, another window): nothing is tapped by a lift we never see.
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
            pointer_.Cancel(PointerInput::mouse);
            for (const auto& [sdl, id] : fingers_) pointer_.Cancel(id);
            // Fingers still on the glass are forgotten, so their later moves and lifts are ignored
            // until they press again.
            fingers_.clear();
            return true;
        default: return false;
    }
}

}  // namespace zorbel
