/*
 * Checks that the scripted player is enabled in a development build alone, and that it hands out
 * its words and waits in order.
 */
#include "players/CPIVideoController.hpp"

#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

TEST(CPIVideoControllerTest, AReleaseBuildIgnoresTheComponent) {
    World world;
    world.CreateObject("video").AddComponent<CPIVideoController>();
    EXPECT_FALSE(CPIVideoController::isEnabled());
}

TEST(CPIVideoControllerTest, ADevelopmentBuildPlaysTheScriptInOrderAndStopsAtItsEnd) {
    World world;
    // Set before the component is added, because the test expects it to be enabled without a frame
    // being stepped.
    world.application().SetDevelopmentBuild(true);
    GameObject& object = world.CreateObject("video");
    object.AddComponent<CPIVideoController>();
    ASSERT_TRUE(CPIVideoController::isEnabled());
    CPIVideoController& script = *CPIVideoController::Instance();
    EXPECT_EQ(script.GetFixedStartingChar(), U'l');
    EXPECT_FLOAT_EQ(script.GetFixedTurnDuration(), 4);
    for (const char* expected : {"lover", "romantic", "couple", "emotion"}) EXPECT_EQ(script.GetNextWord(), expected);
    EXPECT_FLOAT_EQ(script.GetNextAIWaitTime(), 0.75f);
    EXPECT_FLOAT_EQ(script.GetNextAIWaitTime(), 1.6f);

    LogCapture log;
    // Past the end a word comes back empty and the last wait is repeated; each such call logs one
    // line, and wordIndex stays on the last of four words.
    EXPECT_EQ(script.GetNextWord(), "") << "past the script there is no word, not a read past the table";
    EXPECT_FLOAT_EQ(script.GetNextAIWaitTime(), 1.6f);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(script.wordIndex, 3);

    world.Destroy(object);
    world.Step(0.01);
    EXPECT_FALSE(CPIVideoController::isEnabled());
}

}  // namespace
}  // namespace zorbel
