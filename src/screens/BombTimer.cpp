/*
 * Redraws the turn timer from the controller's current round on each update, keeping no timer
 * state of its own. Without a controller, a round or the WaitingForInput state, the display is
 * emptied and hidden instead.
 */
#include "screens/BombTimer.hpp"

#include "game/GameSettings.hpp"
#include "game/Zorbel.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"

#include <fmt/format.h>

namespace zorbel {

void BombTimer::Start() {
    if (auto* rect = GetComponent<RectTransform>()) width = rect->rect().width;
}

void BombTimer::Hide() {
    if (label && !label->text().empty()) label->SetText("");
    if (container && container->activeSelf()) container->SetActive(false);
}

void BombTimer::Update() {
    Zorbel* controller = zorbel.get();
    const ZorbelRound* round = controller ? controller->currentRound() : nullptr;
    // A missing controller also leaves round null, so the state is read only from a real
    // controller.
    if (!round || controller->currentState() != Zorbel::State::WaitingForInput) {
        Hide();
        return;
    }
    if (label) label->SetText(fmt::format("{}", round->globalT()));
    if (bombIcon && GameSettings::Values().maxTimerDuration > 0) {
        // Half the maximum duration lands at half the width: 10 of 20 on a width of 300 gives x =
        // 150.
        const float x = round->duration() / GameSettings::Values().maxTimerDuration * width;
        bombIcon->SetAnchoredPosition({x, bombIcon->anchoredPosition().y});
    }
    const float amount = useglobalFillAmount ? round->globalT() : round->roundT();
    if (fill) fill->SetFillAmount(amount);
    if (fillSlider) fillSlider->SetValueQuietly(amount);
    if (container && !container->activeSelf()) container->SetActive(true);
}

}  // namespace zorbel
