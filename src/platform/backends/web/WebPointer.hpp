#pragma once
// The page's fingers and mouse as pointer events on the screen layer, the
// same path the window's take. The browser gives positions in CSS pixels
// from the canvas's top left; the screen layer is laid out in the drawing
// buffer's pixels from the lower left. One finger at a time plays: a second
// one down while the first is on the glass is ignored, so a palm or a thumb
// resting on the keyboard types nothing. Touches are kept from the page
// (no scrolling, no zoom, no mouse events made up after them), so a tap
// counts once. A page that loses focus mid-press lifts nothing: the press is
// cancelled.
#include <glm/vec2.hpp>

namespace zorbel {

class PointerInput;
class WebCanvas;

class WebPointer {
public:
    /// Listens on the canvas from now until destroyed; both must outlive it.
    WebPointer(PointerInput& pointer, const WebCanvas& canvas);
    ~WebPointer();
    WebPointer(const WebPointer&) = delete;
    WebPointer& operator=(const WebPointer&) = delete;

    /// The drawing-buffer pixel of a CSS position on the canvas.
    glm::vec2 ToPixels(glm::vec2 css) const;

    // What the browser's callbacks hand on; the positions are CSS pixels on the canvas.
    void FingerDown(long id, glm::vec2 css);
    void FingerMoved(long id, glm::vec2 css);
    void FingerUp(long id, glm::vec2 css);
    void MouseDown(glm::vec2 css);
    void MouseMoved(glm::vec2 css);
    void MouseUp(glm::vec2 css);
    /// Every pointer down is cancelled: the page lost focus, or the browser took the touch.
    void CancelAll();

private:
    PointerInput& pointer_;
    const WebCanvas& canvas_;
    bool fingerDown_ = false;
    long finger_ = 0;
    bool mouseDown_ = false;
};

}  // namespace zorbel
