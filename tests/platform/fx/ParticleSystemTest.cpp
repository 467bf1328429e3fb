/*
 * Runs particle systems inside a world and checks how many particles exist, where they are and how
 * they are drawn. Settings drive emission through bursts and a steady rate, and the particles then
 * move, age and die as the world advances. Fixing the minimum and maximum of a range to the same
 * value removes the randomness, so counts and distances can be worked out by hand. Vertices are
 * produced only on request, from the camera axes passed in.
 */
#include "platform/scene/World.hpp"
#include "platform/fx/ParticleSystem.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace zorbel {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    // Made inside a build scope so that the settings are in place before it wakes and plays.
    ParticleSystem& Make(const ParticleSettings& settings, glm::vec3 at = glm::vec3(0)) {
        // The scope ends when the function returns, by which time the position and settings are
        // set.
        World::BuildScope scope(world);
        GameObject& object = world.CreateObject("effect");
        object.transform().SetLocalPosition(at);
        auto& system = object.AddComponent<ParticleSystem>();
        system.settings = settings;
        return system;
    }

    // One burst at time zero. Equal lifetime limits make the whole burst die at the same moment.
    static ParticleSettings Burst(int count, float lifetime) {
        ParticleSettings s;
        s.bursts = {{0, count}};
        s.minLifetime = s.maxLifetime = lifetime;
        return s;
    }

    World world;
};

TEST_F(ParticleSystemTest, BurstsLiveTheirLifetimeAndThenTheSystemStops) {
    ParticleSettings s = Burst(30, 1);
    s.bursts.push_back({0.5f, 10});
    ParticleSystem& system = Make(s);
    world.Advance(0.25);
    EXPECT_EQ(system.particleCount(), 30u);
    world.Advance(0.5);
    EXPECT_EQ(system.particleCount(), 40u) << "the second burst at 0.5 s";
    world.Advance(0.5);
    // At 1.25 s the first 30 have passed their one second, while the 10 born at 0.5 s live until
    // 1.5 s.
    EXPECT_EQ(system.particleCount(), 10u) << "the first burst's second is over";
    EXPECT_TRUE(system.isPlaying()) << "particles are still alive";
    EXPECT_FALSE(system.isEmitting());
    world.Advance(0.6);
    EXPECT_EQ(system.particleCount(), 0u);
    EXPECT_TRUE(system.isStopped());
}

TEST_F(ParticleSystemTest, AnEffectLeftBehindGoesWhenItsLastSystemStops) {
    ParticleSystem& smoke = Make(Burst(5, 2));
    // Only the smoke asks for the object to go, yet its request has to wait for the other system
    // on the same object.
    smoke.destroyWhenDone = true;
    auto& flash = smoke.gameObject().AddComponent<ParticleSystem>();
    flash.settings = Burst(5, 3);
    // The token can still be asked after the object is gone, when a reference to the object could
    // not be used.
    const LifeToken alive = smoke.gameObject().token();
    // 2.5 s falls between the smoke's 2 s and the flash's 3 s.
    world.Advance(2.5);
    EXPECT_TRUE(alive.Alive()) << "the flash still burns";
    world.Advance(1);
    EXPECT_FALSE(alive.Alive());
}

