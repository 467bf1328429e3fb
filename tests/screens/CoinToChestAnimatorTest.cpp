/*
 * Coins fly into chests here while the world is stepped in hundredths of a second, and the tests
 * read the counts, the open state and the bump scale along the way. Build makes a chest and
 * records every count it announces, so the order can be checked as well as the total. AddCoins
 * fills one chest, while StealCoins_CR runs as a routine on the winner's chest and moves the
 * loser's coins over one at a time. A coin leaves the loser's count when it sets off and joins the
 * winner's when it lands.
 */
#include "screens/CoinToChestAnimator.hpp"

#include "platform/core/Log.hpp"
#include "platform/random/Random.hpp"
#include "platform/scene/World.hpp"
#include "players/ZorbelPlayer.hpp"
#include "screens/ChestAnimations.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace zorbel {
namespace {

constexpr double kStep = 0.01;

// A chest with its bump container and its mouth, as a seat model carries it.
struct Chest {
    // The world owns the objects behind these three pointers, so they must not be used once the
    // chest has been destroyed. The recorded counts live here and can still be read.
    CoinToChestAnimator* animator;
    ChestAnimations* animations;
    Transform* lid;
    std::vector<int> counts;
    Connection watch;
};

// The subscription keeps the address of the Chest passed in, so that Chest must stay where it is:
// a copied or moved one would leave the counts going to the old place.
void Build(World& world, Chest& chest, const char* name, glm::vec3 at, Transform* parent = nullptr) {
    GameObject& root = world.CreateObject(name, parent);
    root.transform().SetPosition(at);
    // The bump scales a child of its own, so the coins, which are children of the root, do not
    // grow with it.
    GameObject& lid = world.CreateObject("scale", &root.transform());
    GameObject& mouth = world.CreateObject("mouth", &root.transform());
    chest.animations = &lid.AddComponent<ChestAnimations>();
    chest.animations->scaleContainer = Ref<Transform>(lid.transform());
    chest.lid = &lid.transform();
    chest.animator = &root.AddComponent<CoinToChestAnimator>();
    chest.animator->chestAnimations = Ref<ChestAnimations>(chest.animations);
    chest.animator->chestPosition = Ref<Transform>(mouth.transform());
    chest.animator->coinTemplate = Prefab("coin", [](World& w, Transform* p) -> GameObject& {
        return w.CreateObject("coin", p);
    });
    // Subscribing comes before a test sets a count, so the starting number is recorded too, as in
    // 10, 11, 12 and so on.
    chest.watch = chest.animator->OnCoinUpdate.Subscribe([&chest](int n) { chest.counts.push_back(n); });
}

TEST(CoinToChestAnimatorTest, FiveCoinsLandOneByOneAndTheChestClosesAsTheLastLands) {
    Random::InitState(3);
    World world;
    Chest chest;
    Build(world, chest, "chest", {2, 0, 0});
    chest.animator->SetCoinCount(10);
    chest.animator->AddCoins(5);
    EXPECT_TRUE(chest.animations->isOpen);
    EXPECT_EQ(chest.animations->lastTrigger(), "Open");

    // The checks sit on either side of the landings: nothing by 0.45 s, the first coin by 0.55 s,
    // the fourth by 1.25 s and the fifth by 1.40 s.
    world.Advance(0.45, kStep);
    EXPECT_EQ(chest.animator->coinCount, 10) << "no coin counts before it lands";
    world.Advance(0.1, kStep);
    EXPECT_EQ(chest.animator->coinCount, 11);
    world.Advance(0.7, kStep);  // 1.25 s
    EXPECT_EQ(chest.animator->coinCount, 14);
    EXPECT_TRUE(chest.animations->isOpen);
    world.Advance(0.15, kStep);  // 1.40 s: every wait lands on a frame, so allow a few
    EXPECT_EQ(chest.animator->coinCount, 15);
    EXPECT_FALSE(chest.animations->isOpen);
    EXPECT_EQ(chest.counts, (std::vector<int>{10, 11, 12, 13, 14, 15}));

    world.Advance(0.5, kStep);
    EXPECT_NEAR(chest.lid->localScale().x, 1.04f, 1e-4) << "the last bump settles at the scale before its coin";
    // Five coins add a hundredth each, taking the base from 1 to 1.05, while the last bump returns
    // to the 1.04 that held before its coin.
    EXPECT_NEAR(chest.animations->baseScale.x, 1.05f, 1e-5);
    int hiddenCoins = 0;
    for (Transform* child : chest.animator->transform().children())
        hiddenCoins += child->gameObject().name() == "coin" && !child->gameObject().activeSelf();
    EXPECT_EQ(hiddenCoins, 5) << "each landed coin stays as a hidden child";
}

TEST(CoinToChestAnimatorTest, OpeningAnOpenChestOrClosingAClosedOneSetsNoTrigger) {
    World world;
    Chest chest;
    Build(world, chest, "chest", {});
    // A new chest is closed, so this first call must leave the trigger count at 0.
    chest.animations->Close();
    EXPECT_EQ(chest.animations->triggerCount(), 0);
    chest.animations->Open();
    chest.animations->Open();
    EXPECT_EQ(chest.animations->triggerCount(), 1);
    chest.animations->Close();
    chest.animations->Close();
    EXPECT_EQ(chest.animations->triggerCount(), 2);
    EXPECT_EQ(chest.animations->lastTrigger(), "Close");
}

// The controller runs the steal on the human's chest with the opponent's seat.
struct Steal : ::testing::Test {
    World world;
    Chest winner;
    Chest loser;
    ZorbelPlayer* opponent = nullptr;
    bool calledBack = false;
    double calledBackAt = -1;

