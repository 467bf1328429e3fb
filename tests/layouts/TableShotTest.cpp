// How the shipped levels are filmed and dressed while they play: the table
// shot fills the play area above the keyboard's place with every seat and
// chest on the screen, a change of shot blends, the fuse burns only while a
// seat may type, and a catch leaves a puff where the bomb lands.
#include "flow/LevelLoader.hpp"
#include "game/GameSettings.hpp"
#include "game/Zorbel.hpp"
#include "layouts/GameLayout.hpp"
#include "layouts/SetLevelReferences.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/camera/CameraBrain.hpp"
#include "platform/core/Log.hpp"
#include "platform/files/Files.hpp"
#include "platform/fx/ParticleSystem.hpp"
#include "platform/random/Random.hpp"
#include "platform/scene/World.hpp"
#include "platform/store/MemoryStore.hpp"
#include "platform/ui/Text.hpp"
#include "players/ZorbelPlayer.hpp"
#include "screens/CameraSwitcher.hpp"
#include "screens/CoinStack.hpp"
#include "screens/CoinToChestAnimator.hpp"
#include "words/WordListTestSupport.hpp"

#include "layouts/ShippedGameTestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace zorbel {
namespace {

// In the 1080 × 1920 reference, from the bottom: the keyboard's back reaches up to 480 and the
// HUD's lines come down to about 1560.
constexpr float kKeyboardTop = 480;
constexpr float kHudBottom = 1560;

class TableShot : public testing::ShippedGame {
protected:
    bool ComputerHolds() const {
        Zorbel* c = controller();
        return c && c->currentState() == Zorbel::State::WaitingForInput && c->currentPlayer() != c->actualPlayer();
    }
    glm::vec2 OnScreen(const glm::vec3& at) const { return glm::vec2(Camera::Main(world)->WorldToScreenPoint(at)); }
};

class TableShotOfLevel : public TableShot, public ::testing::WithParamInterface<int> {};

// The shot does not change with the turn, so the first turn of each level shows it.
TEST_P(TableShotOfLevel, TheTableFillsThePlayAreaAboveTheKeyboardsPlaceWithEverySeatAndChestOnScreen) {
    Boot(GetParam());
    // A tournament shows its search screen first; its first match is seated after it.
    ASSERT_TRUE(RunUntil([this] { return controller()->currentState() == Zorbel::State::WaitingForInput; }, 60));
    world.Advance(0.6);  // any blend done
    float top = 0, bottom = 1920, left = 1080, right = 0;
    for (const Ref<ZorbelSeat>& s : controller()->players()) {
        auto* seat = AsPlayer(s.get());
        ASSERT_NE(seat, nullptr);
        SCOPED_TRACE(seat->gameObject().name());
        const glm::vec2 name = OnScreen(seat->nameLabel->transform().position());
        auto* chest = dynamic_cast<CoinToChestAnimator*>(seat->coinToChestAnimator.get());
        ASSERT_NE(chest, nullptr);
        const glm::vec2 mouth = OnScreen(chest->chestPosition->position());
        const glm::vec2 feet = OnScreen(seat->transform().position());
        // The name's middle and the whole chest (about 60 px each side of its mouth) on the screen.
        EXPECT_GT(name.x, 40);
        EXPECT_LT(name.x, 1040);
        EXPECT_GT(mouth.x, 60);
        EXPECT_LT(mouth.x, 1020);
        // The figure stands about its own width round its feet: cut at the edge, it reads as a glitch.
        EXPECT_GT(feet.x, 130);
        EXPECT_LT(feet.x, 950);
        EXPECT_LT(name.y, kHudBottom) << "under the HUD";
        EXPECT_GT(std::min(mouth.y, feet.y), kKeyboardTop) << "over the keyboard's place";
        top = std::max(top, name.y);
        left = std::min({left, name.x, mouth.x});
        right = std::max({right, name.x, mouth.x});
        bottom = std::min({bottom, mouth.y, feet.y});
    }
    // Filled: the seats reach over most of the height between the keyboard's place and the HUD, or
    // a wide row of them comes within a figure's width of a side of the screen, which is as close
    // as the shot may come with the figure whole.
    const bool tall = top - bottom > 0.6f * (kHudBottom - kKeyboardTop);
    const bool wide = left < 150 || right > 930;
    EXPECT_TRUE(tall || wide) << "seats from " << bottom << " to " << top << ", x from " << left << " to " << right;
}

INSTANTIATE_TEST_SUITE_P(Levels, TableShotOfLevel, ::testing::Values(1, 2, 3, 5, 15, 20));

TEST_F(TableShot, AChangeOfShotBlendsOverAFewTenthsOfASecond) {
    Boot(1);
    ASSERT_TRUE(RunUntil([this] { return ComputerHolds(); }, 30));
    auto* brain = world.FindObjectOfType<CameraBrain>();
    ASSERT_NE(brain, nullptr);
    EXPECT_FLOAT_EQ(brain->blendDuration(), 0.4f);
    const glm::vec3 from = Camera::Main(world)->transform().position();
    CameraSwitcher::ZoomInOnPlayer(AsPlayer(controller()->currentPlayer())->gameObject());
    world.Advance(0.2);
    EXPECT_TRUE(brain->isBlending());
    const glm::vec3 halfway = Camera::Main(world)->transform().position();
    world.Advance(0.3);
    EXPECT_FALSE(brain->isBlending());
    const glm::vec3 to = Camera::Main(world)->transform().position();
    EXPECT_GT(glm::distance(halfway, from), 0.05f);
    EXPECT_GT(glm::distance(to, halfway), 0.05f) << "halfway is neither end";
    CameraSwitcher::SwitchToZoomOut();
    world.Advance(0.6);
    EXPECT_LT(glm::distance(Camera::Main(world)->transform().position(), from), 0.05f);
}

TEST_F(TableShot, TheFuseBurnsOnlyWhileASeatMayTypeAndEachCatchLeavesAPuff) {
    Boot(1);
    ParticleSystem* fuse = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            GameObject* bomb = controller() ? controller()->bomb.get() : nullptr;
            fuse = bomb ? bomb->GetComponentInChildren<ParticleSystem>(true) : nullptr;
            return fuse && controller()->currentState() == Zorbel::State::WaitingForInput;
        },
        30));
    world.Step(1.0 / 60);
    EXPECT_TRUE(fuse->isEmitting());
    const float flight = GameSettings::Values().throwBombDuration;
    bool puffed = false, outBetweenTurns = false;
    for (double t = 0; t < 20 && !(puffed && outBetweenTurns); t += 1.0 / 60) {
        world.Step(1.0 / 60);
        const bool typing = controller()->currentState() == Zorbel::State::WaitingForInput;
        if (!typing && controller()->currentState() == Zorbel::State::EndTurnAnimation) {
            EXPECT_FALSE(fuse->isEmitting());
            outBetweenTurns = true;
        }
        if (GameObject* puff = world.Find("CatchPuff")) {
            puffed = true;
            // Where the holder's hands are, at the top of the scene.
            auto* holder = AsPlayer(controller()->currentPlayer());
            ASSERT_NE(holder, nullptr);
            EXPECT_LT(glm::distance(puff->transform().position(), holder->bombParent->position()), 0.3f);
            EXPECT_EQ(puff->transform().parent(), nullptr);
        }
    }
    EXPECT_TRUE(puffed) << "within " << flight << " s of a catch";
    EXPECT_TRUE(outBetweenTurns);
}