TEST_F(ParticleSystemTest, RateEmitsOverTheCycleAndLoopingCyclesBurstAgain) {
    struct Case {
        bool looping;
        float seconds;
        int expected;
    };
    // 20 a second for a 1 s cycle, a burst of 5 at the start of each cycle, lives longer than the test.
    const Case cases[] = {{false, 0.5f, 15}, {false, 1.1f, 25}, {false, 3.0f, 25}, {true, 2.5f, 65}};
    // Half a second gives 5 + 20 * 0.5 = 15, and a finished single cycle 5 + 20 = 25 however long
    // it is left. Looping for 2.5 s gives 50 from the rate and bursts at 0, 1 and 2 s: 65.
    for (const Case& c : cases) {
        ParticleSettings s = Burst(5, 100);
        s.rateOverTime = 20;
        s.duration = 1;
        s.looping = c.looping;
        ParticleSystem& system = Make(s);
        world.Advance(c.seconds);
        // One particle of tolerance allows for how the rate's fractions fall on the steps.
        EXPECT_NEAR(static_cast<int>(system.particleCount()), c.expected, 1)
            << (c.looping ? "looping " : "once ") << c.seconds << " s";
        EXPECT_EQ(system.isEmitting(), c.looping || c.seconds < 1);
        world.Destroy(system.gameObject());
    }
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndTheCapHoldsEmissionBack) {
    ParticleSettings s;
    s.rateOverTime = 100;
    s.looping = true;
    // One second at this rate would make 100 particles and none die within 10 s, so the count
    // stops at the cap.
    s.maxParticles = 40;
    s.minLifetime = s.maxLifetime = 10;
    ParticleSystem& system = Make(s);
    world.Advance(1);
    EXPECT_EQ(system.particleCount(), 40u);
    system.Stop();
    // The 40 particles have most of their 10 s left, so they must be cleared for the count to
    // reach zero.
    system.Clear();
    world.Advance(1);
    EXPECT_EQ(system.particleCount(), 0u);
    system.Emit(3);
    EXPECT_EQ(system.particleCount(), 3u) << "Emit works on a stopped system";
    system.Play();
    world.Advance(0.1);
    // A tenth of a second at 100 a second adds new particles to the three that are still alive.
    EXPECT_GT(system.particleCount(), 3u);
}

TEST_F(ParticleSystemTest, ParticlesFlyWithinTheConeAtTheirSpeedAndFallUnderGravity) {
    ParticleSettings s = Burst(200, 5);
    s.minSpeed = 2;
    s.maxSpeed = 3;
    s.direction = {1, 0, 0};
    // The angle is measured from the axis to the edge of the cone, as the check on each particle's
    // direction below shows.
    s.coneAngle = 30;
    const glm::vec3 origin(5, 1, -2);
    ParticleSystem& cone = Make(s, origin);
    // Make has assigned the settings to the first system, so the same variable can be altered for
    // the second.
    s.direction = {0, 1, 0};
    s.coneAngle = 0;
    s.minSpeed = s.maxSpeed = 0;
    s.gravity = {0, -10, 0};
    ParticleSystem& falling = Make(s, origin);
    world.Advance(1);
    ASSERT_EQ(cone.particleCount(), 200u);
    for (const Particle& p : cone.particles()) {
        const glm::vec3 d = cone.WorldPosition(p) - origin;
        // After one second the distance travelled equals the speed, so it lies between 2 and 3.
        EXPECT_GE(glm::length(d), 2 - 1e-3f);
        EXPECT_LE(glm::length(d), 3 + 1e-3f);
        EXPECT_LE(std::acos(glm::dot(glm::normalize(d), glm::vec3(1, 0, 0))), 30 * 3.14159f / 180 + 1e-3f);
    }
    const Bounds b = cone.WorldBounds();
    EXPECT_GT(b.size().y, 0.5f) << "the cone spreads, not a line";
    for (const Particle& p : falling.particles()) {
        const glm::vec3 d = falling.WorldPosition(p) - origin;
        // Half of 10 times 1² is 5. The tolerance covers the error of moving in discrete steps.
        EXPECT_NEAR(d.y, -5, 0.2f) << "half g t squared";
        EXPECT_NEAR(d.x, 0, 1e-4f);
    }
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindAndLocalOnesRideTheObject) {
    ParticleSettings s = Burst(10, 5);
    s.minSpeed = s.maxSpeed = 0;
    ParticleSystem& world_ = Make(s);
    s.space = SimulationSpace::Local;
    ParticleSystem& local = Make(s);
    world.Advance(0.1);
    // Moved only after the burst, and the particles have no speed of their own, so their place
    // afterwards depends on the simulation space alone.
    for (ParticleSystem* p : {&world_, &local}) p->transform().SetLocalPosition({3, 0, 0});
    world.Advance(0.1);
    EXPECT_NEAR(world_.WorldBounds().center().x, 0, 1e-4f);
    EXPECT_NEAR(local.WorldBounds().center().x, 3, 1e-4f);
}

