#include "screens/CoinToChestAnimator.hpp"

#include "game/Zorbel.hpp"
#include "platform/log/Log.hpp"
#include "platform/random/Random.hpp"
#include "platform/scene/World.hpp"
#include "players/ZorbelPlayer.hpp"
#include "screens/ChestAnimations.hpp"

#include <algorithm>

namespace zorbel {

namespace {

glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

// Samples the curve through the points, 10 samples a segment, so that a coin can move at an even pace.
std::vector<glm::vec3> SamplePath(const std::vector<glm::vec3>& points) {
    std::vector<glm::vec3> samples{points.front()};
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const glm::vec3& p0 = points[i == 0 ? 0 : i - 1];
        const glm::vec3& p3 = points[std::min(i + 2, points.size() - 1)];
        for (int s = 1; s <= 10; ++s) samples.push_back(CatmullRom(p0, points[i], points[i + 1], p3, s / 10.0f));
    }
    return samples;
}

glm::vec3 AlongPath(const std::vector<glm::vec3>& samples, float fraction) {
    float total = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) total += glm::length(samples[i] - samples[i - 1]);
    float wanted = fraction * total;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const float piece = glm::length(samples[i] - samples[i - 1]);
        if (piece > 0 && wanted <= piece) return glm::mix(samples[i - 1], samples[i], wanted / piece);
        wanted -= piece;
    }
    return samples.back();
}

}  // namespace

void CoinToChestAnimator::SetCoinCount(int count) {
    coinCount = count;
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
    glm::vec3 d = mouth - spawn;
    d.y = 0;
    d = glm::length(d) <= 1e-5f ? glm::vec3(0) : glm::normalize(d);
    std::vector<glm::vec3> waypoints{spawn + d + glm::vec3(0, 1, 0), mouth};
    co_await AnimateCoins(coins, spawn, std::move(waypoints), nullptr);
    if (chestAnimations) chestAnimations->Close();
}

Routine CoinToChestAnimator::StealCoins_CR(Ref<ZorbelPlayer> other, std::function<void()> callback) {
    Ref<CoinToChestAnimator> loser = other ? other->coinToChestAnimator : Ref<CoinToChestAnimator>();
    const int n = loser ? loser->coinCount : 0;
    Log::Info("Steal {0} coins!", n);
    if (n > 0) {
        const glm::vec3 from = loser->ChestMouth();
        const glm::vec3 to = ChestMouth();
        const glm::vec3 mid = (from + to) * 0.5f + glm::vec3(0, 3, 0);
        Ref<ChestAnimations> loserChest = loser->chestAnimations;
        if (loserChest) loserChest->Open();
        if (chestAnimations) chestAnimations->Open();
        std::vector<glm::vec3> waypoints{mid, to};
        co_await AnimateCoins(n, from, std::move(waypoints), [loser] {
            if (!loser) return;
            loser->coinCount -= 1;
            loser->OnCoinUpdate.Raise(loser->coinCount);
        });
        if (loserChest) loserChest->Close();
        if (chestAnimations) chestAnimations->Close();
    }
    co_await Wait::Seconds(0.5);
    if (callback) callback();
}

Routine CoinToChestAnimator::AnimateCoins(int coins, glm::vec3 spawnPosition, std::vector<glm::vec3> catmullRomWaypoints,
                                          std::function<void()> startCoinAnimationCallback) {
    if (coins <= 0) co_return;
    const float coinDelay = (totalDuration - coinAnimationDuration) / static_cast<float>(coins);
    while (coins > 0) {
        Ref<Transform> coin;
        if (coinTemplate.valid()) {
            GameObject& made = coinTemplate.Instantiate(world(), &transform());
            made.transform().SetPosition(spawnPosition);
            coin = Ref<Transform>(made.transform());
        }
        const float roll = Random::Range(0.0f, 90.0f);
        if (coin) {
            coin->LookAt(ChestMouth());
            coin->Rotate(glm::vec3(0, 0, roll));
        }
        std::vector<glm::vec3> path{spawnPosition};
        path.insert(path.end(), catmullRomWaypoints.begin(), catmullRomWaypoints.end());
        StartRoutine(FlyCoin_CR(coin, SamplePath(path), roll));
        if (startCoinAnimationCallback) startCoinAnimationCallback();
        co_await Wait::Seconds(coinDelay);
        --coins;
    }
    co_await Wait::Seconds(coinAnimationDuration - coinDelay);
}

Routine CoinToChestAnimator::FlyCoin_CR(Ref<Transform> coin, std::vector<glm::vec3> path, float roll) {
    const double start = world().clock().time();
    const glm::quat startRotation = coin ? coin->localRotation() : glm::quat(1, 0, 0, 0);
    const float spin = 1800.0f - roll;
    for (;;) {
        co_await Wait::NextFrame();
        const float t = std::min(1.0f, float((world().clock().time() - start) / coinAnimationDuration));
        if (coin) {
            coin->SetPosition(AlongPath(path, t));
            coin->SetLocalRotation(startRotation * Transform::EulerToQuat(glm::vec3(0, 0, spin * t)));
        }
        if (t >= 1) break;
    }
    CoinLanded(coin.get());
}

void CoinToChestAnimator::CoinLanded(Transform* coin) {
    if (chestAnimations) {
        chestAnimations->PunchScale();
        chestAnimations->AddCoin();
    }
    if (coin) coin->gameObject().SetActive(false);
    coinCount += 1;
    OnCoinUpdate.Raise(coinCount);
}

}  // namespace zorbel
