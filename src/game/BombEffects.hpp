#pragma once
// The bomb's own show, as the controller asks for it: a pop when it is handed
// out, an explosion where it goes off. It sits on the bomb object, where the
// controller finds it; the screens draw it.
#include "platform/scene/Behaviour.hpp"

namespace zorbel {

class BombEffects : public Behaviour {
public:
    /// The bomb appears in the first holder's hands.
    virtual void Appear() = 0;
    /// The bomb goes off where it is.
    virtual void Explode() = 0;
};

}  // namespace zorbel