TEST_F(ParticleSystemTest, AScaledEffectSpreadsAndGrowsWithItsScale) {
    ParticleSettings s = Burst(50, 5);
    s.minSpeed = s.maxSpeed = 4;
    // 180 degrees opens the cone to all directions, so the distance is checked instead of a
    // position.
    s.coneAngle = 180;
    s.minSize = s.maxSize = 1;
    ParticleSystem& full = Make(s);
    ParticleSystem& half = Make(s);
    half.transform().SetLocalScale(glm::vec3(0.5f));
    world.Advance(0.5);
    EXPECT_NEAR(glm::length(full.WorldPosition(full.particles()[0])), 2, 1e-3f);
    // The scale applies to the travel as well: 4 * 0.5 s = 2 units at full size, 1 at half.
    EXPECT_NEAR(glm::length(half.WorldPosition(half.particles()[0])), 1, 1e-3f);
    EXPECT_NEAR(half.CurrentSize(half.particles()[0]), 0.5f, 1e-5f);
}

TEST_F(ParticleSystemTest, ColourAndSizeFollowTheirCurvesIntoCameraFacingQuads) {
    ParticleSettings s = Burst(1, 2);
    s.minSpeed = s.maxSpeed = 0;
    s.minSize = s.maxSize = 2;
    s.startColors = {{1, 0.5f, 0, 1}};
    s.colorOverLife = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    s.sizeOverLife = {{0, 0}, {0.5f, 1}, {1, 0}};
    ParticleSystem& system = Make(s, {1, 2, 3});
    world.Advance(1);
    ASSERT_EQ(system.particleCount(), 1u);
    const Particle& p = system.particles()[0];
    // At 1 s of a 2 s life the size curve is at its top of 1, times the start size of 2. The alpha
    // is half way from 1 to 0.
    EXPECT_NEAR(system.CurrentSize(p), 2, 1e-3f);
    EXPECT_NEAR(system.CurrentColor(p).a, 0.5f, 1e-3f);

    // The camera axes are turned 45 degrees, so quads laid out along the world axes would fail the
    // normal check.
    const glm::vec3 right = glm::normalize(glm::vec3(1, 0, 1)), up(0, 1, 0);
    std::vector<ParticleVertex> quads;
    system.AppendQuads(right, up, quads);
    ASSERT_EQ(quads.size(), 4u);
    const glm::vec3 normal = glm::cross(right, up);
    glm::vec3 centre(0);
    for (const ParticleVertex& v : quads) {
        centre += v.position / 4.0f;
        EXPECT_NEAR(glm::dot(v.position - glm::vec3(1, 2, 3), normal), 0, 1e-4f) << "faces the camera";
        // Each corner lies 1 to the side and 1 up or down from the centre, so its distance is the
        // square root of 2.
        EXPECT_NEAR(glm::length(v.position - glm::vec3(1, 2, 3)), std::sqrt(2.0f), 1e-3f) << "a 2 x 2 square";
    }
    EXPECT_NEAR(glm::length(centre - glm::vec3(1, 2, 3)), 0, 1e-4f);
    EXPECT_NEAR(glm::length(quads[2].position - quads[0].position), 2 * std::sqrt(2.0f), 1e-3f) << "0 and 2 are opposite";
    // Premultiplied: orange at half alpha.
    EXPECT_EQ(quads[0].color, (Color32{128, 64, 0, 128}));

    // Additive particles keep their premultiplied colour, 1 * 0.5 * 255 rounded to 128 and 0.5 *
    // 0.5 * 255 to 64, but carry alpha 0, so blending adds light without covering what is behind.
    system.settings.additive = true;
    // AppendQuads adds to the end of the vector, so without this the first vertex would still be
    // the old one.
    quads.clear();
    system.AppendQuads(right, up, quads);
    EXPECT_EQ(quads[0].color, (Color32{128, 64, 0, 0}));
}

}  // namespace
}  // namespace zorbel
