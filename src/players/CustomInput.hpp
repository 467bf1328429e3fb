#pragma once
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

namespace zorbel {

/// The switch for the game's touch input. Only the operation the game
/// controller calls is declared so far; the switch comes with the touch input.
/// Instance() is none until one exists, and the controller skips the call then.
class CustomInput : public Behaviour {
public:
    /// The single instance, or none.
    static CustomInput* Instance() { return instance_.get(); }

    /// Stops touch input from reaching the game.
    virtual void DisableInput() = 0;

protected:
    inline static Ref<CustomInput> instance_;
};

}  // namespace zorbel
