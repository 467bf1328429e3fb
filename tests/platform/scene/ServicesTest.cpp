#include "platform/random/Random.hpp"
#include "platform/scene/World.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace zorbel {
namespace {

// The one of its kind in a scene, registered the way the game's single instances are.
class Single : public Behaviour {
public:
    int tag = 0;
    static Single* Instance() { return CurrentService<Single>(); }

protected:
    void Awake() override { world().services().Register<Single>(*this, token()); }
    void OnDestroy() override { world().services().Unregister<Single>(this); }
};

// Looks its service up in its own Update, as game code does mid-frame.
class Looker : public Behaviour {
public:
    std::vector<int> seen;

protected:
    void Update() override {
        Single* s = Single::Instance();
        seen.push_back(s ? s->tag : -1);
    }
};

struct Counter {
    int count = 0;
};

TEST(ServicesTest, EachWorldFindsOnlyItsOwnSingleInstanceWhileItsFrameRuns) {
    World a;
    a.CreateObject("single").AddComponent<Single>().tag = 1;
    auto& lookerA = a.CreateObject("looker").AddComponent<Looker>();
    World b;  // made last, so current until a steps
    b.CreateObject("single").AddComponent<Single>().tag = 2;
    auto& lookerB = b.CreateObject("looker").AddComponent<Looker>();

    a.Step(0.1);
    b.Step(0.1);
    a.Step(0.1);
    EXPECT_EQ(lookerA.seen, (std::vector<int>{1, 1}));
    EXPECT_EQ(lookerB.seen, (std::vector<int>{2}));
    EXPECT_EQ(Single::Instance()->tag, 1) << "between frames, the world stepped last";
}

TEST(ServicesTest, AnInstanceReadsAsGoneWithItsObjectAndAnOlderOneLeavingKeepsTheNewer) {
    World world;
    GameObject& first = world.CreateObject("first");
    first.AddComponent<Single>().tag = 1;
    GameObject& second = world.CreateObject("second");
    second.AddComponent<Single>().tag = 2;
    ASSERT_NE(Single::Instance(), nullptr);
    EXPECT_EQ(Single::Instance()->tag, 2) << "the one that woke last";

    world.Destroy(first);
    world.Step(0.1);
    ASSERT_NE(Single::Instance(), nullptr) << "an older instance going does not take the newer one";
    EXPECT_EQ(Single::Instance()->tag, 2);

    // A plain object has no life token: it stays until it is unregistered.
    Counter plain;
    world.services().Register<Counter>(plain);
    EXPECT_EQ(world.services().Find<Counter>(), &plain);
    world.services().Unregister<Counter>(&plain);
    EXPECT_EQ(world.services().Find<Counter>(), nullptr);

    world.Destroy(second);
    world.Step(0.1);
    EXPECT_EQ(Single::Instance(), nullptr);
}

TEST(ServicesTest, OwnedStateIsPerWorldAndGoesWithIt) {
    {
        World a;
        CurrentOwned<Counter>().count = 5;
        World b;
        EXPECT_EQ(CurrentOwned<Counter>().count, 0) << "a new world starts from its own";
        CurrentOwned<Counter>().count = 7;
        a.Step(0.1);
        EXPECT_EQ(CurrentOwned<Counter>().count, 5);
    }
    EXPECT_EQ(World::Current(), nullptr);
    CurrentOwned<Counter>().count = 9;  // no world: the thread's own, untouched by any world
    World c;
    EXPECT_EQ(CurrentOwned<Counter>().count, 0);
}

TEST(ServicesTest, EachWorldDrawsFromItsOwnRandomSource) {
    World a;
    Random::InitState(42);
    World b;
    Random::InitState(42);
    std::vector<int> fromB;
    for (int i = 0; i < 5; ++i) fromB.push_back(Random::Range(0, 1000));
    a.Step(0.1);  // a is current again; b's draws did not move a's sequence
    std::vector<int> fromA;
    for (int i = 0; i < 5; ++i) fromA.push_back(Random::Range(0, 1000));
    EXPECT_EQ(fromA, fromB);
}

}  // namespace
}  // namespace zorbel
