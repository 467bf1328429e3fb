// The small effects the layout uses: a steady turn, the collision puff that
// clears itself away, starting and stopping every system under an object,
// and the clock held under a menu.
#include "screens/ClockHold.hpp"
#include "screens/ParticleSystemHelper.hpp"
#include "screens/Rotate.hpp"
#include "screens/VFXTemplates.hpp"

#include "platform/fx/ParticleSystem.hpp"
#include "platform/scene/World.hpp"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace zorbel {
namespace {

TEST(Rotate, TurnsAtItsRateAndStandsStillAtSpeedZero) {
    World world;
    auto& spinning = world.CreateObject("spinning").AddComponent<Rotate>();
    // The angles are degrees per second and speed multiplies them: 90 x 2 over 0.5 s makes 90
    // degrees, done in ten steps of 9. That turn about y carries the z axis onto x.
    spinning.eulerAngles = {0, 90, 0};
    spinning.speed = 2;
    auto& still = world.CreateObject("still").AddComponent<Rotate>();
    still.eulerAngles = {0, 90, 0};
    still.speed = 0;
    world.Advance(0.5, 0.05);
    const glm::vec3 forward = spinning.transform().localRotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1, 1e-3) << "a quarter turn in half a second at speed 2";
    EXPECT_EQ(still.transform().localRotation(), glm::quat(1, 0, 0, 0));
}

TEST(VFXTemplates, ACopyStandsWhereItWasAskedForAndGoesAfterItsTime) {
    World world;
    auto& templates = world.CreateObject("vfx").AddComponent<VFXTemplates>();
    templates.collisionVFX = Prefab("puff", [](World& w, Transform* p) -> GameObject& { return w.CreateObject("puff", p); });
    // The spawn call is static and is handed no templates object, so the component gets a step to
    // start first.
    world.Step(0.01);
    VFXTemplates::SpawnCollisionVFX({1, 2, 3}, 0.5f);
    world.Step(0.01);
    GameObject* puff = world.Find("puff");
    ASSERT_NE(puff, nullptr);
    EXPECT_EQ(puff->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(puff->transform().parent(), nullptr);
    // The count is taken with the first puff still alive. The second puff comes and goes within
    // two steps, which brings the count back, while the first has used only a few hundredths of
    // its half second.
    const std::size_t before = world.objectCount();
    VFXTemplates::SpawnCollisionVFX({4, 0, 0}, 0);
    world.Step(0.01);
    world.Step(0.01);
    EXPECT_EQ(world.objectCount(), before) << "the one with no delay gone a frame later";
    EXPECT_NE(world.Find("puff"), nullptr);
    world.Advance(0.6, 0.01);
    EXPECT_EQ(world.Find("puff"), nullptr);
}

TEST(ParticleSystemHelper, StartsAndStopsEverySystemBelowAndLeavesThoseAlreadyThere) {
    World world;
    GameObject& root = world.CreateObject("effect");
    auto& top = root.AddComponent<ParticleSystem>();
    auto& below = world.CreateObject("child", &root.transform()).AddComponent<ParticleSystem>();
    for (ParticleSystem* s : {&top, &below}) {
        // Neither system may start by itself, or the test could not tell a playing one from an
        // idle one. Looping keeps them from running out before they are stopped.
        s->SetPlayOnAwake(false);
        s->settings.looping = true;
        s->settings.rateOverTime = 50;
    }
    world.Step(0.01);
    top.Play();
    world.Advance(0.1, 0.01);
    // Some particles are alive by now, so a restart that cleared them would show as a smaller
    // number.
    const std::size_t alive = top.particles().size();
    ParticleSystemHelper::StartAllParticles(root);
    EXPECT_EQ(top.particles().size(), alive) << "a playing system is not restarted";
    EXPECT_TRUE(below.isEmitting());
    ParticleSystemHelper::StopAllParticles(root);
    EXPECT_FALSE(top.isEmitting());
    EXPECT_FALSE(below.isEmitting());
}

TEST(ClockHold, HoldsTheClockWhileShownAndGivesBackTheRateItFound) {
    World world;
    GameObject& menu = world.CreateObject("menu");
    // The menu is switched off before the hold is added, so the clock keeps running until the menu
    // is shown.
    menu.SetActive(false);
    menu.AddComponent<ClockHold>();
    GameObject& inner = world.CreateObject("inner");
    inner.SetActive(false);
    inner.AddComponent<ClockHold>();
    world.Step(0.1);
    menu.SetActive(true);
    const double at = world.clock().time();
    world.Advance(1.0, 0.1);
    EXPECT_DOUBLE_EQ(world.clock().time(), at);
    // Holds nest: the menu found a rate of 1 and the inner one finds 0. Closing the inner one
    // therefore puts back 0, and only closing the menu gets the clock going again.
    inner.SetActive(true);
    inner.SetActive(false);
    EXPECT_EQ(world.clock().timeScale(), 0) << "the inner hold gives back the stop it found";
    menu.SetActive(false);
    world.Advance(1.0, 0.1);
    EXPECT_NEAR(world.clock().time(), at + 1.0, 1e-6);
}

}  // namespace
}  // namespace zorbel
