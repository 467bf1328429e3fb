#include "screens/PlayerCoinsLabel.hpp"

#include "game/PlayerDetails.hpp"
#include "game/Zorbel.hpp"
#include "platform/ui/Text.hpp"
#include "players/CoinChest.hpp"
#include "players/ZorbelPlayer.hpp"

#include <string>

namespace zorbel {

void PlayerCoinsLabel::LateUpdate() {
    int coins = 0;
    if (Zorbel* game = zorbel.get()) {
        ZorbelSeat* human = game->actualPlayer();
        ZorbelPlayer* seat = AsPlayer(human);
        // The chest's own count follows the coins as they land; a seat without a chest has only its score.
        if (seat && seat->coinToChestAnimator)
            coins = seat->coinToChestAnimator->coinCount;
        else if (human && human->myPlayerDetails)
            coins = human->myPlayerDetails->currentScore;
    }
    if (coins == shown_) return;
    shown_ = coins;
    if (label) label->SetText(std::to_string(coins));
}

}  // namespace zorbel
