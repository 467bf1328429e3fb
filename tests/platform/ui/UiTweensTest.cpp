/*
 * Checks the tweens that drive images, texts and rectangles, by starting one, stepping the world
 * by fixed amounts and reading the component back. Most use a linear ease, so that the value
 * halfway can be worked out by hand.
 */
#include "platform/scene/World.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiTweens.hpp"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

class UiTweensTest : public ::testing::Test {
protected:
    // Compares with a tolerance, since the channels come from summed time steps.
    static void ExpectColor(const Color& actual, const Color& expected) {
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4) << "channel " << i;
    }

    World world;
};

TEST_F(UiTweensTest, TintMovesAllFourChannels) {
    Image& image = world.CreateObject("bubble").AddComponent<Image>();
    UiTweens::Tint(image, {1, 0, 0, 0.5f}, 1).SetEase(Ease::Linear);
    world.Step(0.5);
    // Halfway from the white the image starts with: green and blue go from 1 to 0.5 and alpha from
    // 1 to 0.75.
    ExpectColor(image.color(), {1, 0.5f, 0.5f, 0.75f});
    world.Step(0.5);
    ExpectColor(image.color(), {1, 0, 0, 0.5f});
}

TEST_F(UiTweensTest, FadeLeavesTheColourFreeAndReachesTheMesh) {
    Text& label = world.CreateObject("rule").AddComponent<Text>();
    label.SetText("<#FF9E00>K");
    UiTweens::Fade(label, 0, 0.15).SetEase(Ease::Linear);
    world.Step(0.05);
    // Passing the current alpha back keeps the fade where it is. The fade writes alpha alone, so
    // the green set here lasts to the end.
    label.SetColor({0, 1, 0, label.alpha()});
    world.Step(0.1);
    ExpectColor(label.color(), {0, 1, 0, 0});
    EXPECT_EQ(label.layout().mesh.colors[0], (Color32{255, 158, 0, 0}));
}

TEST_F(UiTweensTest, FillStaysWithinZeroOne) {
    Image& strike = world.CreateObject("strike").AddComponent<Image>();
    strike.SetFillAmount(0);
    // This ease runs past its end value before it settles, so without a limit the fill would go
    // above 1 on the way.
    UiTweens::Fill(strike, 1, 0.5).SetEase(Ease::OutBack);
    for (int i = 0; i < 30; ++i) {
        world.Step(1.0 / 60);
        EXPECT_LE(strike.fillAmount(), 1);
    }
    EXPECT_EQ(strike.fillAmount(), 1);
}

// The keyboard slide: a kept tween of the anchored y, played out and back in from where it stands.
TEST_F(UiTweensTest, AnchoredYSlidesBothWaysAndLeavesXAlone) {
    RectTransform& keyboard = world.CreateObject("keyboard").AddComponent<RectTransform>();
    keyboard.SetAnchoredPosition({30, 0});
    // Without SetAutoKill(false) the finished tween would be dropped; a kept one can be turned
    // round.
    Tween slide = UiTweens::AnchorMoveY(keyboard, -600, 0.1).SetEase(Ease::Linear).SetAutoKill(false);
    world.Step(0.05);
    EXPECT_NEAR(keyboard.anchoredPosition().y, -300, 1e-3);
    slide.PlayBackwards();
    world.Step(0.05);
    // It had used 0.05 of its 0.1 seconds, so 0.05 back brings it to 0.
    EXPECT_NEAR(keyboard.anchoredPosition().y, 0, 1e-3);
    EXPECT_EQ(keyboard.anchoredPosition().x, 30);

    UiTweens::AnchorMove(keyboard, {0, 100}, 0.1);
    world.Step(0.1);
    EXPECT_EQ(keyboard.anchoredPosition(), glm::vec2(0, 100));
}

TEST_F(UiTweensTest, ATweenDiesWithItsComponent) {
    GameObject& row = world.CreateObject("row");
    RectTransform& rect = row.AddComponent<RectTransform>();
    Tween move = UiTweens::AnchorMove(rect, {100, 100}, 1);
    world.Destroy(rect);
    world.Step(0.25);  // the component goes at the end of this frame
    // Read after the frame that removes the component, because the tween may still move the row
    // during that frame.
    const glm::vec3 reached = row.transform().localPosition();
    EXPECT_LT(reached.x, 100);
    world.Step(0.25);
    world.Step(0.25);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(row.transform().localPosition(), reached);
}

}  // namespace
}  // namespace zorbel
