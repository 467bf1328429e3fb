/*
 * Copies the two axes into a map once a frame and answers the static queries through the
 * registered instance. Joystick queries skip the map and ask the attached control at the moment of
 * the call. The receive switch is only a flag: Update goes on sampling while it is off, so a
 * caller that must respect it has to ask CanReceiveInput.
 */
#include "players/CustomInput.hpp"

#include "flow/GameStates.hpp"
#include "players/InvisibleJoystick.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"

namespace zorbel {

void CustomInput::Awake() {
    RegisterService();
    // Both names are entered now, so that GetAxis called before the first Update finds them and
    // reads 0 without an error line.
    axisInput = {{verticalAxisName, 0.0f}, {horizontalAxisName, 0.0f}};
}

void CustomInput::Start() {
    if (auto* states = world().FindObjectOfType<GameStates>())
        states->OnGameFinish.Subscribe(token(), [this] { OnGameFinished(); });
}

void CustomInput::Update() {
    axisInput[verticalAxisName] = world().input().GetAxis(verticalAxisName);
    axisInput[horizontalAxisName] = world().input().GetAxis(horizontalAxisName);
}

float CustomInput::GetAxis(const std::string& axisName) {
    if (CustomInput* in = Instance())
        if (auto it = in->axisInput.find(axisName); it != in->axisInput.end()) return it->second;
    // A missing instance ends here as well as an unknown name.
    Log::Error("Missing {0} axis!", axisName);
    return 0.0f;
}

glm::vec2 CustomInput::GetJoystickDirection() {
    CustomInput* in = Instance();
    return in && in->uiJoystick ? in->uiJoystick->Direction() : glm::vec2(0);
}

float CustomInput::GetJoystickVertical() {
    CustomInput* in = Instance();
    return in && in->uiJoystick ? in->uiJoystick->Vertical() : 0.0f;
}

float CustomInput::GetJoystickHorizontal() {
    CustomInput* in = Instance();
    return in && in->uiJoystick ? in->uiJoystick->Horizontal() : 0.0f;
}

float CustomInput::GetInvisibleJoystickHorizontal() {
    CustomInput* in = Instance();
    return in && in->uiInvisibleJoystick ? in->uiInvisibleJoystick->NormalizedHorizontalInput() : 0.0f;
}

float CustomInput::GetInvisibleJoystickHorizontalDelta() {
    CustomInput* in = Instance();
    return in && in->uiInvisibleJoystick ? in->uiInvisibleJoystick->NormalizedHorizontalDeltaInput() : 0.0f;
}

void CustomInput::EnableInput() {
    if (CustomInput* in = Instance()) in->receiveInput_ = true;
}

void CustomInput::DisableInput() {
    if (CustomInput* in = Instance()) in->receiveInput_ = false;
}

// False without an instance, although the flag itself starts true.
bool CustomInput::CanReceiveInput() { return Instance() && Instance()->receiveInput_; }

}  // namespace zorbel
