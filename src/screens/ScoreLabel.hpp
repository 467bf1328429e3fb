#pragma once
#include "platform/core/Event.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/tween/Tween.hpp"

namespace zorbel {

class ScoreManager;
class Text;

/// The level score on the screen. A gain of more than one point counts up
/// to the new score; single points and resets show at once. It finds the
/// score manager when the scene starts it, shows the score as it stands then,
/// and stops listening when it goes.
class ScoreLabel : public Behaviour {
public:
    Ref<Text> scoreLabel;
    float scoreAnimationDuration = 0.25f;
    /// The value on display.
    float currentScore = 0;

    /// Counts up to `newScore` when `delta` is above 1; otherwise shows it at once.
    void OnScoreUpdate(float newScore, float delta);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Display(float value);

    Ref<ScoreManager> scoreManager_;
    Connection scoreUpdated_;
    Tween countUp_;
};

}  // namespace zorbel
