#include "game/support/GameFixture.hpp"

#include "screens/RoundStartLabel.hpp"
#include "screens/StartGameCountdown.hpp"
#include "screens/WordRuleLabel.hpp"
#include "platform/ui/Text.hpp"

#include <gmock/gmock.h>

namespace zorbel::testing {
namespace {

// The three labels that hear the controller's before-round-started event, wired
// to a tournament level the way the level wiring does it: the rule label while
// the level's references are loaded, the round start label and the countdown
// after the level has loaded, in that order.
class LevelWiringOrderTest : public GameFixture {
protected:
    void MakeLabels() {
        ruleContainer = world.CreateObject("RuleContainer");
        ruleContainer->SetActive(false);
        rule = &world.CreateObject("RuleLabel").AddComponent<WordRuleLabel>();
        rule->container = ruleContainer;
        rule->label = world.CreateObject("RuleText").AddComponent<Text>();

        roundStart = &world.CreateObject("RoundStart").AddComponent<RoundStartLabel>();
        roundStartText = &world.CreateObject("RoundStartText").AddComponent<Text>();
        roundStart->label = roundStartText;

        GameObject& scale = world.CreateObject("CountdownScale");
        countdownText = &world.CreateObject("CountdownText").AddComponent<Text>();
        countdown = &world.CreateObject("Countdown").AddComponent<StartGameCountdown>();
        countdown->scaleContainer = scale.transform();
        countdown->label = countdownText;
        countdownText->SetText("not yet");
    }

    // Which of the three have reacted to this round's start by now.
    std::string Reacted() const {
        std::string r;
        if (rule->animatedText.IsActive() && ruleContainer->activeSelf()) r += "rule ";
        if (!roundStartText->text().empty()) r += "round ";
        if (countdown->countdown().IsActive()) r += "countdown";
        return r;
    }

    Ref<GameObject> ruleContainer;
    WordRuleLabel* rule = nullptr;
    RoundStartLabel* roundStart = nullptr;
    Text* roundStartText = nullptr;
    StartGameCountdown* countdown = nullptr;
    Text* countdownText = nullptr;
};

TEST_F(LevelWiringOrderTest, BeforeRoundStartedReachesTheRuleLabelThenTheRoundStartLabelThenTheCountdown) {
    MakeLabels();
    Zorbel& z = StartLevel({.isTournament = true, .participants = 4});
    std::vector<std::string> seen;
    auto probe = [&] { seen.push_back(Reacted()); };

    // Probes between the wiring steps see which labels the event has reached before them.
    z.OnBeforeRoundStarted.Subscribe(z.token(), probe);
    rule->Init(z);
    z.OnBeforeRoundStarted.Subscribe(z.token(), probe);
    roundStart->zorbel = z;
    roundStart->AddListeners();
    z.OnBeforeRoundStarted.Subscribe(z.token(), probe);
    countdown->AddListeners(z);
    z.OnBeforeRoundStarted.Subscribe(z.token(), probe);

    ASSERT_TRUE(RunUntil([&] { return !seen.empty(); }, 5));
    EXPECT_THAT(seen, ::testing::ElementsAre("", "rule ", "rule round ", "rule round countdown"));
    EXPECT_EQ(roundStartText->text(), "Round 1 started! \nTime: 10s");
    EXPECT_EQ(countdownText->text(), "3");
}

}  // namespace
}  // namespace zorbel::testing
