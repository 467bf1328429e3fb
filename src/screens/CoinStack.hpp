#pragma once
// Three stacks of coins that grow as coins are added: each coin is made high
// over its stack and drops onto it spinning, a quarter of a second after the
// one before. A stack takes coins up to a cap; when all three are full the
// cap grows and the first stack goes on.
#include "platform/core/Ref.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Prefab.hpp"

#include <array>

namespace zorbel {

class Transform;

class CoinStack : public Behaviour {
public:
    float yOffset = 15;
    float coinHeight = 0.2f;
    Prefab coinTemplate;
    Ref<Transform> stack1;
    Ref<Transform> stack2;
    Ref<Transform> stack3;
    int stackMaxCount = 15;

    int currentStackIndex = 0;
    std::array<int, 3> stackCount{0, 0, 0};
    int actualMaxStackCount = 15;

    /// Drops `count` coins onto the stacks; nothing for 0 or fewer.
    void AddCoins(int count);

protected:
    void Start() override;

private:
    Transform* Base(int index) const;
};

}  // namespace zorbel
