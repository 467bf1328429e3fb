/*
 * Deals coins onto three stacks, choosing a stack for each coin, spawning it above and tweening it
 * down. The counts advance as coins are dealt, not as they land, so the next coin already knows
 * its height.
 */
#include "screens/CoinStack.hpp"

#include "platform/scene/TransformTweens.hpp"
#include "platform/scene/World.hpp"

namespace zorbel {

void CoinStack::Start() {
    actualMaxStackCount = stackMaxCount;
    stackCount = {0, 0, 0};
}

Transform* CoinStack::Base(int index) const {
    const Ref<Transform>* bases[] = {&stack1, &stack2, &stack3};
    return bases[index]->get();
}

void CoinStack::AddCoins(int count) {
    if (count <= 0) return;
    double delay = 0;
    for (int c = 0; c < count; ++c) {
        int moves = 0;
        // Looks for a stack with room, giving up after two rounds of the three.
        while (stackCount[currentStackIndex] >= actualMaxStackCount && moves < 6) {
            currentStackIndex = (currentStackIndex + 1) % 3;
            ++moves;
        }
        // All three are full: with 15 on each, the 46th coin raises the cap to 30 and goes to the
        // first stack.
        if (stackCount[currentStackIndex] >= actualMaxStackCount) {
            currentStackIndex = 0;
            actualMaxStackCount += stackMaxCount;
        }
        // Coins already there set the landing height: the 46th coin finds 15 and lands at 15 × 0.2
        // = 3.
        const int k = stackCount[currentStackIndex];
        if (Transform* base = Base(currentStackIndex); base && coinTemplate.valid()) {
            GameObject& coin = coinTemplate.Instantiate(world(), base);
            Transform& t = coin.transform();
            t.SetLocalScale(glm::vec3(1));
            t.SetLocalPosition({0, yOffset, 0});
            t.SetLocalRotation(glm::quat(1, 0, 0, 0));
            TransformTweens::LocalMove(t, {0, coinHeight * static_cast<float>(k), 0}, 0.75).SetDelay(delay);
            TransformTweens::LocalRotateBy(t, {0, 0, 1800}, 0.75).SetDelay(delay);
        }
        stackCount[currentStackIndex] += 1;
        delay += 0.25;
    }
}

}  // namespace zorbel
