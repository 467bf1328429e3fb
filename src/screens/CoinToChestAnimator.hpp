#pragma once
// A seat's coin chest. Its count is the player's score: set when the seat is
// set up, raised by one for every coin that lands after an accepted word, and
// moved coin by coin from the loser's chest to the winner's after a won
// match. Coins fly along a curved path into the chest's mouth, spinning, and
// the count changes as each one lands, never before.
#include "platform/core/Event.hpp"
#include "platform/routine/Routine.hpp"
#include "players/CoinChest.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/core/Ref.hpp"

#include <glm/glm.hpp>

#include <functional>
#include <vector>

namespace zorbel {

class ChestAnimations;
class Text;
class Transform;
class ZorbelPlayer;

class CoinToChestAnimator : public CoinChest {
public:
    using CoinUpdate = std::function<void(int count)>;

    glm::vec3 coinSpawnOffset{0, 0.5f, 0};
    float totalDuration = 1.5f;
    float coinAnimationDuration = 0.5f;
    Ref<ChestAnimations> chestAnimations;
    Ref<Transform> chestPosition;
    Prefab coinTemplate;
    Ref<Text> countLabel;
    /// Raised with the new count whenever it changes.
    Event<int> OnCoinUpdate;
    /// A coin has just landed in this chest.
    Event<> OnCoinLanded;
    /// This chest has begun to take the coins (as many as given, at least one) of another.
    Event<int> OnStealStarted;

    /// Asks the chest-label spawner, when there is one, for a label over this chest.
    void ShowCount() override;
    /// Sets the count at once and raises OnCoinUpdate.
    void SetCoinCount(int count) override;
    /// Flies `coins` coins into the chest; the count rises as each lands.
    void AddCoins(int coins) override;
    /// Moves every coin of `other`'s chest into this one, then calls `callback` if given.
    /// Start it on this chest (StartRoutine) and wait on the handle: it then ends with the
    /// chest, and coins in flight stop where they are, without a callback.
    Routine StealCoins_CR(Ref<ZorbelPlayer> other, std::function<void()> callback);

private:
    Routine AddCoins_CR(int coins);
    Routine AnimateCoins(int coins, glm::vec3 spawnPosition, std::vector<glm::vec3> catmullRomWaypoints,
                         std::function<void()> startCoinAnimationCallback);
    void LaunchCoin(const glm::vec3& spawnPosition, const std::vector<glm::vec3>& waypoints,
                    const std::function<void()>& onStart);
    void CoinLanded(Transform* coin);
    glm::vec3 GetCoinSpawnPosition() const;
    glm::vec3 ChestMouth() const;
};

}  // namespace zorbel
