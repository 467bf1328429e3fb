#pragma once
// The coin chest beside a seat, as the seat sees it: a count it sets when the
// game starts and coins it adds for each accepted word. The chest that draws
// the coins flying in lives with the screens.
#include "platform/scene/Behaviour.hpp"

namespace zorbel {

class CoinChest : public Behaviour {
public:
    /// The coins in the chest now.
    int coinCount = 0;

    /// Called by the seat when its player is set up, just before the count is set: the
    /// screens put a label on the chest then, so that the label reads the first count too.
    virtual void ShowCount() {}
    /// Sets the count at once.
    virtual void SetCoinCount(int count) = 0;
    /// Brings `coins` more coins into the chest.
    virtual void AddCoins(int coins) = 0;
};

}  // namespace zorbel
