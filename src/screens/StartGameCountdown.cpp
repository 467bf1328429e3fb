/*
 * Plays 3, 2 and 1 as one tween sequence that scales a container up from zero and back for each
 * number. AddListeners has to come first: it stores the controller and subscribes to the event
 * that starts the sequence. Callbacks inside the sequence keep the label, shownNumber_ and OnCount
 * in step.
 */
#include "screens/StartGameCountdown.hpp"

#include "game/GameSettings.hpp"
#include "game/Zorbel.hpp"
#include "platform/scene/World.hpp"
#include "platform/scene/TransformTweens.hpp"
#include "platform/tween/TweenManager.hpp"
#include "platform/ui/Text.hpp"

namespace zorbel {
namespace {
// Indexed by the count itself; the loop runs from 3 down to 1, so slot 0 is only a filler.
constexpr const char* kNumbers[] = {"", "1", "2", "3"};
}  // namespace

void StartGameCountdown::Awake() {
    if (scaleContainer) scaleContainer->SetLocalScale({0, 0, 0});
    ShowNumber("3");
}

void StartGameCountdown::OnDestroy() { beforeRoundStarted_.Disconnect(); }

void StartGameCountdown::AddListeners(Zorbel& controller) {
    zorbel = controller;
    beforeRoundStarted_ = controller.OnBeforeRoundStarted.Subscribe([this] { OnBeforeRoundStarted(); });
}

void StartGameCountdown::ShowNumber(const char* number) {
    if (label) label->SetText(number);
}

void StartGameCountdown::OnBeforeRoundStarted() {
    Zorbel* controller = zorbel.get();
    if (!controller || !controller->currentTournament() || !controller->currentRound() ||
        controller->currentRound()->number() != 1)
        return;
    // A countdown still running would go on changing the scale and the number under the new one.
    countdown_.Kill();
    SetShownNumber(0);
    ShowNumber("3");
    Transform* scale = scaleContainer.get();
    if (!scale) return;
    scale->SetLocalScale({0, 0, 0});
    // Each number gets a third of the pause, split 0.15 + 0.75 + 0.1 = 1. A pause of 3 s gives
    // 0.15 s growing, 0.75 s held and 0.1 s shrinking.
    const double d = GameSettings::Values().roundStartDuration / 3.0;
    Sequence s = world().tweens().NewSequence(*this);
    for (int count = 3; count >= 1; --count) {
        s.AppendCallback([this, count] {
            ShowNumber(kNumbers[count]);
            SetShownNumber(count);
            OnCount.Raise(count);
        });
        s.Append(TransformTweens::Scale(*scale, 1.0f, 0.15 * d));
        s.AppendInterval(0.75 * d);
        s.Append(TransformTweens::Scale(*scale, 0.0f, 0.1 * d));
    }
    s.AppendCallback([this] {
        SetShownNumber(0);
        OnCount.Raise(0);
    });
    countdown_ = s;
}

}  // namespace zorbel
