/*
 * Plays the balance's entrance each time the panel is enabled. OnEnable hides the parts and starts
 * one routine, which sets the number to its value before the level, grows the holder in, and then
 * raises the target for the ScoreLerp to follow.
 */
#include "screens/FinishBalance.hpp"

#include "flow/CurrencyStorage.hpp"
#include "flow/LevelLoader.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/TransformTweens.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/Text.hpp"
#include "screens/ScoreLerp.hpp"

#include <algorithm>
#include <string>

namespace zorbel {

void FinishBalance::OnEnable() {
    if (holder) holder->SetLocalScale(glm::vec3(0));
    if (gainLabel) gainLabel->gameObject().SetActive(false);
    // A panel shown again drops the earlier run, which could otherwise bring up the gain too
    // early.
    StopAllRoutines();
    StartRoutine(Show_CR());
}

Routine FinishBalance::Show_CR() {
    // The level is banked as the panel comes up, in the same frame and after it: read it a frame on.
    co_await Wait::NextFrame();
    const LevelLoader* loader = LevelLoader::Instance();
    const int gained = loader ? loader->coinsBanked() : 0;
    const int now = CurrencyStorage::GetCurrentAmount();
    if (ScoreLerp* lerp = balance.get()) {
        // The stored amount already includes the gain, so it is taken off: 120 stored with 20
        // gained starts at 100. An equal target keeps the number still until the coins go in.
        lerp->score = static_cast<float>(now - gained);
        lerp->scoreTarget = lerp->score;
    }
    co_await Wait::Seconds(appearDelay);
    if (holder) TransformTweens::Scale(*holder, glm::vec3(1), appearDuration);
    // Both delays count from the panel's showing, so only the difference is left: 0.75 - 0.4 =
    // 0.35 s by default, or no wait if countDelay is the shorter.
    co_await Wait::Seconds(std::max(0.0f, countDelay - appearDelay));
    if (gained <= 0) co_return;
    if (gainLabel) {
        gainLabel->SetText(std::string("+").append(std::to_string(gained)));
        gainLabel->gameObject().SetActive(true);
    }
    if (ScoreLerp* lerp = balance.get()) lerp->scoreTarget = static_cast<float>(now);
}

}  // namespace zorbel
