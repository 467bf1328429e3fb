/*
 * Exercises the menu panels, the sliding keyboard, the start gesture and the finish screen in a
 * world whose time is stepped by hand. The fixture wires a manager to child objects; its tests
 * drive it by calls, by simulated time or by a pointer press, then read back which objects are
 * active and where the keyboard stands. The finish menu is tested apart from the fixture, in a
 * world of its own for each score.
 */
#include "flow/GameStates.hpp"
#include "flow/ScoreManager.hpp"
#include "platform/scene/World.hpp"
#include "platform/pointer/PointerInput.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "screens/FinishMenu.hpp"
#include "screens/SwipeToStart.hpp"
#include "screens/UIManager.hpp"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

class UIManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& root = world.CreateObject("UI");
        // Lives until SetUp returns, so it covers the wiring of the manager's fields as well as
        // its creation.
        World::BuildScope scope(world);
        ui = &root.AddComponent<UIManager>();
        auto child = [&](const char* name) { return &world.CreateObject(name, &root.transform()); };
        ui->loader = child("Loader");
        ui->startContainer = child("Start");
        ui->inGameContainer = child("InGame");
        ui->finishGameContainer = child("Finish");
        ui->settingsMenuButton = child("SettingsButton");
        ui->settingsMenu = child("Settings");
        keyboard = &child("Keyboard")->AddComponent<RectTransform>();
        ui->keyboardContainer = keyboard;
        states = &world.CreateObject("States").AddComponent<GameStates>();
    }
    // In these tests 0 is the shown position and -600 the hidden one.
    float KeyboardY() const { return keyboard->anchoredPosition().y; }
    bool Shown(const Ref<GameObject>& o) const { return o->activeSelf(); }

    World world;
    UIManager* ui = nullptr;
    RectTransform* keyboard = nullptr;
    GameStates* states = nullptr;
};

TEST_F(UIManagerTest, PanelsAreExclusiveAndOnlyStartClosesTheSettingsMenu) {
    // Opened first and left open, so that the switches to InGame and Finish can prove that they
    // leave it alone.
    ui->ToggleSettingsMenu(true);
    ui->ShowPanel(UIManager::Panel::InGame);
    EXPECT_TRUE(Shown(ui->settingsMenu));
    ui->ShowPanel(UIManager::Panel::Finish);
    EXPECT_TRUE(Shown(ui->settingsMenu));
    EXPECT_FALSE(Shown(ui->startContainer));
    EXPECT_FALSE(Shown(ui->inGameContainer));
    EXPECT_TRUE(Shown(ui->finishGameContainer));
    ui->ShowPanel(UIManager::Panel::Start);
    EXPECT_FALSE(Shown(ui->settingsMenu));
    EXPECT_TRUE(Shown(ui->settingsMenuButton));
    EXPECT_TRUE(Shown(ui->startContainer));
    EXPECT_FALSE(Shown(ui->finishGameContainer));
}

TEST_F(UIManagerTest, InGameAfterStartSlidesTheKeyboardOutFromTheTopInATenthOfASecond) {
    world.Step(1.0 / 60);  // Start: the keyboard is sent out
    ui->ShowPanel(UIManager::Panel::Start);
    EXPECT_FLOAT_EQ(KeyboardY(), -600);
    // The keyboard jumps to 0 at once and slides out from there, so it is read before any time
    // passes.
    ui->ShowPanel(UIManager::Panel::InGame);
    EXPECT_FLOAT_EQ(KeyboardY(), 0);
    // After 0.05 s the slide is under way; the further 0.06 s makes 0.11 s, just past the tenth of
    // a second it lasts.
    world.Advance(0.05, 0.01);
    EXPECT_LT(KeyboardY(), 0);
    EXPECT_GT(KeyboardY(), -600);
    world.Advance(0.06, 0.01);
    EXPECT_FLOAT_EQ(KeyboardY(), -600);
}