TEST_F(TableShot, AWonTableGamePilesThePlayersCoinsOnTheTable) {
    Boot(1);
    ZorbelPlayer* human = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        human = controller() ? AsPlayer(controller()->actualPlayer()) : nullptr;
        return human && human->coinToChestAnimator;
    }, 10));
    human->coinToChestAnimator->SetCoinCount(9);
    // The player's seat types for itself, as a computer's does, and every computer's time runs out.
    human->isAi = true;
    for (int out = 0; out < 2; ++out) {
        ASSERT_TRUE(RunUntil([this] { return ComputerHolds(); }, 40));
        controller()->OnRoundTimerFinished();
    }
    auto* stacks = controller()->gameObject().GetComponentInChildren<CoinStack>();
    ASSERT_NE(stacks, nullptr);
    ASSERT_TRUE(RunUntil([stacks] { return stacks->stackCount[0] + stacks->stackCount[1] + stacks->stackCount[2] > 0; }, 5));
    const int piled = stacks->stackCount[0];
    EXPECT_EQ(piled, std::min(15, human->coinToChestAnimator->coinCount)) << "the player's coins, one stack's worth";
    EXPECT_GE(piled, 9);
    world.Advance(5);
    Transform* base = stacks->stack1.get();
    ASSERT_EQ(base->childCount(), static_cast<std::size_t>(piled));
    EXPECT_NEAR(base->children()[piled - 1]->localPosition().y, (piled - 1) * stacks->coinHeight, 1e-4)
        << "the last on top of the others";
}

}  // namespace
}  // namespace zorbel
