#pragma once
// What a screen element implements to take the pointer (a mouse button or a
// finger). PointerInput finds the topmost element under the pointer and
// hands each event to the nearest object, from that element up through its
// parents, whose enabled behaviour on an active object implements the
// event's interface: a key's label passes a tap on to its key.
#include <glm/vec2.hpp>

namespace zorbel {

struct PointerEvent {
    /// The mouse is -1; each finger on the screen has its own id while it stays down.
    int pointerId = -1;
    /// Window pixels, (0, 0) at the lower left.
    glm::vec2 position{0};
    /// The movement since this pointer's previous event, in window pixels.
    glm::vec2 delta{0};
    /// Where the pointer went down.
    glm::vec2 pressPosition{0};
};

/// Pointer down on the element, and up wherever the pointer is then lifted.
class PointerPressHandler {
public:
    virtual ~PointerPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    virtual void OnPointerUp(const PointerEvent&) {}
};

/// A press and a release over the same element, unless a drag elsewhere took the pointer.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// A pointer that went down on the element and moved past the drag threshold; the
/// element keeps the drag wherever the pointer goes until it is lifted.
class PointerDragHandler {
public:
    virtual ~PointerDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace zorbel
