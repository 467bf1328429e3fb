/*
 * Checks the camera's conversions between world points, screen pixels and rays, the choice of a
 * world's main camera, and where a ray meets a plane. Screen points carry the pixel position in x
 * and y, counted from the bottom left, and the depth in front of the camera in z. Known
 * projections are tested first, then round trips from world to screen and back. The last test
 * joins the two halves by casting a ray through a projected point onto a plane.
 */
#include "platform/camera/Camera.hpp"
#include "platform/camera/Plane.hpp"
#include "platform/scene/World.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace zorbel {
namespace {

class CameraTest : public ::testing::Test {
protected:
    // Fixes a portrait picture of 1080 by 1920 pixels so that results do not depend on a default
    // size. Each call adds another object to the same world, in creation order.
    Camera& MakeCamera(glm::vec3 position, glm::vec3 euler, bool orthographic) {
        GameObject& o = world.CreateObject("camera");
        o.transform().SetPosition(position);
        o.transform().SetEulerAngles(euler);
        Camera& c = o.AddComponent<Camera>();
        c.SetPixelSize(1080, 1920);
        c.SetOrthographic(orthographic);
        return c;
    }

    // Removes the part of the offset that runs along the ray and measures what is left, the
    // perpendicular distance. This holds only for a direction of unit length.
    static float DistanceFromRay(const Ray& ray, glm::vec3 point) {
        const glm::vec3 along = ray.direction * glm::dot(point - ray.origin, ray.direction);
        return glm::length(point - ray.origin - along);
    }

    World world;
};

TEST_F(CameraTest, KnownProjections) {
    Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 0}, false);
    cam.SetPixelSize(1000, 1000);
    cam.SetFieldOfView(90);
    EXPECT_EQ(cam.WorldToScreenPoint({0, 0, 10}), glm::vec3(500, 500, 10));
    // +X is right and +Y up on screen; at 90 degrees the view is as wide as it is deep.
    const glm::vec3 corner = cam.WorldToScreenPoint({10, 10, 10});
    // With a 90 degree view the half height at depth 10 is 10 * tan 45° = 10, so this point is
    // exactly the top right corner.
    EXPECT_NEAR(corner.x, 1000, 1e-3);
    EXPECT_NEAR(corner.y, 1000, 1e-3);
    // A negative depth is how a caller can tell that a point is behind the camera.
    EXPECT_LT(cam.WorldToScreenPoint({0, 0, -5}).z, 0);

    cam.transform().SetEulerAngles({0, 180, 0});
    // After a half turn the camera looks along -Z and world +X is on its left, below the middle at
    // 500.
    EXPECT_LT(cam.WorldToScreenPoint({1, 0, -10}).x, 500);

    cam.SetOrthographic(true);
    cam.SetOrthographicSize(5);
    cam.transform().SetEulerAngles({0, 0, 0});
    // The orthographic size is half the visible height, so (5, -5) is the bottom right corner
    // whatever its depth.
    EXPECT_EQ(cam.WorldToScreenPoint({5, -5, 3}), glm::vec3(1000, 0, 3));
}

TEST_F(CameraTest, WorldToScreenToRayComesBackToThePoint) {
    const glm::vec3 points[] = {{0, 0, 10}, {3, -2, 7}, {-4, 5, 30}, {0.5f, 0.5f, 1}};
    for (bool ortho : {false, true}) {
        Camera& cam = MakeCamera({1, 8, -6}, {30, -20, 5}, ortho);
        for (glm::vec3 local : points) {
            // The points are given in the camera's own space, so their z is the depth the screen
            // point must report.
            const glm::vec3 world = cam.transform().TransformPoint(local);
            const glm::vec3 screen = cam.WorldToScreenPoint(world);
            EXPECT_NEAR(screen.z, local.z, 1e-3) << "depth";
            // Only the pixel is passed on. A ray has no depth, so the test asks that it passes
            // through the point.
            const Ray ray = cam.ScreenPointToRay(glm::vec2(screen));
            EXPECT_NEAR(DistanceFromRay(ray, world), 0, 1e-3) << (ortho ? "ortho" : "perspective");
            // The point must lie ahead of the ray's origin, which the distance to an endless line
            // would not show.
            EXPECT_GT(glm::dot(world - ray.origin, ray.direction), 0);
            EXPECT_NEAR(glm::distance(cam.ScreenToWorldPoint(screen), world), 0, 1e-3);
        }
    }
}

TEST_F(CameraTest, PointOnTheCameraPlaneStaysFinite) {
    Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 0}, false);
    // The depth is zero here, and a plain perspective division would give infinity.
    const glm::vec3 s = cam.WorldToScreenPoint({1, 0, 0});
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
}

