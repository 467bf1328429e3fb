#pragma once
// The root of a level scene: the level's player transform and the two points
// its cameras follow and look at. The level's controller sits on the same object.
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"

namespace zorbel {

class LevelContainer : public Behaviour {
public:
    Ref<Transform> player;
    Ref<Transform> cameraFollowTarget;
    Ref<Transform> cameraLookAtTarget;
};

}  // namespace zorbel
