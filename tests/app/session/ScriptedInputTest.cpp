// An input script played into a session through the frame step every front
// end runs: each line at its game time, keys through the on-screen keyboard,
// taps by name and by point, and a tap that finds nothing told by its line.
#include "app/bots/FrameStep.hpp"
#include "app/session/InputScript.hpp"
#include "app/session/ScriptedInput.hpp"
#include "app/terminal/ConsoleTestSupport.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/ScreenBatch.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/RectTransform.hpp"
#include "screens/UIManager.hpp"
#include "words/ZorbelDictionary.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>

namespace zorbel {
namespace {

using testing::ConsoleGame;
using ::testing::HasSubstr;

// On the real clock, as the script's lines are: the settings menu holds the game's.
void RunUntil(FrameStep& step, GameSession& session, double time) {
    while (session.world().clock().unscaledTime() < time) step.Run(false);
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

TEST(ScriptedInputTest, KeysReachThePlayersSeatAtTheirTimeAndPlayTheWord) {
    // Where the player's first turn falls in this seed's game, and a word for its letter.
    double turn = 0;
    std::string word;
    {
        ConsoleGame probe;
        FrameStep step(*probe.session, probe.options);
        for (int frame = 0; frame < 60 * 60 && !probe.HumanTurn(); ++frame) step.Run(false);
        ASSERT_NE(probe.HumanTurn(), nullptr);
        turn = probe.session->world().clock().time();
        Zorbel& z = *probe.session->controller();
        for (int attempt = 0; attempt < 50 && word.empty(); ++attempt) {
            const auto drawn = probe.session->dictionary()->GetRandomWord(probe.RuleLetter(), 4, 6);
            if (drawn && z.IsValidWordThisRound(*drawn)) word = *drawn;
        }
        ASSERT_FALSE(word.empty());
    }
    ConsoleGame game;
    const double typed = turn + 0.5, entered = turn + 1;
    game.session->PlayInput(InputScript::Parse(
        std::to_string(entered) + " keys <enter>\n" + std::to_string(typed) + " keys " + word.substr(1) + "\n", "t"));
    FrameStep step(*game.session, game.options);
    RunUntil(step, *game.session, typed);
    ZorbelPlayer* seat = game.HumanTurn();
    ASSERT_NE(seat, nullptr);
    EXPECT_THAT(seat->displayedText(), Not(HasSubstr(Upper(word)))) << "nothing before the line's time";
    step.Run(false);
    EXPECT_THAT(seat->displayedText(), HasSubstr(Upper(word)));
    EXPECT_FALSE(game.session->input()->done());
    RunUntil(step, *game.session, entered + 0.1);
    EXPECT_TRUE(game.session->input()->done());
    EXPECT_FALSE(game.session->controller()->IsValidWordThisRound(word)) << "the word was played";
}

// The point of the 1080 x 1920 frame, from its top left, where the element's centre is drawn.
glm::vec2 ScriptPoint(const GameObject& element) {
    const Transform* root = &element.transform();
    while (root->parent()) root = root->parent();
    const Rect canvas = root->gameObject().GetComponent<RectTransform>()->rect();
    const glm::vec3 at = element.transform().position() - root->position() - glm::vec3(canvas.x, canvas.y, 0);
    return {at.x, ScreenFrame::referenceHeight - at.y};
}

TEST(ScriptedInputTest, TapsPressAButtonByNameOrByWhereItIsDrawn) {
    ConsoleGame game;
    UIManager* ui = game.session->ui();
    ASSERT_NE(ui, nullptr);
    const glm::vec2 settings = ScriptPoint(*ui->settingsMenuButton);
    game.session->PlayInput(InputScript::Parse("1 tap SettingsButton\n2 tap SettingsMenu/CloseButton\n3 tap " +
                                                   std::to_string(settings.x) + " " + std::to_string(settings.y),
                                               "t"));
    FrameStep step(*game.session, game.options);
    RunUntil(step, *game.session, 1.1);
    EXPECT_TRUE(ui->settingsMenu->activeSelf()) << "opened by name";
    RunUntil(step, *game.session, 2.1);
    EXPECT_FALSE(ui->settingsMenu->activeSelf()) << "closed by the end of its path";
    RunUntil(step, *game.session, 3.1);
    EXPECT_TRUE(ui->settingsMenu->activeSelf()) << "opened by the point where its button is drawn";
}

TEST(ScriptedInputTest, ATapThatFindsNothingToPressIsAWarningNamingTheLine) {
    ConsoleGame game;
    LogCapture log;
    game.session->PlayInput(InputScript::Parse("# moment\n1 tap NoSuchButton\n1 tap NextLevelButton\n", "m.txt"));
    FrameStep step(*game.session, game.options);
    RunUntil(step, *game.session, 1.1);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "m.txt:2: nothing named NoSuchButton can be tapped at 1.00 s"));
    // A button that exists but is not up is as missed as one that does not exist.
    EXPECT_TRUE(log.HasSubstring("m.txt:3: nothing named NextLevelButton can be tapped"));
}

// Where the window waits on its start screen, a script passes it as a player would: with a tap on
// its play button, or Enter; until then nobody is seated.
TEST(ScriptedInputTest, TheStartScreenWaitsForTheScriptsTapOrEnter) {
    for (const char* line : {"0.5 tap TapToStart\n", "0.5 keys <enter>\n"}) {
        SCOPED_TRACE(line);
        ConsoleGame game;
        game.session->WaitForStartTap();
        game.session->PlayInput(InputScript::Parse(line, "t"));
        FrameStep step(*game.session, game.options);
        RunUntil(step, *game.session, 0.45);
        ASSERT_NE(game.session->startButton(), nullptr);
        ASSERT_NE(game.session->controller(), nullptr);
        EXPECT_TRUE(game.session->controller()->players().empty());
        RunUntil(step, *game.session, 0.55);
        EXPECT_EQ(game.session->startButton(), nullptr);
        RunUntil(step, *game.session, 2);
        EXPECT_FALSE(game.session->controller()->players().empty());
    }
}

}  // namespace
}  // namespace zorbel
