#pragma once
// The outcome of a table game, on the finish panel: a won or a lost headline
// over the finish menu's score, popping in as the panel comes up. A tournament
// tells its own outcome on its end screen, so there both stay hidden.
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/core/Ref.hpp"

namespace zorbel {

class LevelOutcome : public Behaviour {
public:
    static constexpr double popIn = 0.3;

    Ref<GameObject> wonContainer;
    Ref<GameObject> lostContainer;

protected:
    void OnEnable() override;
};

}  // namespace zorbel
