/*
 * Checks BombTimer against turns of a known length in a running game, in its two modes: the global
 * bar measures the time left against the longest turn, the other against the turn's own length.
 * MakeTimer builds the bar and ties it to a controller, and the tests then step the world so that
 * the timer can update its parts. The bar shows while a turn is counting and hides otherwise.
 */
#include "game/support/GameFixture.hpp"

#include "screens/BombTimer.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"

namespace zorbel::testing {
namespace {

// A bar 400 wide with every optional part, on a level whose turns last 5.5 s.
class BombTimerTest : public GameFixture {
protected:
    void MakeTimer(Zorbel* z, bool global) {
        GameObject& root = world.CreateObject("BombTimer");
        root.AddComponent<RectTransform>().SetSize({400, 40});
        timer = &root.AddComponent<BombTimer>();
        timer->zorbel = z;
        timer->useglobalFillAmount = global;
        container = world.CreateObject("Bar", &root.transform());
        timer->container = container;
        timer->fill = container->AddComponent<Image>();
        timer->fillSlider = world.CreateObject("Slider", &container->transform()).AddComponent<Slider>();
        // Counts each notice the slider sends, so a test can prove that the timer moves it
        // silently.
        timer->fillSlider->onValueChanged.Subscribe(root.token(), [this](float) { ++sliderNotices; });
        auto& icon = world.CreateObject("Icon", &container->transform()).AddComponent<RectTransform>();
        // An odd starting place: x must be overwritten by the timer, while y must still be 12
        // afterwards.
        icon.SetAnchoredPosition({-7, 12});
        timer->bombIcon = icon;
        timer->label = world.CreateObject("Readout", &root.transform()).AddComponent<Text>();
    }

    Zorbel& StartFiveAndAHalfSecondLevel() {
        Zorbel& z = StartLevel({.participants = 3, .fixedTimer = true});
        // Set after StartLevel but before the tests run on to the human's turn, so that turn lasts
        // 5.5 s.
        settings->fixedTimerDuration = 5.5f;
        return z;
    }

    BombTimer* timer = nullptr;
    Ref<GameObject> container;
    int sliderNotices = 0;
};

TEST_F(BombTimerTest, TheGlobalBarStartsATurnAtItsShareOfTheLongestTurn) {
    Zorbel& z = StartFiveAndAHalfSecondLevel();
    MakeTimer(&z, true);
    ASSERT_TRUE(RunUntil([&] { return HumanHoldsBomb(); }));
    world.Step(1.0 / 60);
    EXPECT_TRUE(container->activeSelf());
    // The longest turn is 10 s, so 5.5 s fills 5.5 / 10 = 0.55 of the bar, which puts the icon at
    // 0.55 * 400 = 220.
    EXPECT_NEAR(timer->fill->fillAmount(), 0.55f, 1e-4f);
    EXPECT_NEAR(timer->fillSlider->value(), 0.55f, 1e-4f);
    EXPECT_FLOAT_EQ(timer->width, 400);
    EXPECT_NEAR(timer->bombIcon->anchoredPosition().x, 0.55f * 400, 1e-3f);
    EXPECT_FLOAT_EQ(timer->bombIcon->anchoredPosition().y, 12) << "the icon keeps its height";
    EXPECT_EQ(timer->label->text(), "0.55");
    world.Advance(2.75);
    // The countdown waits about a quarter second for the bomb to land, so of the 2.75 s only some
    // 2.5 s count: 0.55 - 0.25 = 0.30.
    EXPECT_NEAR(timer->fill->fillAmount(), 0.55f - 0.25f, 0.01f) << "emptying a tenth per second of the longest turn";
    EXPECT_EQ(sliderNotices, 0) << "the bar is moved without telling the slider's listeners";
}

TEST_F(BombTimerTest, TheTurnBarStartsEveryTurnFull) {
    Zorbel& z = StartFiveAndAHalfSecondLevel();
    MakeTimer(&z, false);
    ASSERT_TRUE(RunUntil([&] { return HumanHoldsBomb(); }));
    // Two frames past the landing, little enough for the bar to be still full within the
    // tolerance.
    world.Advance(0.25 + 1.0 / 30);  // the turn's countdown starts as the bomb lands
    EXPECT_NEAR(timer->fill->fillAmount(), 1.0f, 0.01f);
    world.Advance(2.75);
    // 2.75 s is half of the turn's own 5.5 s.
    EXPECT_NEAR(timer->fill->fillAmount(), 0.5f, 0.01f);
    EXPECT_NEAR(timer->fillSlider->value(), 0.5f, 0.01f);
}

TEST_F(BombTimerTest, BetweenTurnsTheBarHidesAndTheReadoutClears) {
    Zorbel& z = StartFiveAndAHalfSecondLevel();
    MakeTimer(&z, true);
    world.Step(1.0 / 60);
    EXPECT_FALSE(container->activeSelf()) << "no game yet";
    ASSERT_TRUE(RunUntil([&] { return HumanHoldsBomb(); }));
    world.Step(1.0 / 60);
    ASSERT_TRUE(container->activeSelf());
    // A word not used before ends the human's turn, and the next frame must already hide the bar.
    HumanTypes(FreshWord());
    world.Step(1.0 / 60);
    EXPECT_FALSE(container->activeSelf());
    EXPECT_EQ(timer->label->text(), "");
}

TEST_F(BombTimerTest, ABarWithOnlySomePartsAndNoControllerJustHides) {
    MakeTimer(nullptr, true);
    timer->fill = nullptr;
    timer->label = nullptr;
    world.Step(1.0 / 60);
    EXPECT_FALSE(container->activeSelf());
    Zorbel& z = StartFiveAndAHalfSecondLevel();
    // The controller is handed over after the timer has run without one, so the timer has to look
    // at it afresh rather than once at the start.
    timer->zorbel = z;
    ASSERT_TRUE(RunUntil([&] { return HumanHoldsBomb(); }));
    world.Step(1.0 / 60);
    EXPECT_TRUE(container->activeSelf());
    // The slider is still driven although the fill image and the readout are gone.
    EXPECT_NEAR(timer->fillSlider->value(), 0.55f, 1e-4f);
}

}  // namespace
}  // namespace zorbel::testing