TEST_F(CameraTest, MainIsTheEnabledMarkedCameraOnAnActiveObject) {
    Camera& ui = MakeCamera({}, {}, true);
    // A camera nobody has marked is not used as a fallback.
    EXPECT_EQ(Camera::Main(world), nullptr);
    Camera& main = MakeCamera({}, {}, false);
    main.SetMainCamera(true);
    EXPECT_EQ(Camera::Main(world), &main);
    main.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(world), nullptr);
    EXPECT_FALSE(ui.isMainCamera());
}

// The world keeps its cameras in a list of their own; the first main one is still the one a walk
// of the objects in creation order finds, whenever each camera was attached, and a destroyed or
// hidden one is never it.
TEST_F(CameraTest, MainFollowsTheObjectsCreationOrderNotTheCamerasAttachment) {
    // The object comes first but gets its camera last, which sets creation order against
    // attachment order.
    GameObject& older = world.CreateObject("older");
    Camera& newer = MakeCamera({}, {}, false);
    newer.SetMainCamera(true);
    Camera& first = older.AddComponent<Camera>();
    first.SetMainCamera(true);
    EXPECT_EQ(Camera::Main(world), &first);
    older.SetActive(false);
    EXPECT_EQ(Camera::Main(world), &newer);
    older.SetActive(true);
    world.Destroy(first);
    // The destruction is given a step to take effect before the main camera is asked for again.
    world.Step(0.1);
    EXPECT_EQ(Camera::Main(world), &newer);
    world.Destroy(newer.gameObject());
    world.Step(0.1);
    EXPECT_EQ(Camera::Main(world), nullptr);
    World other;
    other.CreateObject("theirs").AddComponent<Camera>().SetMainCamera(true);
    EXPECT_EQ(Camera::Main(world), nullptr) << "another world's camera is not this one's";
}

struct RayCase {
    // Becomes the end of the test's name through the lambda below, so it must be unique and hold
    // only characters GoogleTest accepts there.
    const char* name;
    glm::vec3 origin, direction;
    bool hits;
    // The signed distance along the normalised direction. It is expected on a miss too: negative
    // for a plane behind, 0 when there is no crossing.
    float enter;
};

class PlaneRaycast : public ::testing::TestWithParam<RayCase> {};

// The plane of the seats: through (0, 0, 5), facing the camera.
TEST_P(PlaneRaycast, MeetsOnlyAhead) {
    const RayCase& c = GetParam();
    const Plane plane({0, 0, -1}, {0, 0, 5});
    // A value no case expects, so a Raycast that left it untouched would fail.
    float enter = -99;
    EXPECT_EQ(plane.Raycast(Ray(c.origin, c.direction), enter), c.hits);
    EXPECT_NEAR(enter, c.enter, 1e-5);
}

// In the slanted case (0, 3, 4) has length 5, so each unit along the ray gains 0.8 in z. The 4
// units from z = 1 to the plane at 5 take 4 / 0.8 = 5.
INSTANTIATE_TEST_SUITE_P(Cases, PlaneRaycast,
                         ::testing::Values(RayCase{"Ahead", {0, 0, 0}, {0, 0, 2}, true, 5},
                                           RayCase{"Slanted", {0, 0, 1}, {0, 3, 4}, true, 5},
                                           RayCase{"FromBehindThePlane", {0, 0, 9}, {0, 0, -1}, true, 4},
                                           RayCase{"PlaneBehind", {0, 0, 0}, {0, 0, -1}, false, -5},
                                           RayCase{"Parallel", {0, 0, 0}, {1, 0, 0}, false, 0},
                                           RayCase{"ZeroDirection", {0, 0, 0}, {0, 0, 0}, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Plane, ZeroNormalMeetsNothing) {
    const Plane plane({0, 0, 0}, {0, 0, 5});
    float enter = -1;
    // A zero normal gives the plane no orientation, so even a ray that would reach its point
    // counts as a miss.
    EXPECT_FALSE(plane.Raycast(Ray({0, 0, 0}, {0, 0, 1}), enter));
}

// Where earned coins start: a screen point cast from the main camera onto the seats' plane.
TEST_F(CameraTest, RayFromAScreenPointHitsTheSeatPlaneWhereThatPointShows) {
    Camera& cam = MakeCamera({0, 6, -8}, {25, 0, 0}, false);
    const glm::vec3 seatPoint{1.5f, 0.7f, 2};
    const Ray ray = cam.ScreenPointToRay(glm::vec2(cam.WorldToScreenPoint(seatPoint)));
    // The plane passes through z = 2, the depth of the chosen point, so the ray through its pixel
    // must cross the plane right there.
    const Plane plane({0, 0, -1}, {0, 0, 2});
    float enter = 0;
    ASSERT_TRUE(plane.Raycast(ray, enter));
    EXPECT_NEAR(glm::distance(ray.GetPoint(enter), seatPoint), 0, 1e-3);
}

}  // namespace
}  // namespace zorbel
