#pragma once
// A control that the player taps; the layout wires what a tap does to
// onClick. A tap counts only while the button is interactable, enabled, on
// an active object and drawn at some size, as a hidden, greyed-out or
// shrunk-away button cannot be pressed.
#include "platform/core/Event.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/input/PointerHandlers.hpp"

namespace zorbel {

class Button : public Behaviour, public PointerClickHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    /// Whether a tap would count now: interactable, enabled, neither its object nor a parent
    /// inactive, and none of them scaled to zero width or height.
    /// Every way of pressing a button asks this one question.
    bool IsInteractable() const;

    /// A tap from input or a test: raises onClick when the button can be pressed; true if it was.
    bool Click();
    /// A tap from the pointer; a button that cannot be pressed still takes the tap, so
    /// nothing under it is pressed instead.
    void OnPointerClick(const PointerEvent&) override { Click(); }

    Event<> onClick;

private:
    bool interactable_ = true;
};

}  // namespace zorbel