    void SetUp() override {
        Build(world, winner, "winner chest", {0, 0, 0});
        GameObject& seat = world.CreateObject("AI Player 1");
        seat.transform().SetPosition({6, 0, 0});
        opponent = &seat.AddComponent<ZorbelPlayer>();
        Build(world, loser, "loser chest", {6, 0, 0}, &seat.transform());
        opponent->coinToChestAnimator = Ref<CoinToChestAnimator>(loser.animator);
    }

    RoutineHandle Run() {
        // The routine belongs to the winner's animator, which is why destroying that chest ends
        // the steal in the last test.
        return winner.animator->StartRoutine(winner.animator->StealCoins_CR(Ref<ZorbelPlayer>(opponent), [this] {
            calledBack = true;
            calledBackAt = world.clock().time();
        }));
    }
};

TEST_F(Steal, AnEmptyChestGivesNothingAndCallsBackAfterHalfASecond) {
    LogCapture log;
    Run();
    // The message is there before the world has stepped, so the routine runs up to its first wait
    // as soon as it is started. The capture has to exist before that.
    EXPECT_TRUE(log.Has(LogLevel::Info, "Steal 0 coins!"));
    world.Advance(0.45, kStep);
    EXPECT_FALSE(calledBack);
    world.Advance(0.1, kStep);
    EXPECT_TRUE(calledBack);
    // An empty steal announces no count at all, not even an unchanged one.
    EXPECT_EQ(winner.counts, std::vector<int>{});
    EXPECT_EQ(loser.animations->triggerCount(), 0);
}

TEST_F(Steal, TheLoserCountsDownAsCoinsLeaveAndTheWinnerUpAsTheyLand) {
    loser.animator->SetCoinCount(3);
    winner.animator->SetCoinCount(7);
    LogCapture log;
    Run();
    EXPECT_TRUE(log.Has(LogLevel::Info, "Steal 3 coins!"));
    world.Step(kStep);
    EXPECT_EQ(loser.animator->coinCount, 2) << "the first coin leaves in the first frame";
    EXPECT_TRUE(loser.animations->isOpen);
    EXPECT_TRUE(winner.animations->isOpen);
    world.Advance(0.45, kStep);
    EXPECT_EQ(loser.animator->coinCount, 1);
    EXPECT_EQ(winner.animator->coinCount, 7);
    world.Advance(1.0, kStep);
    EXPECT_EQ(loser.animator->coinCount, 0);
    EXPECT_EQ(winner.animator->coinCount, 10);
    // The full histories show that no number was skipped or announced twice, which the final
    // counts alone would not.
    EXPECT_EQ(loser.counts, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(winner.counts, (std::vector<int>{7, 8, 9, 10}));
    EXPECT_FALSE(calledBack);
    world.Advance(0.6, kStep);
    EXPECT_TRUE(calledBack);
    EXPECT_FALSE(loser.animations->isOpen);
    EXPECT_FALSE(winner.animations->isOpen);
}

TEST_F(Steal, TheWinnersChestDestroyedMidStealStopsItsCoinsWhereTheyAre) {
    loser.animator->SetCoinCount(4);
    RoutineHandle steal = Run();
    world.Advance(0.6, kStep);  // two coins have left, one has landed
    const int left = loser.animator->coinCount;
    const int landed = winner.animator->coinCount;
    // These two guards make sure the steal really is under way; if no coin had left or landed, the
    // checks after the destruction would prove little.
    ASSERT_LT(left, 4);
    ASSERT_GT(landed, 0);
    world.Destroy(winner.animator->gameObject());
    // Two seconds is ample time for the remaining coins to leave, so an unchanged count means that
    // the steal has stopped.
    world.Advance(2, kStep);
    EXPECT_FALSE(steal.IsRunning()) << "a routine waiting on the steal goes on";
    EXPECT_FALSE(calledBack);
    EXPECT_EQ(loser.animator->coinCount, left) << "no further coin leaves the loser";
    EXPECT_EQ(winner.counts.back(), landed);
    EXPECT_EQ(world.routines().Count(), 0u) << "nothing is left running for the gone chest";
    EXPECT_EQ(world.tweens().ActiveCount(), 0u);
}

}  // namespace
}  // namespace zorbel
