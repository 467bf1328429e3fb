/*
 * Checks the state rules of the interface elements, the animator's triggers and the particle
 * system's start. Each test builds objects in a fresh world, calls the setters and reads the
 * result straight back, without stepping a frame, so the effects have to be immediate. Buttons
 * also depend on their ancestors, and particles on when the object wakes.
 */
#include "platform/scene/World.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/fx/ParticleSystem.hpp"
#include "platform/ui/Slider.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace zorbel {
namespace {

class ElementsTest : public ::testing::Test {
protected:
    World world;
};

TEST_F(ElementsTest, FillAmountIsClampedToZeroOne) {
    Image& image = world.CreateObject("ring").AddComponent<Image>();
    EXPECT_EQ(image.fillAmount(), 1);
    // NaN needs its own case because it compares false with both limits; it has to end up as 0 and
    // not pass through the clamp.
    const std::pair<float, float> cases[] = {
        {0.55f, 0.55f}, {-0.1f, 0}, {1.5f, 1}, {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 1}};
    for (auto [in, out] : cases) {
        image.SetFillAmount(in);
        EXPECT_EQ(image.fillAmount(), out) << in;
    }
}

TEST_F(ElementsTest, SetAlphaKeepsTheColour) {
    Image& image = world.CreateObject("bg").AddComponent<Image>();
    image.SetColor({0.2f, 0.4f, 0.6f, 0.8f});
    image.SetAlpha(0);
    EXPECT_EQ(image.color(), Color(0.2f, 0.4f, 0.6f, 0));
}

TEST_F(ElementsTest, ButtonClicksOnlyWhenItCanBePressed) {
    GameObject& object = world.CreateObject("next");
    Button& button = object.AddComponent<Button>();
    int clicks = 0;
    Connection c = button.onClick.Subscribe([&] { ++clicks; });

    // Click reports whether it went through. The button's own flag, the component's enabled state
    // and the object's active state can each block it, and a blocked click is not counted.
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    EXPECT_FALSE(button.Click());
    button.SetInteractable(true);
    button.SetEnabled(false);
    EXPECT_FALSE(button.Click());
    button.SetEnabled(true);
    object.SetActive(false);
    EXPECT_FALSE(button.Click());
    object.SetActive(true);
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(clicks, 2);
}

TEST_F(ElementsTest, AButtonUnderAHiddenOrShrunkPanelCannotBePressed) {
    GameObject& panel = world.CreateObject("panel");
    // The button sits two levels down and is never changed itself, so what blocks it has to come
    // from above.
    GameObject& holder = world.CreateObject("holder", &panel.transform());
    Button& button = world.CreateObject("next", &holder.transform()).AddComponent<Button>();
    int clicks = 0;
    Connection c = button.onClick.Subscribe([&] { ++clicks; });
    panel.SetActive(false);
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_FALSE(button.Click());
    panel.SetActive(true);
    EXPECT_TRUE(button.IsInteractable());
    EXPECT_TRUE(button.Click());
    // A holder that pops in from nothing, as the finish menu's button does.
    for (glm::vec3 scale : {glm::vec3(0), glm::vec3(1, 0, 1), glm::vec3(0, 1, 1)}) {
        holder.transform().SetLocalScale(scale);
        EXPECT_FALSE(button.Click());
    }
    holder.transform().SetLocalScale({1, 1, 0});  // no depth is still a size on the screen
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(clicks, 2);
}

TEST_F(ElementsTest, SliderClampsAndNotifiesOnlyRealChanges) {
    Slider& slider = world.CreateObject("bar").AddComponent<Slider>();
    std::vector<float> heard;
    Connection c = slider.onValueChanged.Subscribe([&](float v) { heard.push_back(v); });

    slider.SetValue(0.25f);
    slider.SetValue(0.25f);
    slider.SetValue(3);
    slider.SetValueQuietly(0.5f);
    EXPECT_EQ(slider.value(), 0.5f);
    // The quiet setter clamps just the same; it only skips the notification.
    slider.SetValueQuietly(-2);
    EXPECT_EQ(slider.value(), 0);
    // The repeated 0.25 and both quiet changes are missing, and the 3 is heard as the clamped 1.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 1}));

    // Limits given the wrong way round are swapped, and the value of 0 is lifted to the new
    // minimum.
    slider.SetRange(10, 2);
    EXPECT_EQ(slider.minValue(), 2);
    EXPECT_EQ(slider.value(), 2);
    slider.SetValueQuietly(8);
    // (8 - 2) / (10 - 2) = 0.75.
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.75f);
}

TEST_F(ElementsTest, AnimatorKeepsPendingTriggersAndTheirHistory) {
    Animator& animator = world.CreateObject("chest").AddComponent<Animator>();
    EXPECT_EQ(animator.lastTrigger(), "");
    animator.SetTrigger("Open");
    animator.SetTrigger("Close");
    animator.SetTrigger("Open");
    // Resetting clears the pending trigger but not its entry in the history. Resetting one that
    // was never set does nothing.
    animator.ResetTrigger("Close");
    animator.ResetTrigger("Death");
    EXPECT_TRUE(animator.IsTriggerSet("Open"));
    EXPECT_FALSE(animator.IsTriggerSet("Close"));
    EXPECT_EQ(animator.triggerHistory(), (std::vector<std::string>{"Open", "Close", "Open"}));
    EXPECT_EQ(animator.lastTrigger(), "Open");
}

TEST_F(ElementsTest, ParticlesPlayOnWakeUnlessToldNot) {
    auto& burst = world.CreateObject("explosion").AddComponent<ParticleSystem>();
    EXPECT_TRUE(burst.isPlaying());
    burst.Stop();
    EXPECT_TRUE(burst.isStopped());

    ParticleSystem* idle = nullptr;
    {
        // Waking waits for the end of the scope, so the flag is set in time. Outside one, the
        // system is playing as soon as it is added, as the burst above shows.
        World::BuildScope scope(world);
        idle = &world.CreateObject("sparks").AddComponent<ParticleSystem>();
        idle->SetPlayOnAwake(false);
    }
    EXPECT_FALSE(idle->isPlaying());
    idle->Play();
    // A second Play on a running system leaves it playing and does not toggle it.
    idle->Play();
    EXPECT_TRUE(idle->isPlaying());
}

}  // namespace
}  // namespace zorbel
