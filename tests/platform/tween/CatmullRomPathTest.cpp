/*
 * Tests a smooth curve through given points, and the tween that moves a transform along it. The
 * curve can be asked by segment and parameter or by a share of its length from 0 to 1, and the
 * tests check that both meet the points and that the second moves at an even pace. The last test
 * steps a world frame by frame to follow a whole flight.
 */
#include "TweenFixture.hpp"

#include "platform/tween/CatmullRomPath.hpp"
#include "platform/scene/TransformTweens.hpp"

#include <algorithm>
#include <limits>

namespace zorbel {
namespace {

// Compares by distance; a tolerance of 0 demands the exact point.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance) {
    EXPECT_NEAR(glm::length(a - b), 0.0f, tolerance) << a.x << "," << a.y << "," << a.z;
}

TEST(CatmullRomPathTest, PassesThroughEveryPointOpenOrClosed) {
    const std::vector<glm::vec3> points = {{0, 0, 0}, {1, 3, 0}, {6, 3, 2}, {7, 0, 0}};
    for (bool closed : {false, true}) {
        SCOPED_TRACE(closed);
        CatmullRomPath path(points, closed);
        // Closing the path adds a segment from the last point back to the first, so four points
        // give four segments instead of three.
        EXPECT_EQ(path.SegmentCount(), closed ? 4 : 3);
        for (int i = 0; i < static_cast<int>(points.size()); ++i) {
            // On the open path i = 3 is one past the last segment, and still has to give the last
            // point.
            ExpectNear(path.Evaluate(i, 0), points[i], 1e-6f);
            ExpectNear(path.PointAt(path.PercentageAt(i)), points[i], 1e-5f);
        }
        ExpectNear(path.PointAt(0), points.front(), 0);
        ExpectNear(path.PointAt(1), closed ? points.front() : points.back(), 0);
        EXPECT_LT(path.PercentageAt(1), path.PercentageAt(2));
    }
}

TEST(CatmullRomPathTest, GoesAtAnEvenPaceHoweverUnevenTheSegments) {
    // One short segment and one ten times longer: by parameter the speed would jump tenfold.
    CatmullRomPath path({{0, 0, 0}, {1, 0.5f, 0}, {11, 0, 0}}, false);
    double shortest = std::numeric_limits<double>::max(), longest = 0;
    glm::vec3 previous = path.PointAt(0);
    for (int i = 1; i <= 100; ++i) {
        const glm::vec3 p = path.PointAt(i / 100.0);
        const double step = glm::length(p - previous);
        shortest = std::min(shortest, step);
        longest = std::max(longest, step);
        previous = p;
    }
    EXPECT_NEAR(path.Length() / 100, (shortest + longest) / 2, path.Length() / 100 * 0.05);
    // Steps are straight distances between 100 equal shares of the length, so a ratio near 1 means
    // an even speed.
    EXPECT_LT(longest / shortest, 1.15);
}

TEST(CatmullRomPathTest, APathWithoutWaypointsStaysPut) {
    CatmullRomPath path({{2, 3, 4}}, false);
    EXPECT_EQ(path.SegmentCount(), 0);
    ExpectNear(path.PointAt(0.5), {2, 3, 4}, 0);
}

using PathTweenTest = TweenFixture;

TEST_F(PathTweenTest, ACoinFliesFromWhereItStandsThroughTheWaypointsIntoTheChest) {
    Transform& coin = world.CreateObject("coin").transform();
    coin.SetPosition({0, 0, 0});
    const glm::vec3 above(2, 3, 0), chest(4, 0, 1);
    coin.SetRotation(Transform::EulerToQuat({0, 30, 0}));
    const glm::quat facing = coin.rotation();
    Tween flight = TransformTweens::Path(coin, {above, chest}, 0.5).SetEase(Ease::Linear).OnComplete(Note("landed"));
    coin.SetPosition({-1, 0, 0});  // moved before the first frame: the path starts here

    float nearestToAbove = 1e9f;
    glm::vec3 first{};
    // 500 steps of 0.001 seconds add up to the tween's 0.5, so the coin must have landed when the
    // loop ends.
    for (int frame = 0; frame < 500; ++frame) {
        world.Step(0.001);
        if (frame == 0) first = coin.position();
        nearestToAbove = std::min(nearestToAbove, glm::length(coin.position() - above));
    }
    EXPECT_LT(glm::length(first - glm::vec3(-1, 0, 0)), 0.1f);
    EXPECT_LT(nearestToAbove, 0.01f);
    ExpectNear(coin.position(), chest, 1e-6f);
    // Following the path moves the coin without turning it: its rotation stays exactly as set
    // before the flight.
    EXPECT_EQ(coin.rotation(), facing);
    EXPECT_EQ(log, std::vector<std::string>{"landed"});
    EXPECT_FALSE(flight.IsActive());
}

}  // namespace
}  // namespace zorbel
