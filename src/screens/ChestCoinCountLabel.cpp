/*
 * Writes a chest's reported count into a text, dropping any earlier subscription first so that a
 * former chest stops writing here.
 */
#include "screens/ChestCoinCountLabel.hpp"

#include "platform/ui/Text.hpp"
#include "screens/CoinToChestAnimator.hpp"

#include <string>

namespace zorbel {

void ChestCoinCountLabel::AddListerners(CoinToChestAnimator& coinToChest) {
    listener_.Disconnect();
    listener_ = coinToChest.OnCoinUpdate.Subscribe([this](int count) {
        if (countLabel) countLabel->SetText(std::to_string(count));
    });
}

}  // namespace zorbel
