#pragma once
// A chest's count in the 3D scene, at its seat. It starts from the player's
// score and then follows the chest. A recording of the demo keeps the table
// clear of it: it hides itself there.
#include "platform/core/Event.hpp"
#include "platform/core/Ref.hpp"
#include "platform/scene/Behaviour.hpp"

namespace zorbel {

class CoinToChestAnimator;
class Text;
class ZorbelPlayer;

class ChestCoinCountWorldLabel : public Behaviour {
public:
    Ref<ZorbelPlayer> player;
    Ref<CoinToChestAnimator> coinToChest;
    Ref<Text> countLabel;

    /// Follows `coinToChest`'s count from its next change on; a later call follows another chest instead.
    void AddListerners(CoinToChestAnimator& coinToChest);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { listener_.Disconnect(); }

private:
    Connection listener_;
};

}  // namespace zorbel
