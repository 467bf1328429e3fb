#pragma once
// The development build's level menu: one button per level scene, each of
// which loads that scene directly.
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/core/Ref.hpp"

namespace zorbel {

class LevelLoaderDebugMenu : public Behaviour {
public:
    Prefab buttonTemplate;
    Ref<Transform> container;
    bool forceDisable = true;

protected:
    void Start() override;
};

}  // namespace zorbel
