/*
 * Checks transform maths and parenting rules, then loading and unloading scenes by build index.
 * The transform tests share a parent that is moved, turned and scaled at once, so a wrong order of
 * those operations changes the results; child starts as a root and is attached where a test needs
 * it. The scene test asks for work first and finds it done after a later Step.
 */
#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

// Rotations leave tiny remainders where zero is expected, hence the tolerance on each axis.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
protected:
    World world;
    Transform& parent = world.CreateObject("parent").transform();
    Transform& child = world.CreateObject("child").transform();
    void SetUp() override {
        parent.SetPosition({10, 0, 0});
        parent.SetEulerAngles({0, 90, 0});
        parent.SetLocalScale({2, 2, 2});
        child.SetPosition({0, 1, 0});
    }
};

TEST_F(TransformTest, ParentingKeepsWorldPositionOrLocalValuesAsAsked) {
    // True keeps the world pose, so the local values must change: the scale becomes 0.5 to cancel
    // the parent's 2, and the position becomes (0, 0.5, -5).
    child.SetParent(&parent, true);
    ExpectNear(child.position(), {0, 1, 0});
    ExpectNear(child.lossyScale(), {1, 1, 1});

    auto& other = world.CreateObject("other").transform();
    other.SetLocalPosition({1, 0, 0});
    other.SetParent(&parent, false);
    ExpectNear(other.localPosition(), {1, 0, 0});
    // Turned 90 degrees about Y and scaled by 2: local +X lands on world -Z.
    ExpectNear(other.position(), {10, 0, -2});
}

TEST_F(TransformTest, PointConversionRoundTripsAndDirectionsIgnoreScale) {
    const glm::vec3 p{1, 2, 3};
    ExpectNear(parent.InverseTransformPoint(parent.TransformPoint(p)), p);
    // The result has length 1 although the parent's scale is 2: a direction takes the rotation
    // only.
    ExpectNear(parent.TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(parent.forward(), {1, 0, 0});
}

TEST_F(TransformTest, LookAtPointsForwardAtTarget) {
    child.LookAt(glm::vec3(0, 1, 5));
    ExpectNear(child.forward(), {0, 0, 1});
    child.LookAt(glm::vec3(3, 1, 0));
    ExpectNear(child.forward(), {1, 0, 0});
    ExpectNear(child.up(), {0, 1, 0});
    // The view direction is parallel to the usual up axis here, so their cross product is zero and
    // cannot be normalised.
    child.LookAt(glm::vec3(0, 10, 0));  // straight up: no NaN
    ExpectNear(child.forward(), {0, 1, 0});
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    for (glm::vec3 e : {glm::vec3(30, 45, 60), glm::vec3(0, 270, 0), glm::vec3(350, 10, 180)}) {
        child.SetLocalEulerAngles(e);
        const glm::quat back = Transform::EulerToQuat(child.localEulerAngles());
        // Different angles can describe one rotation, so rotations are compared instead. A
        // quaternion and its negative are also the same rotation, hence the absolute value.
        EXPECT_NEAR(std::abs(glm::dot(back, child.localRotation())), 1.0f, 1e-4f);
    }
}

TEST_F(TransformTest, RefusesParentingUnderOwnDescendantAndFindsByPath) {
    child.SetParent(&parent);
    auto& grandchild = world.CreateObject("grandchild", &child).transform();
    LogCapture capture;
    // Would close a loop in the tree. The call is refused and logged, and parent stays a root.
    parent.SetParent(&grandchild);
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_TRUE(capture.HasSubstring("descendant"));
    EXPECT_EQ(parent.Find("child/grandchild"), &grandchild);
    EXPECT_EQ(parent.Find("child/nobody"), nullptr);
    EXPECT_EQ(grandchild.GetSiblingIndex(), 0);
}

TEST(SceneManagerTest, AdditiveLoadAndUnloadByBuildIndexWithDoneFlag) {
    World world;
    int built = 0;
    // The place in this list is the build index: 0 for Main, 1 for Level1.
    world.scenes().SetBuildList({
        {"Main", [&](World& w, Scene&) { w.CreateObject("MainThing"); }},
        {"Level1", [&](World& w, Scene&) { ++built; w.CreateObject("LevelThing"); }},
    });
    ASSERT_NE(world.scenes().LoadScene(0), nullptr);
    auto op = world.scenes().LoadSceneAsync(1);
    EXPECT_FALSE(op->isDone);
    world.Step(0.016);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(built, 1);
    ASSERT_EQ(world.scenes().sceneCount(), 2);
    EXPECT_EQ(world.scenes().GetSceneAt(1)->name(), "Level1");
    EXPECT_EQ(world.scenes().GetSceneByBuildIndex(1)->buildIndex(), 1);
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(world.scenes().activeScene()->name(), "Main");
    EXPECT_NE(world.Find("LevelThing"), nullptr);

    auto unload = world.scenes().UnloadSceneAsync(1);
    world.Step(0.016);
    EXPECT_TRUE(unload->isDone);
    // The builder used only the World, yet its object goes with the scene, so objects made while a
    // builder runs belong to the scene being built.
    EXPECT_EQ(world.Find("LevelThing"), nullptr);
    EXPECT_NE(world.Find("MainThing"), nullptr);
    EXPECT_EQ(world.scenes().sceneCount(), 1);

    LogCapture capture;
    auto bad = world.scenes().LoadSceneAsync(7);
    world.Step(0.016);
    // A failed load still returns an operation, but its flag stays false, so callers must not wait
    // for it without a limit.
    EXPECT_FALSE(bad->isDone);
    EXPECT_TRUE(capture.HasSubstring("build index 7"));
}

}  // namespace
}  // namespace zorbel
