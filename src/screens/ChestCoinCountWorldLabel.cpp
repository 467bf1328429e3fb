/*
 * Shows a chest's count as text, first from the player's stored score and then from the chest's
 * update event, or switches its object off on waking when the video controller is enabled.
 */
#include "screens/ChestCoinCountWorldLabel.hpp"

#include "game/PlayerDetails.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Text.hpp"
#include "players/CPIVideoController.hpp"
#include "players/ZorbelPlayer.hpp"
#include "screens/CoinToChestAnimator.hpp"

#include <string>

namespace zorbel {

void ChestCoinCountWorldLabel::Awake() {
    if (CPIVideoController::isEnabled()) gameObject().SetActive(false);
}

void ChestCoinCountWorldLabel::Start() {
    // The subscription brings nothing until the count next changes, so the present score is
    // written first.
    if (countLabel && player && player->myPlayerDetails)
        countLabel->SetText(std::to_string(player->myPlayerDetails->currentScore));
    if (coinToChest) AddListerners(*coinToChest);
}

void ChestCoinCountWorldLabel::AddListerners(CoinToChestAnimator& chest) {
    listener_.Disconnect();
    listener_ = chest.OnCoinUpdate.Subscribe([this](int count) {
        if (countLabel) countLabel->SetText(std::to_string(count));
    });
}

}  // namespace zorbel
