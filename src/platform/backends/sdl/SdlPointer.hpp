#pragma once
// The window's mouse and fingers as pointer events on the screen layer.
// SDL gives mouse positions in screen points from the top left and finger
// positions as shares of the window from the top left; the screen layer is
// laid out in the drawable's pixels from the lower left, which on a HiDPI
// screen are more than the points. A touch also makes SDL send a mouse
// event of its own; those are dropped so a tap counts once.
#include <glm/vec2.hpp>

#include <cstdint>
#include <map>

union SDL_Event;

namespace zorbel {

class PointerInput;

class SdlPointer {
public:
    explicit SdlPointer(PointerInput& pointer) : pointer_(pointer) {}

    /// Feeds one event to the pointer input; true when it was a mouse, finger or focus event.
    /// `points` is the window's size in screen points, `pixels` the drawable's size.
    bool Handle(const SDL_Event& event, glm::ivec2 points, glm::ivec2 pixels);

private:
    int FingerId(std::int64_t sdlFinger);

    PointerInput& pointer_;
    /// SDL's finger ids are any 64-bit number; the screen layer's are small and reused.
    std::map<std::int64_t, int> fingers_;
};

}  // namespace zorbel
