/*
 * Tests the services of the main scene through their static calls: the running flag, the score and
 * the player's input. The fixture puts the three components on one object and steps the world
 * once, so they have found each other before a test begins. Finishing a game then reaches the
 * score by way of the game states' event. The joystick tests build worlds of their own, one
 * calling the handlers directly and one sending finger positions through PointerInput.
 */
#include "flow/GameStates.hpp"
#include "flow/ScoreManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/pointer/PointerInput.hpp"
#include "platform/ui/RectTransform.hpp"
#include "players/CustomInput.hpp"
#include "players/InvisibleJoystick.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace zorbel {
namespace {

class MainSceneServices : public ::testing::Test {
protected:
    void SetUp() override {
        auto& main = world.CreateObject("Main");
        states = &main.AddComponent<GameStates>();
        score = &main.AddComponent<ScoreManager>();
        input = &main.AddComponent<CustomInput>();
        // Subscribed before the first step, so an update raised during start-up would show up in
        // the list too. The score test expects none.
        score->OnScoreUpdate.Subscribe(main.token(), [this](float s, float d) { updates.emplace_back(s, d); });
        world.Step(0.016);  // Start: the score and the input find the game states
    }
    World world;
    // These point at components that live on the world's object, so they are valid only while it
    // exists.
    GameStates* states = nullptr;
    ScoreManager* score = nullptr;
    CustomInput* input = nullptr;
    std::vector<std::pair<float, float>> updates;
};

TEST_F(MainSceneServices, StartAndStopFlipTheFlagBeforeRaising) {
    // The handlers read the flag while the event is being raised. If it changed only afterwards,
    // the list would be false, true.
    std::vector<bool> seen;
    states->OnGameStart.Subscribe(states->token(), [&] { seen.push_back(GameStates::IsGameRunning()); });
    states->OnGameFinish.Subscribe(states->token(), [&] { seen.push_back(GameStates::IsGameRunning()); });
    GameStates::StartGame();
    GameStates::StopGame();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(MainSceneServices, ScoreEventsCarryNewScoreAndDeltaAndResetAlwaysRaises) {
    // The score is already zero, yet the reset must raise {0, 0}; listeners may not count on a
    // change.
    ScoreManager::ResetScore();
    ScoreManager::AddScore(4.5f);
    ScoreManager::AddScore(3);
    // The score is 4.5 + 3 = 7.5, halfway between 7 and 8, and goes to the even 8.
    EXPECT_EQ(ScoreManager::GetScoreAsInt(), 8);
    GameStates::StopGame();  // a finished game resets the score
    using P = std::pair<float, float>;
    // Each pair is the new score and the change that led to it. The values are exact in binary, so
    // plain equality works.
    EXPECT_EQ(updates, (std::vector<P>{{0, 0}, {4.5f, 4.5f}, {7.5f, 3}, {0, -7.5f}}));
}

TEST(ScoreManagerTest, RoundsHalvesToTheEvenNeighbour) {
    // Ordinary rounding away from zero would give 3 for 2.5 and -1 for -0.5. Values that are not
    // halves, such as 0.4 and 2.6, go to the nearest whole number.
    const std::pair<float, int> cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {7.5f, 8}, {0.4f, 0}, {2.6f, 3}, {-0.5f, 0}};
    for (auto [value, expected] : cases) EXPECT_EQ(ScoreManager::RoundHalfToEven(value), expected) << value;
}

TEST_F(MainSceneServices, WonFlagSurvivesUntilTheNextGameEnds) {
    EXPECT_FALSE(ScoreManager::GetLevelWon());
    ScoreManager::SetLevelWon(true);
    // The reset clears the score but must leave the won flag, which is still read after a level
    // has ended.
    ScoreManager::ResetScore();
    EXPECT_TRUE(ScoreManager::GetLevelWon());
}

TEST_F(MainSceneServices, InputSwitchAxesAndFirstInputAfterAFinishedGame) {
    EXPECT_TRUE(CustomInput::CanReceiveInput());
    CustomInput::DisableInput();
    EXPECT_FALSE(CustomInput::CanReceiveInput());
    CustomInput::EnableInput();
    EXPECT_TRUE(CustomInput::CanReceiveInput());

    world.input().SetAxis("Horizontal", 0.75f);
    world.Step(0.016);
    EXPECT_FLOAT_EQ(CustomInput::GetAxis("Horizontal"), 0.75f);
    LogCapture capture;
    // An axis nobody has set reads as zero and logs an error, so a misspelt name shows in the log
    // and does not stop the game.
    EXPECT_EQ(CustomInput::GetAxis("Jump"), 0.0f);
    EXPECT_TRUE(capture.Has(LogLevel::Error, "Missing Jump axis!"));
    // No joystick is assigned in this fixture; both reads must then give zero.
    EXPECT_EQ(CustomInput::GetJoystickDirection(), glm::vec2(0));
    EXPECT_EQ(CustomInput::GetInvisibleJoystickHorizontal(), 0.0f);
}

TEST(InvisibleJoystickTest, DragAcrossHalfTheAreaReadsOneUntilTheDragEnds) {
    World world;
    auto& area = world.CreateObject("area");
    // Drag is measured against half the width, here 800 / 2 = 400.
    area.AddComponent<RectTransform>().SetSize({800, 600});
    auto& stick = area.AddComponent<InvisibleJoystick>();
    auto& main = world.CreateObject("Main");
    main.AddComponent<CustomInput>().uiInvisibleJoystick = &stick;

    stick.OnPointerDown();
    EXPECT_TRUE(stick.IsPressed());
    // The arguments are movements, not positions: 100 + 150 + 150 = 400, a full half width, reads
    // 1. The delta covers the last movement only, 150 / 400.
    stick.OnBeginDrag(100);
    stick.OnDrag(150);
    stick.OnDrag(150);
    EXPECT_FLOAT_EQ(CustomInput::GetInvisibleJoystickHorizontal(), 1.0f);
    EXPECT_FLOAT_EQ(CustomInput::GetInvisibleJoystickHorizontalDelta(), 150.0f / 400.0f);
    // Ending the drag clears the value but not the press; that lasts until the pointer goes up.
    stick.OnEndDrag();
    EXPECT_EQ(stick.NormalizedHorizontalInput(), 0.0f);
    EXPECT_TRUE(stick.IsPressed());
    stick.OnPointerUp();
    EXPECT_FALSE(stick.IsPressed());
}

// Two fingers at once, as on a phone: one drags on the full-screen area
// while the other taps a key drawn above it.
TEST(InvisibleJoystickTest, AFingerDragsTheAreaWhileAnotherTapsAKeyAboveIt) {
    World world;
    auto& canvas = world.CreateObject("canvas");
    canvas.AddComponent<RectTransform>().SetSize({1080, 1920});
    auto& area = world.CreateObject("area", &canvas.transform());
    area.AddComponent<RectTransform>().SetSize({1080, 1920});
    auto& stick = area.AddComponent<InvisibleJoystick>();
    // Created after the area under the same canvas, so it lies above it. It is 100 units wide
    // around the middle, which puts the second finger's point (10, -10) inside it.
    auto& key = world.CreateObject("key", &canvas.transform());
    key.AddComponent<RectTransform>().SetSize({100, 100});
    key.AddComponent<Image>();
    int taps = 0;
    Connection c = key.AddComponent<Button>().onClick.Subscribe([&] { ++taps; });
    PointerInput pointer(world);
    // The canvas' pivot is its middle, so the frame's corner is at (-540, -960) in its space.
    auto pixel = [](float x, float y) { return glm::vec2(x + 540, y + 960); };

    pointer.Press(0, pixel(-400, 500));
    EXPECT_TRUE(stick.IsPressed());
    // Six moves of 90 take the finger from -400 to 140. That is 540, half the canvas width, so the
    // value reaches 1 only if the movement that crosses the drag threshold counts too.
    for (int step = 1; step <= 6; ++step) pointer.Move(0, pixel(-400 + 90.0f * step, 500));
    pointer.Press(1, pixel(10, -10));
    pointer.Release(1, pixel(10, -10));
    EXPECT_EQ(taps, 1);
    EXPECT_FLOAT_EQ(stick.NormalizedHorizontalInput(), 1.0f);
    // Still the first finger's last movement; the other finger's tap in between must not disturb
    // it.
    EXPECT_FLOAT_EQ(stick.NormalizedHorizontalDeltaInput(), 90.0f / 540.0f);
    // From 140 back to 95 is -45, which leaves 540 - 45 = 495 of the drag.
    pointer.Move(0, pixel(95, 500));  // back by half a step
    EXPECT_FLOAT_EQ(stick.NormalizedHorizontalDeltaInput(), -45.0f / 540.0f);
    EXPECT_FLOAT_EQ(stick.NormalizedHorizontalInput(), 495.0f / 540.0f);
    pointer.Release(0, pixel(95, 500));
    EXPECT_FALSE(stick.IsPressed());
    EXPECT_EQ(stick.NormalizedHorizontalInput(), 0.0f);

    // A press that never moves past the threshold is no drag.
    pointer.Press(0, pixel(-400, 500));
    pointer.Move(0, pixel(-390, 500));
    EXPECT_EQ(stick.NormalizedHorizontalInput(), 0.0f);
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace zorbel
