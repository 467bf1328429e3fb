/*
 * Drives the rule label through fades, turns, rounds, tournament matches and colour changes. Each
 * test calls MakeLabel first; those that play a level then hand it to the label with Init and run
 * the game until the wanted turn comes, leaving time for the fade before the text is read. Others
 * call the label's handlers directly, so that a single change can be timed on its own.
 */
#include "game/support/GameFixture.hpp"

#include "game/PlayerDetails.hpp"
#include "screens/WordRuleLabel.hpp"
#include "platform/ui/Text.hpp"
#include "players/UIColorSwitcher.hpp"
#include "players/UIColors.hpp"

#include <gmock/gmock.h>

namespace zorbel::testing {
namespace {

// The rule label of the main scene, with its container and text.
class WordRuleLabelTest : public GameFixture {
protected:
    void MakeLabel() {
        GameObject& container = world.CreateObject("RuleContainer");
        text = &world.CreateObject("RuleText", &container.transform()).AddComponent<Text>();
        rule = &world.CreateObject("RuleLabel").AddComponent<WordRuleLabel>();
        rule->container = container;
        rule->label = text;
        rule->SetEnabled(false);
        rule->SetEnabled(true);  // enabled with its parts in place, as a scene starts it
    }

    // Name labels for the seats, as the character models carry them, so that the
    // typing notice has a name to show.
    void NameSeats(Zorbel& z) {
        for (const Ref<ZorbelSeat>& s : z.players()) {
            ZorbelPlayer* seat = AsPlayer(s.get());
            seat->nameLabel = world.CreateObject("Name", &seat->transform()).AddComponent<Text>();
            seat->SetName(seat->myPlayerDetails->name);
        }
    }

    // Reads the container and not the text, so a label with no text can still count as shown.
    bool Shown() const { return rule->container->activeSelf(); }

