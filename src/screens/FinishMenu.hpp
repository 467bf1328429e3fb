#pragma once
// The finish panel's score count-up and next-level button: each time the panel
// is shown, the score holder grows in, the score counts up from 0, then the
// button grows in.
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/tween/Sequence.hpp"

namespace zorbel {

class Text;

class FinishMenu : public Behaviour {
public:
    Ref<Transform> scoreHolder;
    Ref<Text> scoreLabel;
    Ref<Transform> nextLevelButtonHolder;
    float animationStep = 0.3f;
    float animationDelay = 0.1f;

    /// For the next-level button: the level loader loads the next level.
    void GoToNextLevel();

protected:
    void OnEnable() override;

private:
    Sequence sequence_;
};

}  // namespace zorbel