TEST_F(UIManagerTest, KeyboardSlideReversesFromWhereItStands) {
    world.Step(1.0 / 60);
    world.Advance(0.2, 0.01);
    ASSERT_FLOAT_EQ(KeyboardY(), -600);
    ui->SetKeyBoardEnabled(true);
    ui->SetKeyBoardEnabled(true);
    world.Advance(0.05, 0.01);
    const float midway = KeyboardY();
    EXPECT_GT(midway, -600);
    EXPECT_LT(midway, 0);
    ui->SetKeyBoardEnabled(false);
    // One short step tells the cases apart: a slide begun again from 0 would still be above
    // midway.
    world.Step(0.01);
    EXPECT_LT(KeyboardY(), midway);  // going back down from mid-way, not from the top
    ui->SetKeyBoardEnabled(true);
    world.Advance(0.2, 0.01);
    EXPECT_FLOAT_EQ(KeyboardY(), 0);

    ui->ShowPanel(UIManager::Panel::Finish);  // off-screen at once, no slide
    EXPECT_FLOAT_EQ(KeyboardY(), -600);
    world.Advance(0.2, 0.01);
    EXPECT_FLOAT_EQ(KeyboardY(), -600);
}

TEST_F(UIManagerTest, SwipeToStartNeedsAUIManager) {
    auto& swipe = world.CreateObject("Swipe").AddComponent<SwipeToStart>();
    // With no manager set, the press must do nothing rather than fail; the same component is
    // pressed again once it has one.
    swipe.OnPointerDown();
    EXPECT_FALSE(GameStates::IsGameRunning());
    swipe.uiManager = ui;
    swipe.OnPointerDown();
    EXPECT_TRUE(GameStates::IsGameRunning());
    EXPECT_TRUE(Shown(ui->inGameContainer));
}

TEST_F(UIManagerTest, ATouchOnTheStartPanelStartsTheGame) {
    GameObject& canvas = world.CreateObject("canvas");
    canvas.AddComponent<RectTransform>().SetSize({1080, 1920});
    GameObject& area = world.CreateObject("swipe area", &canvas.transform());
    area.AddComponent<RectTransform>().SetSize({1080, 1920});
    area.AddComponent<SwipeToStart>().uiManager = ui;
    // The press goes in through the pointer input instead of a direct OnPointerDown call, so
    // finding the area under the touch is tested too.
    PointerInput pointer(world);
    pointer.SetPlacement({0.5f, {0, 0}});
    pointer.Press(3, {270, 100});
    EXPECT_TRUE(GameStates::IsGameRunning());
    EXPECT_TRUE(Shown(ui->inGameContainer));
}

TEST(FinishMenuTest, CountsTheScoreUpAndShowsTheButtonAfterOnePointOneSeconds) {
    for (float score : {0.0f, 12.5f}) {
        World world;
        world.CreateObject("Score").AddComponent<ScoreManager>();
        ScoreManager::AddScore(score);
        auto& panel = world.CreateObject("Finish");
        // Kept inactive until its references are set, so that the count starts at the
        // SetActive(true) below with label and button in place.
        panel.SetActive(false);
        auto& menu = panel.AddComponent<FinishMenu>();
        auto& holder = world.CreateObject("ScoreHolder", &panel.transform());
        auto& label = world.CreateObject("Label", &holder.transform()).AddComponent<Text>();
        auto& button = world.CreateObject("Next", &panel.transform());
        menu.scoreHolder = &holder.transform();
        menu.scoreLabel = &label;
        menu.nextLevelButtonHolder = &button.transform();

        panel.SetActive(true);
        EXPECT_EQ(label.text(), "0");
        EXPECT_FLOAT_EQ(button.transform().localScale().x, 0);
        world.Advance(0.55, 0.05);
        // Part-way through the count only a range is certain; stoi also throws if the label holds
        // no number.
        const int midCount = std::stoi(label.text());
        EXPECT_GE(midCount, 0);
        EXPECT_LE(midCount, 12);
        // This makes 1.0 s in all: the count is done but the button is short of full size. The
        // last 0.15 s takes the total to 1.15 s, past the 1.1 s limit.
        world.Advance(0.45, 0.05);
        EXPECT_EQ(label.text(), score == 0 ? "0" : "12");  // 12.5 rounds half to even
        EXPECT_LT(button.transform().localScale().x, 1);
        world.Advance(0.15, 0.05);
        EXPECT_FLOAT_EQ(button.transform().localScale().x, 1);
    }
}

}  // namespace
}  // namespace zorbel
