// The autoplay bot at the player's seat types as a player would: a pause to
// think once the bomb arrives, then one letter after another at the times it
// planned, so that the word grows on the screen.
#include "app/bots/FrameStep.hpp"
#include "app/terminal/ConsoleTestSupport.hpp"
#include "players/ZorbelPlayer.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zorbel {
namespace {

TEST(AutoplayBotTest, TapsGoOutAtTheirPlannedTimesSoTheWordGrowsOnScreen) {
    testing::ConsoleGame game(3, 1, true);
    FrameStep step(*game.session, game.options);
    for (int frame = 0; frame < 60 * 60 && !game.HumanTurn(); ++frame) step.Run(false);
    ZorbelPlayer* seat = game.HumanTurn();
    ASSERT_NE(seat, nullptr);
    const double arrived = game.session->world().clock().time();
    const std::string start = seat->displayedText();
    double firstChange = -1;
    std::set<std::string> shown;
    while (game.HumanTurn() == seat && game.session->world().clock().time() < arrived + 10) {
        step.Run(false);
        if (game.HumanTurn() != seat) break;
        const std::string text = seat->displayedText();
        if (text != start && firstChange < 0) firstChange = game.session->world().clock().time();
        shown.insert(text);
    }
    // The thinking pause is 0.4 to 1.6 s; a bot that taps the frame it plans shows a letter at once.
    ASSERT_GT(firstChange, 0) << "the turn ended before a letter showed: the whole word went out in one frame";
    EXPECT_GE(firstChange - arrived, 0.4);
    // Three letters or more were seen one after another, not the whole word in one frame.
    EXPECT_GE(shown.size(), 4u);
}

}  // namespace
}  // namespace zorbel
