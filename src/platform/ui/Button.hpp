#pragma once
// A control that the player taps; the layout wires what a tap does to
// onClick. A tap counts only while the button is interactable, enabled and
// on an active object, as a hidden or greyed-out button cannot be pressed.
#include "platform/event/Event.hpp"
#include "platform/scene/Behaviour.hpp"

namespace zorbel {

class Button : public Behaviour {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    /// Whether a tap would count now: interactable, enabled, and neither its object nor a parent inactive.
    /// Every way of pressing a button asks this one question.
    bool IsInteractable() const;

    /// A tap from input or a test: raises onClick when the button can be pressed; true if it was.
    bool Click();

    Event<> onClick;

private:
    bool interactable_ = true;
};

}  // namespace zorbel