    WordRuleLabel* rule = nullptr;
    Text* text = nullptr;
};

TEST_F(WordRuleLabelTest, EnablingHidesTheLabelAndEmptiesIt) {
    MakeLabel();
    // MakeLabel leaves the label hidden and empty already, so both are undone here to give the
    // enabling something to clear.
    rule->container->SetActive(true);
    text->SetText("left over");
    rule->SetEnabled(false);
    rule->SetEnabled(true);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(text->text(), "");
}

TEST_F(WordRuleLabelTest, ATextChangeFadesOutThenInAndFromEmptyOnlyIn) {
    MakeLabel();
    rule->SetText("first");
    world.Step(0.05);
    EXPECT_EQ(text->text(), "first") << "nothing to fade out: the text goes in at once";
    // The extra 1e-6 carries 0.05 + 0.1 past 0.15, so rounding in the clock cannot leave the fade
    // a hair short of its end.
    world.Advance(0.1 + 1e-6);
    EXPECT_FALSE(rule->animatedText.IsActive()) << "0.15 s from an empty label";
    EXPECT_FLOAT_EQ(text->alpha(), 1);

    rule->SetText("second");
    // A change of shown text takes 0.15 s out and 0.15 s in. At 0.1 s the old text is still fading
    // out, at 0.2 s the new one is fading in, and just past 0.3 s it is done.
    world.Advance(0.1);
    EXPECT_EQ(text->text(), "first");
    EXPECT_LT(text->alpha(), 1);
    world.Advance(0.1);
    EXPECT_EQ(text->text(), "second");
    EXPECT_LT(text->alpha(), 1) << "fading back in";
    EXPECT_TRUE(rule->animatedText.IsActive());
    world.Advance(0.1 + 1e-6);
    EXPECT_FALSE(rule->animatedText.IsActive()) << "0.3 s for a change of a shown text";
    EXPECT_FLOAT_EQ(text->alpha(), 1);
}

TEST_F(WordRuleLabelTest, AChangeCutsTheOneRunningAndOnlyTheLatestTextIsShown) {
    MakeLabel();
    // Set on the text itself and not through the rule label, so it is already shown in full with
    // no fade running.
    text->SetText("old");
    rule->SetText("stale");
    world.Advance(0.1);
    // The change to "stale" is 0.1 s old and still fading out, so its text has not gone in yet and
    // must now never do so.
    rule->SetText("latest");
    std::vector<std::string> shown;
    // Thirty frames make 0.5 s, enough for a 0.3 s change. A text is noted when it differs from
    // the last one noted, so even a single frame of "stale" would show up in the list.
    for (int i = 0; i < 30; ++i) {
        world.Step(1.0 / 60);
        if (shown.empty() || shown.back() != text->text()) shown.push_back(text->text());
    }
    EXPECT_THAT(shown, ::testing::ElementsAre("old", "latest"));
    EXPECT_FLOAT_EQ(text->alpha(), 1);
}

TEST_F(WordRuleLabelTest, FollowsATableGameFromTheAnnouncementToTheTypingNoticeAndTheRule) {
    MakeLabel();
    Zorbel& z = StartLevel();
    rule->Init(z);
    ASSERT_TRUE(RunUntil([&] { return z.currentRound() != nullptr; }, 5));
    NameSeats(z);
    EXPECT_TRUE(Shown());
    // 0.2 s is enough here, as the announcement fades in from an empty label in 0.15 s. Later
    // changes replace a shown text and get 0.35 s for their 0.3 s.
    world.Advance(0.2);
    EXPECT_EQ(text->text(), "Round <size=120%>1 started! \nTime: 10s");

    ASSERT_TRUE(RunUntil([&] { return AiHoldsBomb(); }, 5));
    world.Advance(0.35);
    const std::string name = AsPlayer(z.currentPlayer())->nameLabel->text();
    // With an empty name the next check could pass on " is typing" alone.
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(text->text(), name + " is typing");
    EXPECT_EQ(rule->player.get(), z.currentPlayer());

    ASSERT_TRUE(RunUntil([&] { return HumanHoldsBomb(); }));
    world.Advance(0.35);
    EXPECT_EQ(text->text(), z.rules->GetActiveRule()->GetDescription());
    EXPECT_THAT(text->text(), ::testing::HasSubstr("Type a word starting with"));

    // The condition plays as well as checks: the person answers with a fresh word whenever the
    // bomb is theirs, which keeps the game going until round 2.
    ASSERT_TRUE(RunUntil([&] {
        if (HumanHoldsBomb()) HumanTypes(FreshWord());
        return z.roundNumber() == 2;
    }, 30));
    world.Advance(0.35);
    EXPECT_EQ(text->text(), "Round <size=120%>2 started! \nTime: 8.5s") << "a shorter turn each round";
    EXPECT_TRUE(Shown());
}

TEST_F(WordRuleLabelTest, AFixedTimerLevelGoesWithoutTheAnnouncement) {
    MakeLabel();
    Zorbel& z = StartLevel({.fixedTimer = true});
    rule->Init(z);
    ASSERT_TRUE(RunUntil([&] { return z.currentRound() != nullptr; }, 5));
    // Far longer than the 0.15 s an announcement needs to fade in, so an empty label here means
    // that none was made.
    world.Advance(1.0);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(text->text(), "");
    ASSERT_TRUE(RunUntil([&] { return z.currentPlayer() && z.currentState() == Zorbel::State::WaitingForInput; }));
    world.Advance(0.2);
    EXPECT_TRUE(Shown()) << "the first turn brings the label";
}

TEST_F(WordRuleLabelTest, AWonMatchTakesTheLabelAwayAndTheNextMatchAnnouncesItself) {
    MakeLabel();
    Zorbel& z = StartLevel({.isTournament = true, .participants = 4});
    rule->Init(z);
    bool hiddenAtMatchEnd = false;
    // Noted inside the event, since the label's state at that moment cannot be read once the wait
    // is over. The subscription comes after Init, and the test counts on the label having hidden
    // itself by the time this runs.
    z.OnTournamentRoundFinished.Subscribe(z.token(), [&] { hiddenAtMatchEnd = !Shown(); });
    ASSERT_TRUE(RunUntil([&] { return HumanHoldsBomb(); }, 10));
    // Speeds the match to its end: the person answers every turn, while a computer seat has its
    // turn timer ended as soon as it holds the bomb. The tournament's round number reaching 2
    // marks the next match.
    ASSERT_TRUE(RunUntil([&] {
        if (HumanHoldsBomb()) HumanTypes(FreshWord());
        else if (AiHoldsBomb()) z.OnRoundTimerFinished();
        return z.currentTournament()->roundNumber == 2;
    }, 60));
    EXPECT_TRUE(hiddenAtMatchEnd);
    EXPECT_FALSE(Shown());
    ASSERT_TRUE(RunUntil([&] { return Shown(); }, 10));
    world.Advance(0.35);
    // The new match counts its rounds from 1 again and is back at the full 10 s.
    EXPECT_EQ(text->text(), "Round <size=120%>1 started! \nTime: 10s");
}

TEST_F(WordRuleLabelTest, ALaterLevelReplacesTheEarlierController) {
    MakeLabel();
    Zorbel& first = StartLevel();
    GameObject& other = world.CreateObject("Level 2");
    Zorbel& second = other.AddComponent<Zorbel>();
    rule->Init(first);
    rule->Init(second);
    // Shown by hand, because hiding is the effect looked for: the first level's event must leave
    // it alone and the second's must hide it.
    rule->container->SetActive(true);
    first.OnTournamentRoundFinished.Raise();
    EXPECT_TRUE(Shown()) << "the earlier level no longer reaches the label";
    second.OnTournamentRoundFinished.Raise();
    EXPECT_FALSE(Shown());
}

TEST_F(WordRuleLabelTest, TheTextTakesTheColoursOfTheSeatHoldingTheBombAndTheDefaultBetweenMatches) {
    MakeLabel();
    UIColors::Values v;
    v.player.textColor = {0, 0, 1, 1};
    v.ai.textColor = {1, 0, 0, 1};
    // With the fixed sets on, a robot with colorSetIndex 0 takes the green of aiColorSets, while
    // -1 falls back to the red of the common set.
    v.useFixedColorSets = true;
    v.aiColorSets = {UIColors::ColorSet{.textColor = {0, 1, 0, 1}}};
    world.CreateObject("Colours").AddComponent<UIColors>().SetValues(v);
    auto& switcher = rule->container->AddComponent<UIColorSwitcher>();
    switcher.objectsToSwitch = {text->gameObject()};
    rule->colorSwitcher = switcher;
    // Leaves out alpha, which belongs to the text's fade and may be below 1 while the colour is
    // being checked.
    auto rgb = [&] { return glm::vec3(text->color()); };
    ZorbelPlayer& human = world.CreateObject("You").AddComponent<ZorbelPlayer>();
    ZorbelPlayer& robot = world.CreateObject("Robot").AddComponent<ZorbelPlayer>();
    robot.isAi = true;
    robot.colorSetIndex = 0;

    text->SetText("shown");
    rule->OnPlayerChanged(robot);
    world.Advance(0.1, 0.01);
    EXPECT_LT(text->alpha(), 1) << "the colour change leaves the text's fade its alpha";
    EXPECT_NE(rgb(), glm::vec3(0, 1, 0)) << "animated";
    world.Advance(0.25, 0.01);
    EXPECT_EQ(text->color(), Color(0, 1, 0, 1)) << "the seat model's own set";

    robot.colorSetIndex = -1;
    rule->OnPlayerChanged(robot);
    world.Advance(0.35, 0.01);
    EXPECT_EQ(rgb(), glm::vec3(1, 0, 0)) << "the common computer set";
    rule->OnPlayerChanged(human);
    world.Advance(0.35, 0.01);
    EXPECT_EQ(rgb(), glm::vec3(0, 0, 1));

    rule->OnPlayerChanged(robot);
    world.Advance(0.35, 0.01);
    rule->OnRoundStarted();
    world.Advance(0.05, 0.01);
    EXPECT_NE(rgb(), glm::vec3(0, 0, 1)) << "a round's start recolours, animated";
    world.Advance(0.15, 0.01);
    EXPECT_EQ(rgb(), glm::vec3(0, 0, 1));

    rule->OnPlayerChanged(robot);
    // Stops 0.05 s into the change to the robot's colour, so that the match's end has a running
    // change to cut. The 0.35 s further down would let that change finish if it were still alive.
    world.Advance(0.05, 0.01);
    rule->OnTournamentRoundFinished();
    EXPECT_EQ(rgb(), glm::vec3(0, 0, 1)) << "a match's end recolours at once";
    world.Advance(0.35, 0.01);
    EXPECT_EQ(rgb(), glm::vec3(0, 0, 1)) << "and the change it cut short stays cut";
}

}  // namespace
}  // namespace zorbel::testing
