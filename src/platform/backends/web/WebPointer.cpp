/*
 * Turns browser touch, mouse and blur events into presses, moves, releases and cancels on
 * PointerInput. The callbacks get the WebPointer back through their user data, filter the event
 * and call its methods, which convert the position with ToPixels. Flags for the finger and the
 * mouse button remember what is down, so a move or release is passed on only after its press.
 */
#include "platform/backends/web/WebPointer.hpp"

#include "platform/backends/web/WebCanvas.hpp"
#include "platform/pointer/PointerInput.hpp"

#include <emscripten/html5.h>

#include <glm/common.hpp>

namespace zorbel {
namespace {

// The screen layer's id for the one finger that plays.
constexpr int kFinger = 0;

glm::vec2 At(long x, long y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// The event's list also holds fingers that did not change, and these are skipped. Returning true
// stops the browser's default handling of the touch.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* data) {
    auto& pointer = *static_cast<WebPointer*>(data);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& t = event->touches[i];
        if (!t.isChanged) continue;
        const glm::vec2 css = At(t.targetX, t.targetY);
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART: pointer.FingerDown(t.identifier, css); break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE: pointer.FingerMoved(t.identifier, css); break;
            case EMSCRIPTEN_EVENT_TOUCHEND: pointer.FingerUp(t.identifier, css); break;
            default: pointer.CancelAll(); break;
        }
    }
    return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* data) {
    auto& pointer = *static_cast<WebPointer*>(data);
    const glm::vec2 css = At(event->targetX, event->targetY);
    // Moves are handled before the button test, since `button` only has meaning for a press or a
    // release.
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        pointer.MouseMoved(css);
        return EM_FALSE;
    }
    if (event->button != 0) return EM_FALSE;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN)
        pointer.MouseDown(css);
    else
        pointer.MouseUp(css);
    return EM_TRUE;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* data) {
    static_cast<WebPointer*>(data)->CancelAll();
    return EM_FALSE;
}

// The same events are listened to and let go of: `self` null lets go.
void Listen(const char* target, WebPointer* self) {
    // Registering a null callback removes the listener, so one list serves both the constructor
    // and the destructor and the two cannot drift apart.
    const bool on = self != nullptr;
    emscripten_set_touchstart_callback(target, self, EM_FALSE, on ? OnTouch : nullptr);
    emscripten_set_touchmove_callback(target, self, EM_FALSE, on ? OnTouch : nullptr);
    emscripten_set_touchend_callback(target, self, EM_FALSE, on ? OnTouch : nullptr);
    emscripten_set_touchcancel_callback(target, self, EM_FALSE, on ? OnTouch : nullptr);
    emscripten_set_mousedown_callback(target, self, EM_FALSE, on ? OnMouse : nullptr);
    emscripten_set_mousemove_callback(target, self, EM_FALSE, on ? OnMouse : nullptr);
    emscripten_set_mouseup_callback(target, self, EM_FALSE, on ? OnMouse : nullptr);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_FALSE, on ? OnBlur : nullptr);
}

}  // namespace

WebPointer::WebPointer(PointerInput& pointer, const WebCanvas& canvas) : pointer_(pointer), canvas_(canvas) {
    Listen(canvas_.selector().c_str(), this);
}

// Reads the selector from the canvas once more, which is why the canvas must still exist here.
WebPointer::~WebPointer() { Listen(canvas_.selector().c_str(), nullptr); }

// Scales each axis by buffer size over CSS size, then flips y. With a 400 by 800 box and an 800 by
// 1600 buffer, CSS (100, 200) becomes (200, 1600 - 400) = (200, 1200). Sizes below 1 count as 1,
// so an empty box does not divide by zero.
glm::vec2 WebPointer::ToPixels(glm::vec2 css) const {
    const glm::vec2 pixels(glm::max(canvas_.drawableSize(), glm::ivec2(1)));
    const glm::vec2 ratio = pixels / glm::max(canvas_.cssSize(), glm::vec2(1));
    return {css.x * ratio.x, pixels.y - css.y * ratio.y};
}

// The browser's identifier is kept to tell this finger's later events from others. If finger 5 is
// down and 7 lands, 7 stays ignored even after 5 lifts, until it touches down anew.
void WebPointer::FingerDown(long id, glm::vec2 css) {
    if (fingerDown_) return;
    fingerDown_ = true;
    finger_ = id;
    pointer_.Press(kFinger, ToPixels(css));
}

void WebPointer::FingerMoved(long id, glm::vec2 css) {
    if (fingerDown_ && id == finger_) pointer_.Move(kFinger, ToPixels(css));
}

void WebPointer::FingerUp(long id, glm::vec2 css) {
    if (!fingerDown_ || id != finger_) return;
    fingerDown_ = false;
    pointer_.Release(kFinger, ToPixels(css));
}

void WebPointer::MouseDown(glm::vec2 css) {
    mouseDown_ = true;
    pointer_.Press(PointerInput::mouse, ToPixels(css));
}

void WebPointer::MouseMoved(glm::vec2 css) {
    // Hovering without a button down sends nothing.
    if (mouseDown_) pointer_.Move(PointerInput::mouse, ToPixels(css));
}

void WebPointer::MouseUp(glm::vec2 css) {
    // The press may have been cancelled already, by a blur for instance; its late release must not
    // reach the screen layer.
    if (!mouseDown_) return;
    mouseDown_ = false;
    pointer_.Release(PointerInput::mouse, ToPixels(css));
}

// Clearing the flags makes a second call do nothing, as when several touches are cancelled in one
// event.
void WebPointer::CancelAll() {
    if (fingerDown_) pointer_.Cancel(kFinger);
    if (mouseDown_) pointer_.Cancel(PointerInput::mouse);
    fingerDown_ = mouseDown_ = false;
}

}  // namespace zorbel
