#include "screens/ScoreLabel.hpp"

#include "flow/ScoreManager.hpp"
#include "platform/scene/World.hpp"
#include "platform/tween/TweenManager.hpp"
#include "platform/ui/Text.hpp"

#include <string>

namespace zorbel {

void ScoreLabel::Start() {
    scoreManager_ = world().FindObjectOfType<ScoreManager>();
    ScoreManager* manager = scoreManager_.get();
    if (!manager) return;
    scoreUpdated_ = manager->OnScoreUpdate.Subscribe([this](float s, float d) { OnScoreUpdate(s, d); });
    // The label starts with its panel, after the level's reset has been announced: without this it
    // would stay blank until the first word scores.
    Display(manager->score);
}

void ScoreLabel::OnDestroy() { scoreUpdated_.Disconnect(); }

void ScoreLabel::Display(float value) {
    currentScore = value;
    if (scoreLabel) scoreLabel->SetText(std::to_string(ScoreManager::RoundHalfToEven(value)));
}

void ScoreLabel::OnScoreUpdate(float newScore, float delta) {
    if (delta > 1) {
        if (countUp_.IsPlaying()) countUp_.Kill();
        countUp_ = world()
                       .tweens()
                       .To(*this, [this] { return currentScore; }, [this](float v) { Display(v); }, newScore,
                           scoreAnimationDuration)
                       .SetEase(Ease::Linear)
                       .SetSnapping(true)
                       .OnComplete([this] { countUp_ = {}; });
        return;
    }
    // A count-up left running would go on writing its older target over this
    // score (a reset to 0 would count back up to the score just lost), so the
    // label lands on the latest score instead.
    countUp_.Kill();
    countUp_ = {};
    Display(newScore);
}

}  // namespace zorbel
