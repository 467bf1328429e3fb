/*
 * Flies coins into a chest and keeps its count. AddCoins and StealCoins_CR choose the start and
 * the curve, then both hand over to AnimateCoins, which launches coins at intervals and waits out
 * the last flight. The count rises in CoinLanded, called when a coin's tween completes, and
 * listeners learn of it through OnCoinUpdate. The lids open before the flights and close after
 * them.
 */
#include "screens/CoinToChestAnimator.hpp"

#include "flow/SettingsManager.hpp"

#include "game/Zorbel.hpp"
#include "platform/core/Log.hpp"
#include "platform/random/Random.hpp"
#include "platform/scene/World.hpp"
#include "platform/scene/TransformTweens.hpp"
#include "platform/ui/Text.hpp"
#include "players/ZorbelPlayer.hpp"
#include "screens/ChestAnimations.hpp"
#include "screens/ChestCoinCountSpawner.hpp"

namespace zorbel {

void CoinToChestAnimator::ShowCount() {
    if (ChestCoinCountSpawner* spawner = ChestCoinCountSpawner::Instance()) spawner->SpawnChestUI(*this);
}

void CoinToChestAnimator::SetCoinCount(int count) {
    coinCount = count;
    if (countLabel) countLabel->SetText(std::to_string(coinCount));
    OnCoinUpdate.Raise(coinCount);
}

void CoinToChestAnimator::AddCoins(int coins) { StartRoutine(AddCoins_CR(coins)); }

glm::vec3 CoinToChestAnimator::ChestMouth() const {
    return chestPosition ? chestPosition->position() : transform().position();
}

glm::vec3 CoinToChestAnimator::GetCoinSpawnPosition() const {
    // Coins rise from the word in the speech bubble, projected through the screen layer's camera.
    // That bubble and camera come with the screens; until they exist the coins start at the table.
    const ZorbelPlayer* seat = gameObject().GetComponentInParent<ZorbelPlayer>();
    const Zorbel* game = seat ? seat->zorbel.get() : nullptr;
    if (game && game->playeContainer) return game->playeContainer->position();
    return transform().position();
}

Routine CoinToChestAnimator::AddCoins_CR(int coins) {
    if (chestAnimations) chestAnimations->Open();
    const glm::vec3 spawn = GetCoinSpawnPosition();
    const glm::vec3 mouth = ChestMouth();
    // The horizontal direction to the chest, at unit length; the length test avoids normalizing a
    // zero vector when the mouth is straight above or below. From (0, 0, 0) to a mouth at (3, 2,
    // 4) it is (0.6, 0, 0.8), so the first waypoint is (0.6, 1, 0.8).
    glm::vec3 d = mouth - spawn;
    d.y = 0;
    d = glm::length(d) <= 1e-5f ? glm::vec3(0) : glm::normalize(d);
    std::vector<glm::vec3> waypoints{spawn + d + glm::vec3(0, 1, 0), mouth};
    co_await AnimateCoins(coins, spawn, std::move(waypoints), nullptr);
    if (chestAnimations) chestAnimations->Close();
}

Routine CoinToChestAnimator::StealCoins_CR(Ref<ZorbelPlayer> other, std::function<void()> callback) {
    Ref<CoinToChestAnimator> loser =
        other ? dynamic_cast<CoinToChestAnimator*>(other->coinToChestAnimator.get()) : nullptr;
    // Read once, before any coin leaves, because the loser's count falls during the flights. No
    // player, or a chest of another type, gives 0 and skips the flights.
    const int n = loser ? loser->coinCount : 0;
    Log::Info("Steal {0} coins!", n);
    if (n > 0) {
        const glm::vec3 from = loser->ChestMouth();
        const glm::vec3 to = ChestMouth();
        // The midpoint raised by 3 makes the arc: from (0, 1, 0) to (4, 1, 0) it is (2, 4, 0).
        const glm::vec3 mid = (from + to) * 0.5f + glm::vec3(0, 3, 0);
        Ref<ChestAnimations> loserChest = loser->chestAnimations;
        if (loserChest) loserChest->Open();
        if (chestAnimations) chestAnimations->Open();
        OnStealStarted.Raise(n);
        // Built as named locals: g++ 12 destroys a lambda temporary handed to a
        // nested routine inside the co_await twice.
        std::vector<glm::vec3> waypoints{mid, to};
        // Runs as each coin's tween starts, while the winner's count rises on landing, so a coin
        // in the air is in neither count. The loser may go away between coins, hence the test each
        // time.
        std::function<void()> coinLeaves = [loser] {
            if (!loser) return;
            loser->coinCount -= 1;
            loser->OnCoinUpdate.Raise(loser->coinCount);
        };
        Routine flights = AnimateCoins(n, from, std::move(waypoints), std::move(coinLeaves));
        co_await std::move(flights);
        if (loserChest) loserChest->Close();
        if (chestAnimations) chestAnimations->Close();
    }
    // Reached with nothing to steal as well, so the callback still comes, after this pause.
    co_await Wait::Seconds(0.5);
    if (callback) callback();
}

// The waypoints and the callback are taken by value because this coroutine is suspended between
// launches, when references to a caller's temporaries could dangle.
Routine CoinToChestAnimator::AnimateCoins(int coins, glm::vec3 spawnPosition, std::vector<glm::vec3> catmullRomWaypoints,
                                          std::function<void()> startCoinAnimationCallback) {
    if (coins <= 0) co_return;
    // Spreads the launches so that the last flight fits in the total. With the defaults, 4 coins
    // leave 0.25 s apart, at 0, 0.25, 0.5 and 0.75 s.
    const float coinDelay = (totalDuration - coinAnimationDuration) / static_cast<float>(coins);
    while (coins > 0) {
        LaunchCoin(spawnPosition, catmullRomWaypoints, startCoinAnimationCallback);
        co_await Wait::Seconds(coinDelay);
        --coins;
    }
    // The loop has already waited one delay after the last launch, so only the rest of that flight
    // remains: for 4 coins, 0.5 - 0.25 = 0.25 s, ending at 1.25 s as the last coin lands.
    co_await Wait::Seconds(coinAnimationDuration - coinDelay);
}

// A coin is a child of the chest and its tweens belong to the coin, so a chest
// that goes stops every coin it has in the air.
void CoinToChestAnimator::LaunchCoin(const glm::vec3& spawnPosition, const std::vector<glm::vec3>& waypoints,
                                     const std::function<void()>& onStart) {
    // Without a template a bare object carries the tweens, so the count still rises.
    GameObject& made = coinTemplate.valid() ? coinTemplate.Instantiate(world(), &transform())
                                            : world().CreateObject("Coin", &transform());
    Transform& coin = made.transform();
    // With reduced motion a coin does not fly: it shows at the chest's mouth and shrinks into it.
    if (SettingsManager::Get(world().store(), SettingsManager::Access::ReducedMotion)) {
        coin.SetPosition(ChestMouth());
        Tween sink = TransformTweens::Scale(coin, glm::vec3(0), coinAnimationDuration);
        // Landing goes through the same method after the same duration as a flight, so the counts
        // and the waits in AnimateCoins hold here too.
        sink.SetEase(Ease::InCubic).OnComplete([this, landed = Ref<Transform>(coin)] { CoinLanded(landed.get()); });
        if (onStart) sink.OnStart(onStart);
        return;
    }
    coin.SetPosition(spawnPosition);
    coin.LookAt(ChestMouth());
    // A random starting roll keeps the coins from spinning in step. The spin makes up the rest of
    // 1800 degrees, five full turns: a roll of 30 leaves 1770. LookAt must come first, as it would
    // overwrite the roll.
    const float roll = Random::Range(0.0f, 90.0f);
    coin.Rotate(glm::vec3(0, 0, roll));
    TransformTweens::Path(coin, waypoints, coinAnimationDuration).SetEase(Ease::Linear);
    Tween spin = TransformTweens::LocalRotateBy(coin, glm::vec3(0, 0, 1800.0f - roll), coinAnimationDuration);
    // Path and spin last equally long; only the spin carries the callbacks, so a coin leaves and
    // lands once.
    spin.SetEase(Ease::Linear).OnComplete([this, landed = Ref<Transform>(coin)] { CoinLanded(landed.get()); });
    if (onStart) spin.OnStart(onStart);
}

// Bumping before adding means the first coin's bump settles at 1 and the second's at 1.01, with
// the defaults. The count is raised before the events, so their listeners read the new value.
void CoinToChestAnimator::CoinLanded(Transform* coin) {
    if (chestAnimations) {
        chestAnimations->PunchScale();
        chestAnimations->AddCoin();
    }
    if (coin) coin->gameObject().SetActive(false);
    coinCount += 1;
    if (countLabel) countLabel->SetText(std::to_string(coinCount));
    OnCoinUpdate.Raise(coinCount);
    OnCoinLanded.Raise();
}

}  // namespace zorbel
