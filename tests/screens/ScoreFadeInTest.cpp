/*
 * Checks a reward display that reveals a number and then a button, one timer interval apart, and
 * hands the number its counting target. SetScore does both jobs: it passes score times multiplier
 * to the ScoreLerp on the number's object and starts the reveal.
 */
#include "platform/scene/World.hpp"
#include "platform/ui/Text.hpp"
#include "screens/ScoreFadeIn.hpp"
#include "screens/ScoreLerp.hpp"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

class ScoreFadeInTest : public ::testing::Test {
protected:
    World world;
};

TEST_F(ScoreFadeInTest, TheFadeInShowsTheNumberThenTheButtonAndSetsWhatTheNumberCountsTo) {
    GameObject& number = world.CreateObject("Text04");
    number.AddComponent<Text>();
    ScoreLerp& lerp = number.AddComponent<ScoreLerp>();
    number.SetActive(false);
    GameObject& button = world.CreateObject("Collect");
    button.SetActive(false);
    ScoreFadeIn& fade = world.CreateObject("Reward").AddComponent<ScoreFadeIn>();
    fade.timer = 0.5f;
    fade.text04 = number;
    fade.collectButton = button;
    fade.SetScore(120, 3);
    // 120 × 3 = 360, and the target is in place while the number's object is still inactive.
    EXPECT_FLOAT_EQ(lerp.scoreTarget, 360);
    // With a timer of 0.5 the checks fall at 0.45, 0.55 and 1.05 s, on either side of each reveal.
    world.Advance(0.45);
    EXPECT_FALSE(number.activeSelf());
    world.Advance(0.1);
    EXPECT_TRUE(number.activeSelf());
    EXPECT_FALSE(button.activeSelf());
    world.Advance(0.5);
    EXPECT_TRUE(button.activeSelf());
}

TEST_F(ScoreFadeInTest, ALargeRewardTimesItsMultiplierStaysPositive) {
    GameObject& number = world.CreateObject("Text04");
    ScoreLerp& lerp = number.AddComponent<ScoreLerp>();
    ScoreFadeIn& fade = world.CreateObject("Reward").AddComponent<ScoreFadeIn>();
    fade.text04 = number;
    // The product, 6,000,000,000, is beyond a 32-bit int's 2,147,483,647, so multiplying in int
    // would overflow.
    fade.SetScore(1'500'000'000, 4);
    EXPECT_FLOAT_EQ(lerp.scoreTarget, 6e9f);
}

}  // namespace
}  // namespace zorbel
