/*
 * Plays the panel's entrance as one tween sequence, rebuilt on each enable from a zero state with
 * the score read from ScoreManager at that moment. The handle stays in sequence_, so that the next
 * enable can kill a run still going before it starts its own.
 */
#include "screens/FinishMenu.hpp"

#include "flow/LevelLoader.hpp"
#include "flow/ScoreManager.hpp"
#include "platform/scene/World.hpp"
#include "platform/scene/TransformTweens.hpp"
#include "platform/ui/Text.hpp"

#include <string>

namespace zorbel {

void FinishMenu::OnEnable() {
    if (scoreHolder) scoreHolder->SetLocalScale(glm::vec3(0));
    if (nextLevelButtonHolder) nextLevelButtonHolder->SetLocalScale(glm::vec3(0));
    if (scoreLabel) scoreLabel->SetText("0");
    if (sequence_.IsActive()) sequence_.Kill();

    Sequence s = world().tweens().NewSequence(*this);
    if (scoreHolder) s.Append(TransformTweens::Scale(*scoreHolder, glm::vec3(1), animationStep));
    else s.AppendInterval(animationStep);
    s.AppendInterval(animationDelay);
    const int target = ScoreManager::GetScoreAsInt();
    Ref<Text> label = scoreLabel;
    // The tween's getter and setter share this count, which must outlive OnEnable; the getter
    // reads back what the setter last wrote.
    auto counted = std::make_shared<int>(0);
    s.Append(world().tweens().To<FinishMenu, int>(
        *this, [counted] { return *counted; },
        [counted, label](int v) {
            *counted = v;
            if (label) label->SetText(std::to_string(v));
        },
        target, animationStep));
    s.AppendInterval(animationDelay);
    if (nextLevelButtonHolder) s.Append(TransformTweens::Scale(*nextLevelButtonHolder, glm::vec3(1), animationStep));
    sequence_ = s;
}

void FinishMenu::GoToNextLevel() { LevelLoader::LoadNextLevel(); }

}  // namespace zorbel
