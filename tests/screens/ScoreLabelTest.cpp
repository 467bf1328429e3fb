/*
 * Checks how the score label follows the shared ScoreManager: a large gain counts up over a
 * quarter second, while single points and resets show at once. Tests change the score through the
 * manager's static calls, step the world and read the text. The fixture must step once before the
 * first score change, since the label looks for the manager in that frame.
 */
#include "flow/ScoreManager.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/Text.hpp"
#include "screens/ScoreLabel.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorbel {
namespace {

class ScoreLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& main = world.CreateObject("Main");
        main.AddComponent<ScoreManager>();
        GameObject& hud = world.CreateObject("Score");
        text = &hud.AddComponent<Text>();
        label = &hud.AddComponent<ScoreLabel>();
        label->scoreLabel = text;
        world.Step(1.0 / 60);  // the label finds the score manager
    }

    // Every distinct text the label shows over the next `seconds`.
    std::vector<std::string> Watch(double seconds) {
        // Starts with the text already on display, so the result is never empty and its front is
        // what showed before the first step. Just neighbouring repeats are dropped; a text that
        // came back later would be listed again.
        std::vector<std::string> seen{text->text()};
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            world.Step(1.0 / 60);
            if (seen.back() != text->text()) seen.push_back(text->text());
        }
        return seen;
    }

    World world;
    Text* text = nullptr;
    ScoreLabel* label = nullptr;
};

TEST_F(ScoreLabelTest, ALargeGainCountsUpInWholeNumbersOverAQuarterSecond) {
    ScoreManager::AddScore(10);
    world.Advance(0.125);
    const int halfway = std::stoi(text->text());
    // An even count would stand near 5 after half the time; the wide band leaves room for frame
    // steps.
    EXPECT_GT(halfway, 2);
    EXPECT_LT(halfway, 8);
    // The extra microsecond carries the clock past the quarter second despite rounding in the
    // summed frame times.
    world.Advance(0.125 + 1e-6);
    EXPECT_EQ(text->text(), "10");
    EXPECT_FLOAT_EQ(label->currentScore, 10);
}

TEST_F(ScoreLabelTest, SinglePointsAndResetsShowAtOnce) {
    struct Step {
        float add;
        bool reset;
        const char* shown;
    };
    ScoreManager::AddScore(10);
    world.Advance(0.3);
    // From 10 the total runs 11, 11.5, 0, 1, 0. The 11.5 shows as "12", its even neighbour. No
    // frame is stepped in the loop, so each text must be set within the score call itself.
    for (const Step& s : {Step{1, false, "11"}, Step{0.5f, false, "12"}, Step{0, true, "0"}, Step{1, false, "1"},
                          Step{0, true, "0"}}) {
        if (s.reset)
            ScoreManager::ResetScore();
        else
            ScoreManager::AddScore(s.add);
        EXPECT_EQ(text->text(), s.shown) << "in the same frame";
    }
    EXPECT_EQ(text->text(), "0");
}

TEST_F(ScoreLabelTest, HalfPointsRoundToTheEvenNeighbour) {
    // The totals are 0.5 and then 1.5, which round to 0 and 2; rounding halves up would show 1
    // first.
    ScoreManager::AddScore(0.5f);
    EXPECT_EQ(text->text(), "0");
    ScoreManager::AddScore(1);
    EXPECT_EQ(text->text(), "2");
}

TEST_F(ScoreLabelTest, ASecondGainMidCountRestartsFromTheValueOnDisplay) {
    ScoreManager::AddScore(10);
    world.Advance(0.125);
    const int shownMidway = std::stoi(text->text());
    ScoreManager::AddScore(20);
    const std::vector<std::string> seen = Watch(0.3);
    // At least three texts prove that it counted instead of jumping from the midway value to 30.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front(), std::to_string(shownMidway));
    EXPECT_EQ(seen.back(), "30");
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GT(std::stoi(seen[i]), std::stoi(seen[i - 1])) << "no jump back";
}

TEST_F(ScoreLabelTest, AScoreChangeDuringACountUpIsWhereTheLabelEnds) {
    ScoreManager::AddScore(10);
    world.Advance(0.1);
    ScoreManager::ResetScore();  // the game finished mid-count
    // The watch begins with the text on display, so a lone "0" shows both that the reset was
    // immediate and that the interrupted count wrote nothing afterwards.
    EXPECT_THAT(Watch(0.3), ::testing::ElementsAre("0"));

    ScoreManager::AddScore(10);
    world.Advance(0.1);
    ScoreManager::AddScore(1);
    // The single point ends the running count at the full total, 10 + 1 = 11, instead of letting
    // it finish on 10.
    EXPECT_THAT(Watch(0.3), ::testing::ElementsAre("11"));
}

TEST_F(ScoreLabelTest, ADestroyedLabelHearsNoMore) {
    world.Destroy(label->gameObject());
    // Gives the destruction a frame to take effect before the score changes.
    world.Step(1.0 / 60);
    ScoreManager::AddScore(10);
    ScoreManager::AddScore(1);
    world.Advance(0.3);
    EXPECT_EQ(ScoreManager::Instance()->OnScoreUpdate.Count(), 0u);
}

}  // namespace
}  // namespace zorbel
