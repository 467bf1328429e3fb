/*
 * Covers the supply of flag pictures for opponents: a component shuffles an index over its list
 * when it wakes, and a static draw walks through that order and shuffles again after a full round.
 * The draw finds its list through a single static instance that is set on waking and cleared on
 * destruction. Reading the list from JSON is checked separately, because it refuses input that the
 * component itself tolerates.
 */
#include "game/FakeFlags.hpp"
#include "game/support/JsonFixture.hpp"
#include "platform/core/Log.hpp"
#include "platform/random/Random.hpp"
#include "platform/scene/World.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace zorbel {
namespace {

class FakeFlagsTest : public ::testing::Test {
protected:
    // As a layout builds it: the pictures are set before the component wakes.
    FakeFlags& Make(std::vector<std::string> sprites) {
        // Waking is held back until this scope ends at the return, so the caller receives a
        // component that has already shuffled the pictures given here.
        World::BuildScope scope(world);
        auto& flags = world.CreateObject("flags").AddComponent<FakeFlags>();
        flags.sprites = std::move(sprites);
        return flags;
    }
    World world;
};

TEST_F(FakeFlagsTest, WakingShufflesTheOrderAndSetsTheInstance) {
    Random::InitState(5);
    EXPECT_EQ(FakeFlags::Instance(), nullptr);
    FakeFlags& flags = Make(FakeFlags::Read(ReadFixture("roster_flags.json"), "roster_flags.json"));
    EXPECT_EQ(FakeFlags::Instance(), &flags);
    // The order is a permutation of positions 0 to 9; sorting a copy shows that none is missing or
    // repeated.
    std::vector<int> sorted = flags.index();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    world.Destroy(flags.gameObject());
    // The instance is checked only after a step, which gives the world a frame to carry out the
    // destruction.
    world.Step(0.01);
    EXPECT_EQ(FakeFlags::Instance(), nullptr);
}

TEST_F(FakeFlagsTest, TenFlagsGiveTenDifferentDrawsAndThenANewOrder) {
    Random::InitState(6);
    Make(FakeFlags::Read(ReadFixture("roster_flags.json"), "roster_flags.json"));
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::set<std::string> drawn;
        // A set drops repeats, so ten entries after ten draws mean that no flag came twice within
        // the round.
        for (int i = 0; i < 10; ++i) drawn.insert(FakeFlags::GetRandomFlag());
        EXPECT_EQ(drawn.size(), 10u) << "cycle " << cycle;
    }
}

TEST_F(FakeFlagsTest, TheOrdersDiffer) {
    Random::InitState(8);
    Make({"a", "b", "c", "d", "e", "f", "g", "h"});
    std::set<std::vector<std::string>> orders;
    for (int cycle = 0; cycle < 5; ++cycle) {
        std::vector<std::string> order;
        for (int i = 0; i < 8; ++i) order.push_back(FakeFlags::GetRandomFlag());
        orders.insert(order);
    }
    // Eight pictures have 40320 orders, so five equal rounds would mean in practice that the order
    // is never renewed.
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(FakeFlagsTest, WithoutAnInstanceAnOpponentHasNoFlag) {
    LogCapture log;
    EXPECT_EQ(FakeFlags::GetRandomFlag(), "");
    EXPECT_TRUE(log.HasSubstring("No flags"));
}

TEST_F(FakeFlagsTest, PicturesWithoutAnyEntryGiveNoFlag) {
    // An empty list set in code still wakes; the draw returns an empty string instead of indexing
    // into nothing.
    Make({});
    EXPECT_EQ(FakeFlags::GetRandomFlag(), "");
}

TEST(FakeFlagsReadTest, RefusesAnEmptyOrBadList) {
    try {
        FakeFlags::Read(ReadFixture("roster_flags_empty.json"), "roster_flags_empty.json");
        FAIL();
    } catch (const LayoutError& e) {
        EXPECT_EQ(e.file(), "roster_flags_empty.json");
        EXPECT_EQ(e.field(), "sprites");
    }
    EXPECT_THROW(FakeFlags::Read(nlohmann::json::parse(R"({"sprites": ["a", ""]})"), "f.json"), LayoutError);
    EXPECT_THROW(FakeFlags::Read(nlohmann::json::parse(R"({"sprites": "a"})"), "f.json"), LayoutError);
    EXPECT_THROW(FakeFlags::Read(nlohmann::json::parse(R"({})"), "f.json"), LayoutError);
    // A valid sprites list does not excuse an unknown key beside it.
    EXPECT_THROW(FakeFlags::Read(nlohmann::json::parse(R"({"sprites": ["a"], "flags": []})"), "f.json"),
                 LayoutError);
}

}  // namespace
}  // namespace zorbel
