#pragma once
// The mouse and the fingers on the screen layer. The window backend turns
// its device events into Press, Move and Release in window pixels; this
// finds what they land on and sends the handlers their events at once, so
// the backend calls it between frames. What a pointer lands on is the
// topmost element in draw order (canvases in creation order, each parent
// before its children, siblings in order, the last drawn on top) that is
// active, not shrunk to nothing and either a pointer handler or a picture
// drawn in a visible colour (texts let the pointer through): an element
// covered by another drawn above it takes nothing, and neither does one that
// is hidden or scaled to zero.
#include "platform/core/Lifetime.hpp"
#include "platform/input/PointerHandlers.hpp"

#include <glm/vec2.hpp>

#include <cstdint>
#include <map>

namespace zorbel {

class Component;
class GameObject;
class World;

/// Where the screen layer's reference frame sits in the window: one reference unit is
/// `scale` pixels and the frame's lower-left corner is at the pixel `offset`.
struct ScreenPlacement {
    float scale = 1;
    glm::vec2 offset{0};
};

class PointerInput {
public:
    static constexpr int mouse = -1;

    explicit PointerInput(World& world) : world_(world) {}

    /// A scale at or below 0 (a window shrunk to nothing) is refused and the last placement stays.
    void SetPlacement(const ScreenPlacement& placement) {
        if (placement.scale > 0) placement_ = placement;
    }
    const ScreenPlacement& placement() const { return placement_; }
    /// How far a pressed pointer moves, in reference units, before it drags rather than taps.
    float dragThreshold = 16;

    /// A pointer goes down at the window pixel. A pointer already down is lifted first.
    void Press(int pointerId, glm::vec2 pixel);
    /// A pointer moves; a mouse moving with no button down does nothing.
    void Move(int pointerId, glm::vec2 pixel);
    /// A pointer is lifted at the window pixel: up, the end of its drag, then the click.
    void Release(int pointerId, glm::vec2 pixel);
    /// A pointer the system took away (the window lost focus): up and end of drag, no click.
    void Cancel(int pointerId);
    bool IsDown(int pointerId) const { return pointers_.count(pointerId) > 0; }

    /// The topmost element under the window pixel that takes the pointer; null when none does.
    GameObject* ElementAt(glm::vec2 pixel) const;

private:
    /// A handler kept from one event to the next, safe to read after its object is gone.
    struct Held {
        Component* component = nullptr;
        LifeToken token;
        std::uint64_t object = 0;
        template <class H>
        H* As() const;
    };
    struct Pointer {
        PointerEvent event;
        Held press;
        Held click;
        Held drag;
        bool dragging = false;
        bool clickable = true;
    };

    void Lift(int pointerId, glm::vec2 pixel, bool click);

    World& world_;
    ScreenPlacement placement_;
    std::map<int, Pointer> pointers_;
};

}  // namespace zorbel
