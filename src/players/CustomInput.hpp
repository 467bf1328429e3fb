#pragma once
// The general input front: the two movement axes sampled every frame, an
// optional full-screen drag area, and the on/off switch that the level wiring
// and the controller flip. Typing does not come through here.
#include "platform/core/Event.hpp"
#include "platform/scene/Service.hpp"
#include "platform/core/Ref.hpp"

#include <glm/vec2.hpp>

#include <map>
#include <string>

namespace zorbel {

class InvisibleJoystick;

/// The on-screen joystick control a layout may place; none in the game's own scenes.
class Joystick {
public:
    virtual ~Joystick() = default;
    virtual glm::vec2 Direction() const = 0;
    /// The raw input of the axis, after the control's own snapping when it snaps that axis.
    virtual float Vertical() const = 0;
    virtual float Horizontal() const = 0;
};

class CustomInput : public Service<CustomInput> {
public:
    static constexpr const char* verticalAxisName = "Vertical";
    static constexpr const char* horizontalAxisName = "Horizontal";
    using Swipe = Event<glm::vec2>;

    // Without an instance in the current world the static operations read 0 or do nothing.
    /// The axis sampled this frame; 0 and an error line for a name that is not an axis.
    static float GetAxis(const std::string& axisName);
    static glm::vec2 GetJoystickDirection();
    static float GetJoystickVertical();
    static float GetJoystickHorizontal();
    static float GetInvisibleJoystickHorizontal();
    static float GetInvisibleJoystickHorizontalDelta();
    static void EnableInput();
    static void DisableInput();
    static bool CanReceiveInput();
    /// Nothing in the game raises it; it is there for subscribers, one per world.
    Swipe OnSwipe;

    Joystick* uiJoystick = nullptr;
    Ref<InvisibleJoystick> uiInvisibleJoystick;
    bool isFirstInput() const { return isFirstInput_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnGameFinished() { isFirstInput_ = true; }

    std::map<std::string, float> axisInput;
    bool receiveInput_ = true;
    bool isFirstInput_ = true;
};

}  // namespace zorbel
