#pragma once
#include "platform/routine/Routine.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/core/Ref.hpp"

namespace zorbel {

/// Reveals a reward in two beats: after `timer` seconds the number (which
/// then eases up to its target), after as long again the button that
/// collects it. The layout sets what the number counts to.
class ScoreFadeIn : public Behaviour {
public:
    float timer = 1.0f;
    /// The object carrying the ScoreLerp of the number.
    Ref<GameObject> text04;
    Ref<GameObject> collectButton;

    /// Makes the number count to `baseScore` × `multiplier`.
    void SetScore(int baseScore, int multiplier);

protected:
    void Start() override;

private:
    Routine FadeIn_CR();
};

}  // namespace zorbel
