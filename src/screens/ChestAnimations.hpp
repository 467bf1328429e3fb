#pragma once
// The chest's own motion: it opens while coins fly in, closes after, and
// bumps and grows a little with every coin it receives. A coin's growth shows
// only from the next bump on, because each bump settles at the resting scale
// it started from.
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/tween/Sequence.hpp"

#include <glm/glm.hpp>

#include <string>

namespace zorbel {

class Animator;
class Transform;

class ChestAnimations : public Behaviour {
public:
    float scaleTo = 1.2f;
    float scaleToDuration = 0.1f;
    glm::vec3 baseScale{1.0f};
    glm::vec3 baseScaleIncrement{0.01f};
    Ref<Animator> chestAnimator;
    Ref<Transform> scaleContainer;
    bool isOpen = false;

    /// Opens a closed chest ("Open"); an open one is left alone.
    void Open();
    /// Closes an open chest ("Close"); a closed one is left alone.
    void Close();
    /// Grows the resting scale by one coin's increment.
    void AddCoin();
    /// Restarts the bump: up to baseScale × scaleTo and back, scaleToDuration each way.
    void PunchScale();

    /// The trigger set last; empty before the first.
    const std::string& lastTrigger() const { return lastTrigger_; }
    /// Number of triggers set so far.
    int triggerCount() const { return triggerCount_; }

private:
    void SetTrigger(const char* trigger);

    Sequence bump;
    std::string lastTrigger_;
    int triggerCount_ = 0;
};

}  // namespace zorbel
