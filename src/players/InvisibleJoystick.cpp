/*
 * Adds up drag steps, each a fraction of half the area's width. The total and the latest step are
 * cleared together on press, drag start, drag end and release.
 */
#include "players/InvisibleJoystick.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/ui/RectTransform.hpp"

namespace zorbel {

void InvisibleJoystick::Awake() {
    myRT = GetComponent<RectTransform>();
    // The width is read once here; a later resize does not change the measure.
    screenWidth = myRT ? myRT->size().x : 0.0f;
    halfScreenWidth = screenWidth * 0.5f;
}

void InvisibleJoystick::Reset() {
    normalizedHorizontalInput_ = 0;
    normalizedHorizontalDeltaInput_ = 0;
}

void InvisibleJoystick::Step(float deltaX) {
    // An area of no width would divide by zero; it then reads no drag at all.
    if (halfScreenWidth <= 0) return;
    const float scale = canvasScaler ? canvasScaler->scaleFactor() : 1.0f;
    // With a half width of 400 and scale 1, two steps of 100 pixels make the total 0.5 and the
    // delta 0.25.
    const float d = scale * deltaX / halfScreenWidth;
    normalizedHorizontalInput_ += d;
    normalizedHorizontalDeltaInput_ = d;
}

void InvisibleJoystick::OnPointerDown() {
    Reset();
    isPressed_ = true;
}

void InvisibleJoystick::OnPointerUp() {
    isPressed_ = false;
    Reset();
}

void InvisibleJoystick::OnBeginDrag(float deltaX) {
    Reset();
    Step(deltaX);
}

void InvisibleJoystick::OnDrag(float deltaX) { Step(deltaX); }

void InvisibleJoystick::OnEndDrag() { Reset(); }

}  // namespace zorbel
