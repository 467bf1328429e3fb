/*
 * Checks the bomb's pop-in and explosion effects, first on a lone BombContainer in a bare World,
 * then in a running game where the controller sets them off. The effect templates count their
 * copies, and the tests find the copies by name to check their place, scale and parent. The lone
 * bomb hangs on a seat that is both moved and turned, so an effect that took over the seat's
 * rotation, or used the bomb's local position, would show.
 */
#include "game/support/GameFixture.hpp"

#include "screens/BombContainer.hpp"

#include <gmock/gmock.h>

namespace zorbel::testing {
namespace {

// A template that counts its copies and leaves each at the root, as an effect does.
Prefab EffectTemplate(const std::string& name, int& made) {
    // The name is copied into the closure but the counter is held by reference, so the counter
    // must still exist whenever a copy is made.
    return Prefab(name, [name, &made](World& w, Transform* parent) -> GameObject& {
        ++made;
        return w.CreateObject(name, parent);
    });
}

class BombContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& holder = world.CreateObject("Seat");
        holder.transform().SetPosition({2, 1, -3});
        holder.transform().SetEulerAngles({0, 90, 0});
        bomb = &world.CreateObject("Bomb", &holder.transform());
        // Half a unit above a seat at (2, 1, -3) puts the bomb at (2, 1.5, -3) in the world; the
        // seat's turn about the vertical axis does not shift it. The tests expect effects at that
        // point.
        bomb->transform().SetLocalPosition({0, 0.5f, 0});
        visible = &world.CreateObject("Visible", &bomb->transform());
        effects = &bomb->AddComponent<BombContainer>();
        effects->scaleContainer = visible->transform();
        effects->appearTemplate = EffectTemplate("Appear", appeared);
        effects->explosionTemplate = EffectTemplate("Explosion", exploded);
    }

    World world;
    GameObject* bomb = nullptr;
    GameObject* visible = nullptr;
    BombContainer* effects = nullptr;
    int appeared = 0;
    int exploded = 0;
};

TEST_F(BombContainerTest, AppearGrowsTheBombInAndLeavesTheEffectWhereTheBombIs) {
    effects->Appear();
    // The scale drops to zero within Appear itself, before any frame, so the bomb is never seen at
    // full size first.
    EXPECT_EQ(visible->transform().localScale(), glm::vec3(0));
    world.Advance(0.125);
    const float half = visible->transform().localScale().x;
    EXPECT_GT(half, 0.5f) << "the default ease is quick at first";
    EXPECT_LT(half, 1.0f);
    // The two advances add up to the quarter second of the pop-in; the tiny extra keeps rounding
    // from leaving it just short of its end.
    world.Advance(0.125 + 1e-6);
    EXPECT_EQ(visible->transform().localScale(), glm::vec3(1));

    ASSERT_EQ(appeared, 1);
    GameObject* effect = world.Find("Appear");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform().parent(), nullptr) << "standalone: it does not travel with the bomb";
    const glm::vec3 at = effect->transform().position();
    EXPECT_NEAR(at.x, 2, 1e-5f);
    EXPECT_NEAR(at.y, 1.5f, 1e-5f);
    EXPECT_NEAR(at.z, -3, 1e-5f);
    // A quaternion and its negative are the same rotation, hence the absolute value. Had the
    // seat's 90 degrees been passed on, it would be about 0.71.
    EXPECT_FLOAT_EQ(std::abs(effect->transform().rotation().w), 1.0f) << "no rotation";
}

TEST_F(BombContainerTest, ExplodeLeavesAScaledStandaloneEffectThatOutlivesTheBomb) {
    // Three different factors, so that a mixed-up axis or a single uniform scale would be noticed.
    effects->explosionScale = {0.5f, 0.75f, 2};
    effects->Explode();
    ASSERT_EQ(exploded, 1);
    GameObject* effect = world.Find("Explosion");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform().localScale(), glm::vec3(0.5f, 0.75f, 2));
    EXPECT_NEAR(glm::distance(effect->transform().position(), glm::vec3(2, 1.5f, -3)), 0, 1e-5f);
    EXPECT_FLOAT_EQ(std::abs(effect->transform().rotation().w), 1.0f);
    world.Destroy(*bomb);
    world.Step(1.0 / 60);
    EXPECT_NE(world.Find("Explosion"), nullptr);
}

TEST_F(BombContainerTest, PopInSurvivesTheThrowKillingTheBombsTweens) {
    // The visible part may be the bomb itself; a throw kills the bomb object's tweens.
    effects->scaleContainer = bomb->transform();
    effects->Appear();
    world.Step(1.0 / 60);
    // After one frame the bomb is still far from full size. If the pop-in counted among the bomb
    // object's own tweens, this would leave it stuck that small.
    world.tweens().KillAllOf(*bomb);
    world.Advance(0.3);
    EXPECT_EQ(bomb->transform().localScale(), glm::vec3(1));
}

TEST_F(BombContainerTest, MissingPartsAreSkipped) {
    effects->scaleContainer = nullptr;
    effects->appearTemplate = {};
    effects->explosionTemplate = {};
    // Counted before both calls, so an object made by either empty template would show in the
    // total.
    const std::size_t objects = world.objectCount();
    effects->Appear();
    effects->Explode();
    world.Advance(0.3);
    EXPECT_EQ(world.objectCount(), objects);
    EXPECT_EQ(visible->transform().localScale(), glm::vec3(1));
}

// The controller pops the bomb in for each holder after an explosion and
// leaves an explosion wherever the timer ran out.
class BombContainerGameTest : public GameFixture {};

TEST_F(BombContainerGameTest, TheControllerPopsTheBombInAndExplodesItWhenTheHumanRunsOutOfTime) {
    Zorbel& z = StartLevel({.participants = 3});
    int appeared = 0, exploded = 0;
    auto& effects = z.bomb->AddComponent<BombContainer>();
    effects.appearTemplate = EffectTemplate("Appear", appeared);
    effects.explosionTemplate = EffectTemplate("Explosion", exploded);
    ASSERT_TRUE(RunUntil([&] { return HumanHoldsBomb(); }));
    EXPECT_EQ(appeared, 1);
    EXPECT_EQ(exploded, 0);
    world.Advance(1.0);  // the catch has settled in the human's hands
    // Noted before the explosion, so the comparison does not depend on where the bomb goes
    // afterwards.
    const glm::vec3 bombAt = z.bomb->transform().position();
    ASSERT_TRUE(RunUntil([&] { return exploded == 1; }, 11));
    EXPECT_FALSE(z.actualPlayer()->isActiveInGame());
    GameObject* effect = world.Find("Explosion");
    ASSERT_NE(effect, nullptr);
    EXPECT_LT(glm::distance(effect->transform().position(), bombAt), 0.01f) << "where the human held it";
}

}  // namespace
}  // namespace zorbel::testing
