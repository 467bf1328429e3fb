#pragma once
// A full-screen touch area that turns a horizontal drag into a value measured
// in half-widths of the area: dragging across half of it reads 1.
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/input/PointerHandlers.hpp"
#include "platform/ui/ScreenScaler.hpp"

namespace zorbel {

class RectTransform;

class InvisibleJoystick : public Behaviour, public PointerPressHandler, public PointerDragHandler {
public:
    Ref<ScreenScaler> canvasScaler;

    float NormalizedHorizontalInput() const { return normalizedHorizontalInput_; }
    float NormalizedHorizontalDeltaInput() const { return normalizedHorizontalDeltaInput_; }
    bool IsPressed() const { return isPressed_; }

    void OnPointerDown();
    void OnPointerUp();
    /// `deltaX`: the pointer's horizontal movement since the previous event, in screen pixels.
    void OnBeginDrag(float deltaX);
    void OnDrag(float deltaX);
    void OnEndDrag();

    /// The pointer's events, with the horizontal movement in window pixels.
    void OnPointerDown(const PointerEvent&) override { OnPointerDown(); }
    void OnPointerUp(const PointerEvent&) override { OnPointerUp(); }
    void OnBeginDrag(const PointerEvent& event) override { OnBeginDrag(event.delta.x); }
    void OnDrag(const PointerEvent& event) override { OnDrag(event.delta.x); }
    void OnEndDrag(const PointerEvent&) override { OnEndDrag(); }

protected:
    void Awake() override;

private:
    void Reset();
    void Step(float deltaX);

    Ref<RectTransform> myRT;
    float screenWidth = 0;
    float halfScreenWidth = 0;
    float normalizedHorizontalInput_ = 0;
    float normalizedHorizontalDeltaInput_ = 0;
    bool isPressed_ = false;
};

}  // namespace zorbel
