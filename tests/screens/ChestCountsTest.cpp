// The chests' counts as a player reads them: the screen badge kept over each
// chest, the count at the seat in the 3D scene, and the coin stacks.
#include "screens/ChestCoinCountLabel.hpp"
#include "screens/ChestCoinCountSpawner.hpp"
#include "screens/ChestCoinCountWorldLabel.hpp"
#include "screens/CoinStack.hpp"
#include "screens/CoinToChestAnimator.hpp"

#include "game/PlayerDetails.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/random/Random.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "players/CPIVideoController.hpp"
#include "players/ZorbelPlayer.hpp"
#include "screens/ChestAnimations.hpp"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

constexpr double kStep = 0.01;

// The position is set in world space, so a chest under a seat still stands at the given point. The
// mouth is left at the chest's own origin, and the bump scales the root itself.
CoinToChestAnimator& MakeChest(World& world, const char* name, glm::vec3 at, Transform* parent = nullptr) {
    GameObject& root = world.CreateObject(name, parent);
    root.transform().SetPosition(at);
    GameObject& mouth = world.CreateObject("mouth", &root.transform());
    auto& animations = root.AddComponent<ChestAnimations>();
    animations.scaleContainer = Ref<Transform>(root.transform());
    auto& chest = root.AddComponent<CoinToChestAnimator>();
    chest.chestAnimations = Ref<ChestAnimations>(animations);
    chest.chestPosition = Ref<Transform>(mouth.transform());
    chest.coinTemplate = Prefab("coin", [](World& w, Transform* p) -> GameObject& { return w.CreateObject("coin", p); });
    return chest;
}

struct Spawner : ::testing::Test {
    World world;
    ChestCoinCountSpawner* spawner = nullptr;

    void SetUp() override {
        GameObject& eye = world.CreateObject("Camera");
        eye.AddComponent<Camera>().SetMainCamera(true);
        eye.transform().SetPosition({0, 0, -10});
        GameObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<RectTransform>().SetSize({1080, 1920});
        // The canvas is centred at half its size, so an anchored position is the screen point less
        // (540, 960). The badge test does the same sum to work out where a badge should be.
        canvas.transform().SetPosition({540, 960, 0});
        spawner = &canvas.AddComponent<ChestCoinCountSpawner>();
        spawner->offset = {0, 50};
        spawner->chestLabelTemplate = Prefab("label", [](World& w, Transform* parent) -> GameObject& {
            GameObject& o = w.CreateObject("label", parent);
            o.AddComponent<RectTransform>();
            // The label gets its Text while the template builds it, so the spawner receives a
            // badge that can already show a number.
            o.AddComponent<ChestCoinCountLabel>().countLabel = o.AddComponent<Text>();
            return o;
        });
    }
    // A missing badge or text gives "(none)", so a failed check prints something readable instead
    // of following a null pointer.
    std::string Shown(const CoinToChestAnimator& chest) const {
        ChestCoinCountLabel* label = spawner->LabelOf(chest);
        return label && label->countLabel ? label->countLabel->text() : "(none)";
    }
};

TEST_F(Spawner, EachChestsBadgeFollowsItsCountAndStandsOverTheChest) {
    CoinToChestAnimator& left = MakeChest(world, "left", {-2, 0, 0});
    CoinToChestAnimator& right = MakeChest(world, "right", {2, 0, 0});
    left.ShowCount();
    right.ShowCount();
    left.SetCoinCount(4);
    right.SetCoinCount(9);
    world.Step(kStep);
    EXPECT_EQ(Shown(left), "4");
    EXPECT_EQ(Shown(right), "9");
    const glm::vec2 l = spawner->LabelOf(left)->GetComponent<RectTransform>()->anchoredPosition();
    const glm::vec2 r = spawner->LabelOf(right)->GetComponent<RectTransform>()->anchoredPosition();
    const Camera* eye = Camera::Main(world);
    const glm::vec3 chestOnScreen = eye->WorldToScreenPoint(left.chestPosition->position());
    EXPECT_NEAR(l.x, chestOnScreen.x - 540, 1);
    EXPECT_NEAR(l.y, chestOnScreen.y - 960 + 50, 1) << "the offset lifts it over the chest";
    EXPECT_LT(l.x, r.x);

    // A seat set up again for the next match keeps its one badge.
    left.ShowCount();
    world.Step(kStep);
    EXPECT_EQ(spawner->transform().childCount(), 2u);
}

