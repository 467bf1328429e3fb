/*
 * Checks the text a round announces itself with, first through the static FormatRound on hand-made
 * rounds, then on a running level. MakeLabel wires a label to a level's controller, and the tests
 * read the Text it writes to. The last test leaves the controller out and expects both subscribing
 * and a direct OnRoundStarted call to leave the text empty.
 */
#include "game/support/GameFixture.hpp"

#include "screens/RoundStartLabel.hpp"
#include "platform/ui/Text.hpp"

namespace zorbel::testing {
namespace {

class RoundStartLabelTest : public GameFixture {
protected:
    void MakeLabel(Zorbel& z) {
        label = &world.CreateObject("RoundStart").AddComponent<RoundStartLabel>();
        text = &world.CreateObject("RoundStartText").AddComponent<Text>();
        label->label = text;
        label->zorbel = z;
        // Comes last because the label subscribes to the controller set just above; with none set,
        // nothing is subscribed.
        label->AddListeners();
    }
    RoundStartLabel* label = nullptr;
    Text* text = nullptr;
};

TEST_F(RoundStartLabelTest, TurnLengthsShowInTheirShortestForm) {
    struct Case {
        int number;
        float duration;
        const char* shown;
    };
    GameObject& owner = world.CreateObject("Owner");
    auto& b = owner.AddComponent<Behaviour>();
    // The duration drops needless zeros but keeps real decimals: 10 gives "10", 8.5 gives "8.5"
    // and 0.25 gives "0.25".
    for (const Case& c : {Case{1, 10, "Round 1 started! \nTime: 10s"}, Case{2, 8.5f, "Round 2 started! \nTime: 8.5s"},
                          Case{4, 5.5f, "Round 4 started! \nTime: 5.5s"}, Case{3, 7.3f, "Round 3 started! \nTime: 7.3s"},
                          Case{12, 0.25f, "Round 12 started! \nTime: 0.25s"}}) {
        ZorbelRound round(c.number, c.duration, {}, b);
        EXPECT_EQ(RoundStartLabel::FormatRound("Round {0} started! \nTime: {1}s", round), c.shown);
    }
}

TEST_F(RoundStartLabelTest, ABrokenFormatIsLoggedAndShownAsItStands) {
    GameObject& owner = world.CreateObject("Owner");
    auto& b = owner.AddComponent<Behaviour>();
    ZorbelRound round(1, 10, {}, b);
    // A round fills {0} and {1}, so {5} has no value. The whole format comes back untouched, with
    // even the valid {0} left unfilled.
    EXPECT_EQ(RoundStartLabel::FormatRound("Round {0} of {5}", round), "Round {0} of {5}");
    EXPECT_TRUE(log.HasSubstring("Round {0} of {5}"));
}

TEST_F(RoundStartLabelTest, AnnouncesEveryRoundAtOnceAlsoWithAFixedTimer) {
    Zorbel& z = StartLevel({.fixedTimer = true});
    MakeLabel(z);
    EXPECT_EQ(text->text(), "");
    ASSERT_TRUE(RunUntil([&] { return z.currentRound() != nullptr; }, 5));
    EXPECT_EQ(text->text(), "Round 1 started! \nTime: 6s") << "in the frame the round begins";
    // The human has to answer on each turn, or the bomb could go off before round 2.
    ASSERT_TRUE(RunUntil([&] {
        if (HumanHoldsBomb()) HumanTypes(FreshWord());
        return z.roundNumber() == 2;
    }, 40));
    EXPECT_EQ(text->text(), "Round 2 started! \nTime: 6s");
}

TEST_F(RoundStartLabelTest, WithoutAControllerNothingIsSubscribedOrShown) {
    label = &world.CreateObject("RoundStart").AddComponent<RoundStartLabel>();
    text = &world.CreateObject("RoundStartText").AddComponent<Text>();
    label->label = text;
    label->AddListeners();
    label->OnRoundStarted();
    EXPECT_EQ(text->text(), "");
}

}  // namespace
}  // namespace zorbel::testing
