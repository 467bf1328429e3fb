#include "platform/camera/Camera.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/RectTransform.hpp"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

class RectTransformTest : public ::testing::Test {
protected:
    World world;
};

TEST_F(RectTransformTest, AnchoredPositionIsLocalXYAndKeepsZ) {
    GameObject& o = world.CreateObject("keyboard");
    o.transform().SetLocalPosition({1, 2, 3});
    RectTransform& rt = o.AddComponent<RectTransform>();
    EXPECT_EQ(rt.anchoredPosition(), glm::vec2(1, 2));
    rt.SetAnchoredPosition({0, -600});
    EXPECT_EQ(o.transform().localPosition(), glm::vec3(0, -600, 3));
}

TEST_F(RectTransformTest, RectSitsRoundThePivot) {
    RectTransform& rt = world.CreateObject("bar").AddComponent<RectTransform>();
    rt.SetSize({400, 40});
    EXPECT_EQ(rt.rect(), (Rect{-200, -20, 400, 40}));
    rt.SetPivot({0, 1});
    EXPECT_EQ(rt.rect(), (Rect{0, -40, 400, 40}));
    rt.SetSize({-5, 10});
    EXPECT_EQ(rt.rect().width, 0);
}

// A screen layer seen by an orthographic camera one pixel per unit, with the
// layer's root 10 units in front of it and a bubble moved inside it.
TEST_F(RectTransformTest, ScreenPointToLocalPointThroughTheLayerCamera) {
    GameObject& camObject = world.CreateObject("UICamera");
    Camera& uiCamera = camObject.AddComponent<Camera>();
    uiCamera.SetPixelSize(1000, 2000);
    uiCamera.SetOrthographic(true);
    uiCamera.SetOrthographicSize(1000);

    GameObject& root = world.CreateObject("canvas");
    root.transform().SetPosition({0, 0, 10});
    GameObject& bubbleObject = world.CreateObject("bubble", &root.transform());
    RectTransform& bubble = bubbleObject.AddComponent<RectTransform>();
    bubble.SetAnchoredPosition({100, 200});
    bubbleObject.transform().SetLocalScale({2, 2, 2});

    glm::vec2 local;
    ASSERT_TRUE(bubble.ScreenPointToLocalPoint({800, 1400}, &uiCamera, local));
    // Pixel (800, 1400) is world (300, 400); relative to the bubble (200, 200), halved by its scale.
    EXPECT_NEAR(local.x, 100, 1e-3);
    EXPECT_NEAR(local.y, 100, 1e-3);

    // A camera that looks away from the layer cannot see it.
    camObject.transform().SetEulerAngles({0, 180, 0});
    EXPECT_FALSE(bubble.ScreenPointToLocalPoint({800, 1400}, &uiCamera, local));
}

TEST_F(RectTransformTest, WithoutACameraThePixelIsAWorldPoint) {
    GameObject& o = world.CreateObject("label");
    o.transform().SetPosition({50, 60, 0});
    RectTransform& rt = o.AddComponent<RectTransform>();
    glm::vec2 local;
    ASSERT_TRUE(rt.ScreenPointToLocalPoint({70, 100}, nullptr, local));
    EXPECT_EQ(local, glm::vec2(20, 40));
}

}  // namespace
}  // namespace zorbel
