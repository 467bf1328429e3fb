#include "flow/CurrencyStorage.hpp"
#include "flow/GameStates.hpp"
#include "flow/Haptics.hpp"
#include "flow/ScoreManager.hpp"
#include "game/FakeFlags.hpp"
#include "game/GameSettings.hpp"
#include "game/PlayerColors.hpp"
#include "platform/scene/World.hpp"
#include "players/CPIVideoController.hpp"
#include "players/CustomInput.hpp"
#include "players/GameManager.hpp"
#include "players/UIColors.hpp"
#include "screens/CameraSwitcher.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace zorbel {
namespace {

// Every single instance the game has, found through its own accessor: two
// worlds (two games side by side, or two tests) never see each other's, and
// none outlives its world.
template <class T>
class WorldServicesTest : public ::testing::Test {
protected:
    static T& Place(World& world) {
        world.application().SetDevelopmentBuild(true);  // the demo controller exists only there
        T& made = world.CreateObject("single").template AddComponent<T>();
        world.Step(1.0 / 60);  // some register when they start
        return made;
    }
};

using SingleInstances = ::testing::Types<GameStates, ScoreManager, CurrencyStorage, Haptics, GameSettings,
                                         PlayerColors, FakeFlags, UIColors, CustomInput, GameManager,
                                         CPIVideoController, CameraSwitcher>;
TYPED_TEST_SUITE(WorldServicesTest, SingleInstances);

TYPED_TEST(WorldServicesTest, TheAccessorFindsTheInstanceOfTheWorldRunningNow) {
    std::optional<World> first(std::in_place);
    TypeParam& inFirst = this->Place(*first);
    World second;
    TypeParam& inSecond = this->Place(second);
    EXPECT_EQ(TypeParam::Instance(), &inSecond);

    first->Step(1.0 / 60);
    EXPECT_EQ(TypeParam::Instance(), &inFirst) << "the first world's frame sees the first world's";

    first.reset();
    EXPECT_EQ(TypeParam::Instance(), nullptr) << "nothing is left of a world that is gone";
    second.Step(1.0 / 60);
    EXPECT_EQ(TypeParam::Instance(), &inSecond);
}

TEST(WorldServicesScoreTest, ScoreAddedInOneWorldStaysThere) {
    World first;
    first.CreateObject("score").AddComponent<ScoreManager>();
    World second;
    ScoreManager& secondScore = second.CreateObject("score").AddComponent<ScoreManager>();
    first.Step(1.0 / 60);
    ScoreManager::AddScore(5);
    EXPECT_FLOAT_EQ(ScoreManager::GetScoreAsFloat(), 5);
    EXPECT_FLOAT_EQ(secondScore.score, 0);
}

}  // namespace
}  // namespace zorbel
