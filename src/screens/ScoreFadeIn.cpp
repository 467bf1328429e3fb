#include "screens/ScoreFadeIn.hpp"

#include "screens/ScoreLerp.hpp"

namespace zorbel {

void ScoreFadeIn::Start() { StartRoutine(FadeIn_CR()); }

Routine ScoreFadeIn::FadeIn_CR() {
    co_await Wait::Seconds(timer);
    if (text04) text04->SetActive(true);
    co_await Wait::Seconds(timer);
    if (collectButton) collectButton->SetActive(true);
}

void ScoreFadeIn::SetScore(int baseScore, int multiplier) {
    ScoreLerp* lerp = text04 ? text04->GetComponent<ScoreLerp>() : nullptr;
    if (!lerp) return;
    // Widened first: a large reward times its multiplier must not wrap round to a negative score.
    lerp->scoreTarget = static_cast<float>(static_cast<long long>(baseScore) * multiplier);
}

}  // namespace zorbel
