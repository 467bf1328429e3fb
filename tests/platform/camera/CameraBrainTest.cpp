/*
 * Tests how a brain drives a real camera from the virtual cameras in its world. On each world step
 * it picks the live virtual camera with the highest priority and gives the real camera that shot's
 * position, aim and field of view, at once or through a timed blend. Tests therefore change the
 * shots first, step the world, and only then read the camera.
 */
#include "platform/camera/Camera.hpp"
#include "platform/camera/CameraBrain.hpp"
#include "platform/camera/VirtualCamera.hpp"
#include "platform/scene/World.hpp"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class CameraBrainTest : public ::testing::Test {
protected:
    // The brain sits on the same object as the camera it moves.
    CameraBrainTest() {
        GameObject& o = world.CreateObject("Main Camera");
        camera = &o.AddComponent<Camera>();
        camera->SetMainCamera(true);
        brain = &o.AddComponent<CameraBrain>();
    }

    // Gives each shot an object of its own, so it can be switched off or placed without touching
    // the others.
    VirtualCamera& Shot(const char* name, int priority, glm::vec3 position) {
        GameObject& o = world.CreateObject(name);
        o.transform().SetPosition(position);
        VirtualCamera& v = o.AddComponent<VirtualCamera>();
        v.SetPriority(priority);
        return v;
    }

    glm::vec3 CameraPosition() const { return camera->transform().position(); }

    World world;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(CameraBrainTest, FilmsThroughTheLiveCameraWithTheHighestPriority) {
    VirtualCamera& low = Shot("zoom out", 10, {0, 5, -10});
    VirtualCamera& high = Shot("zoom in", 20, {1, 2, -3});
    world.Step(kFrame);
    EXPECT_EQ(brain->activeVirtualCamera(), &high);
    EXPECT_EQ(CameraPosition(), glm::vec3(1, 2, -3));

    // Turning a camera's object off is how camera sets switch shots.
    high.gameObject().SetActive(false);
    // The choice is made during the step, so switching the object off shows only after it.
    world.Step(kFrame);
    EXPECT_EQ(brain->activeVirtualCamera(), &low);
    EXPECT_EQ(CameraPosition(), glm::vec3(0, 5, -10));

    high.gameObject().SetActive(true);
    // Both now have priority 20. The other camera was reactivated a moment ago, which makes it the
    // latest to go live.
    low.SetPriority(20);
    world.Step(kFrame);
    EXPECT_EQ(brain->activeVirtualCamera(), &high) << "a tie goes to the camera made live last";
    // Switching off and on again with no step in between is enough to renew a camera's place in
    // the order.
    low.SetEnabled(false);
    low.SetEnabled(true);
    world.Step(kFrame);
    EXPECT_EQ(brain->activeVirtualCamera(), &low);
}

TEST_F(CameraBrainTest, FollowsWithAnOffsetAndLooksAtItsTarget) {
    GameObject& player = world.CreateObject("player");
    GameObject& table = world.CreateObject("table");
    table.transform().SetPosition({0, 1, 4});
    VirtualCamera& shot = Shot("zoom out", 10, {});
    shot.SetFollow(&player.transform());
    shot.SetLookAt(&table.transform());
    // The player stands at the origin, so the camera's expected position is the offset itself.
    shot.SetFollowOffset({0, 3, -6});
    shot.SetFieldOfView(40);

    world.Step(kFrame);
    EXPECT_EQ(CameraPosition(), glm::vec3(0, 3, -6));
    const glm::vec3 toTable = glm::normalize(glm::vec3(0, 1, 4) - CameraPosition());
    // The dot product of two unit vectors is 1 only when they point the same way.
    EXPECT_NEAR(glm::dot(camera->transform().forward(), toTable), 1, 1e-5);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40);
    // A camera aimed straight at the table shows it in the middle of the picture.
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 1, 4}).x, camera->pixelWidth() / 2.0f, 1e-2);

    player.transform().SetPosition({2, 0, 0});
    world.Step(kFrame);
    // The offset is added to the target's new position: (2, 0, 0) + (0, 3, -6).
    EXPECT_EQ(CameraPosition(), glm::vec3(2, 3, -6));
}

TEST_F(CameraBrainTest, DestroyedTargetsLeaveTheShotWhereItWas) {
    GameObject& seat = world.CreateObject("seat");
    seat.transform().SetPosition({4, 0, 0});
    VirtualCamera& shot = Shot("zoom in", 10, {});
    shot.SetFollow(&seat.transform());
    shot.SetLookAt(&seat.transform());
    world.Step(kFrame);
    // Taken while the seat still exists, as the place the shot has to keep.
    const glm::vec3 before = CameraPosition();

    world.Destroy(seat);
    world.Step(kFrame);
    // A second step makes sure the shot is also evaluated after the destruction has been through a
    // whole step.
    world.Step(kFrame);
    EXPECT_EQ(shot.follow(), nullptr);
    EXPECT_EQ(shot.lookAt(), nullptr);
    EXPECT_EQ(CameraPosition(), before);
}

TEST_F(CameraBrainTest, WithoutALiveCameraTheCameraStays) {
    // A position no shot uses, so any move by the brain would be noticed.
    camera->transform().SetPosition({7, 7, 7});
    VirtualCamera& shot = Shot("only", 10, {1, 1, 1});
    shot.gameObject().SetActive(false);
    world.Step(kFrame);
    EXPECT_EQ(brain->activeVirtualCamera(), nullptr);
    EXPECT_EQ(CameraPosition(), glm::vec3(7, 7, 7));
}

TEST_F(CameraBrainTest, ABlendEasesFromWhereTheCameraStands) {
    brain->SetBlendDuration(1);
    VirtualCamera& out = Shot("zoom out", 10, {0, 0, 0});
    world.Step(kFrame);
    EXPECT_EQ(CameraPosition(), glm::vec3(0, 0, 0)) << "the first shot is taken at once";

    VirtualCamera& in = Shot("zoom in", 20, {10, 0, 0});
    // Half of the blend's one second, taken in a single step.
    world.Step(0.5);
    EXPECT_TRUE(brain->isBlending());
    EXPECT_NEAR(CameraPosition().x, 5, 1e-4);  // half way in time, half way along the ease
    world.Step(0.25);
    // The ease is 3t² - 2t³: at t = 0.75 that is 1.6875 - 0.84375 = 0.84375 of the 10 units. At t
    // = 0.5 it gives exactly one half.
    EXPECT_NEAR(CameraPosition().x, 8.4375, 1e-4);
    world.Step(0.25);
    EXPECT_FALSE(brain->isBlending());
    // 0.5 + 0.25 + 0.25 is exactly 1 in binary, so the blend is complete and the position can be
    // compared without a tolerance.
    EXPECT_EQ(CameraPosition(), glm::vec3(10, 0, 0));
    EXPECT_EQ(brain->activeVirtualCamera(), &in);
    (void)out;
}

}  // namespace
}  // namespace zorbel
