#pragma once
// A chest's count on the screen layer, kept over its chest by the spawner.
// It only writes what the chest reports; where it stands is the spawner's.
#include "platform/core/Event.hpp"
#include "platform/core/Ref.hpp"
#include "platform/scene/Behaviour.hpp"

namespace zorbel {

class CoinToChestAnimator;
class Text;

class ChestCoinCountLabel : public Behaviour {
public:
    Ref<Text> countLabel;

    /// Follows `coinToChest`'s count from its next change on; a later call follows another chest instead.
    void AddListerners(CoinToChestAnimator& coinToChest);

protected:
    void OnDestroy() override { listener_.Disconnect(); }

private:
    Connection listener_;
};

}  // namespace zorbel