TEST_F(Spawner, AStealCountsTheLosersBadgeDownAndTheWinnersUp) {
    CoinToChestAnimator& winner = MakeChest(world, "winner", {-2, 0, 0});
    GameObject& seat = world.CreateObject("opponent");
    auto& opponent = seat.AddComponent<ZorbelPlayer>();
    CoinToChestAnimator& loser = MakeChest(world, "loser", {2, 0, 0}, &seat.transform());
    // The steal is given the player, not the chest, so the seat has to point at its chest before
    // the routine starts.
    opponent.coinToChestAnimator = Ref<CoinToChestAnimator>(loser);
    for (CoinToChestAnimator* c : {&winner, &loser}) c->ShowCount();
    winner.SetCoinCount(5);
    loser.SetCoinCount(2);
    // With 2 coins to take, the loser goes 2, 1, 0 and the winner 5, 6, 7. The winner lags because
    // a coin in flight is counted in neither chest: after the first step the two show 1 and 5, one
    // short of the 7 they began with.
    winner.StartRoutine(winner.StealCoins_CR(Ref<ZorbelPlayer>(opponent), nullptr));
    world.Step(kStep);
    EXPECT_EQ(Shown(loser), "1") << "the first coin leaves at once";
    EXPECT_EQ(Shown(winner), "5");
    world.Advance(0.6, kStep);
    EXPECT_EQ(Shown(loser), "0");
    EXPECT_EQ(Shown(winner), "6");
    world.Advance(1.0, kStep);
    EXPECT_EQ(Shown(winner), "7");
}

TEST_F(Spawner, ABadgeGoesInTheFrameAfterItsChest) {
    CoinToChestAnimator& chest = MakeChest(world, "chest", {0, 0, 0});
    chest.ShowCount();
    world.Step(kStep);
    ASSERT_NE(spawner->LabelOf(chest), nullptr);
    // The Ref is taken while the badge exists, because it can be tested after the object has gone;
    // a plain pointer would be left dangling.
    Ref<ChestCoinCountLabel> label(*spawner->LabelOf(chest));
    world.Destroy(chest.gameObject());
    // The badge goes one frame later than its chest, so a single step would be too few.
    world.Step(kStep);
    world.Step(kStep);
    EXPECT_FALSE(label);
}

TEST(ChestCoinCountWorldLabel, StartsFromTheScoreFollowsTheChestAndHidesInTheDemo) {
    for (const bool demo : {false, true}) {
        SCOPED_TRACE(demo ? "demo" : "play");
        World world;
        // The development build is set in both passes, so the video controller is the one
        // difference between the demo and normal play.
        world.application().SetDevelopmentBuild(true);
        if (demo) world.CreateObject("Demo").AddComponent<CPIVideoController>();
        GameObject& seat = world.CreateObject("seat");
        auto& player = seat.AddComponent<ZorbelPlayer>();
        player.myPlayerDetails = std::make_shared<PlayerDetails>();
        player.myPlayerDetails->currentScore = 12;
        CoinToChestAnimator& chest = MakeChest(world, "chest", {0, 0, 0}, &seat.transform());
        GameObject& labelObject = world.CreateObject("count", &seat.transform());
        auto& label = labelObject.AddComponent<ChestCoinCountWorldLabel>();
        label.player = player;
        label.coinToChest = chest;
        label.countLabel = labelObject.AddComponent<Text>();
        world.Step(kStep);
        EXPECT_EQ(labelObject.activeSelf(), !demo);
        if (demo) continue;
        // The chest has been given no count yet, so the 12 can only have come from the player's
        // score.
        EXPECT_EQ(label.countLabel->text(), "12");
        chest.SetCoinCount(15);
        // No step lies between setting the count and reading the text, so the label has to follow
        // the change at once and not in its next update.
        EXPECT_EQ(label.countLabel->text(), "15");
    }
}

TEST(CoinStack, FiftyCoinsFillThreeStacksThenRaiseTheCapOnTheFirst) {
    World world;
    GameObject& root = world.CreateObject("stacks");
    auto& stacks = root.AddComponent<CoinStack>();
    Transform* bases[3];
    for (int i = 0; i < 3; ++i) bases[i] = &world.CreateObject("base", &root.transform()).transform();
    stacks.stack1 = Ref<Transform>(*bases[0]);
    stacks.stack2 = Ref<Transform>(*bases[1]);
    stacks.stack3 = Ref<Transform>(*bases[2]);
    stacks.coinTemplate = Prefab("coin", [](World& w, Transform* p) -> GameObject& { return w.CreateObject("coin", p); });
    world.Step(kStep);
    stacks.AddCoins(0);
    EXPECT_EQ(bases[0]->childCount(), 0u);
    // With a cap of 15 the first 45 coins fill the three stacks. The cap then grows to 30 and the
    // last five go on the first stack, giving 20, 15 and 15.
    stacks.AddCoins(50);
    EXPECT_EQ(bases[0]->childCount(), 20u) << "15, and the 46th to 50th after the cap grew";
    EXPECT_EQ(bases[1]->childCount(), 15u);
    EXPECT_EQ(bases[2]->childCount(), 15u);
    EXPECT_EQ(stacks.actualMaxStackCount, 30);
    EXPECT_EQ(stacks.stackCount, (std::array<int, 3>{20, 15, 15}));

    // Each coin starts high over its stack and lands on the one below it, a quarter second apart.
    Transform& second = *bases[0]->children()[1];
    EXPECT_FLOAT_EQ(second.localPosition().y, 15);
    world.Advance(0.2, kStep);
    EXPECT_LT(bases[0]->children()[0]->localPosition().y, 15);
    EXPECT_FLOAT_EQ(second.localPosition().y, 15) << "its drop waits for the one before";
    world.Advance(1.0, kStep);
    EXPECT_NEAR(second.localPosition().y, 0.2f, 1e-4);
}

}  // namespace
}  // namespace zorbel
