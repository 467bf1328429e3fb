/*
 * Checks how a rule set judges a word and how its two rules behave alone. The set keeps its rules
 * sorted by priority number, lowest first, so the length rule at -100 is asked before the letter
 * rule at 1, and the first refusal supplies the message. The active rule, whose description is
 * shown, is the one with the highest number. Rules tested alone need no World, while a set is a
 * component and lives on an object in one.
 */
#include "game/MinimumWordLengthRule.hpp"
#include "game/StartsWithLetterRule.hpp"
#include "game/ZorbelRules.hpp"
#include "platform/scene/World.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zorbel {
namespace {

// The two rules the controller installs for every letter.
ZorbelRules& GameRules(World& world, char32_t letter) {
    // The component belongs to the caller's world, so the returned reference must not be used
    // after that World is gone.
    auto& rules = world.CreateObject("controller").AddComponent<ZorbelRules>();
    rules.InitRules({std::make_shared<StartsWithLetterRule>(letter), std::make_shared<MinimumWordLengthRule>(2)});
    return rules;
}

struct Case {
    const char* word;
    bool valid;
    const char* message;
};

class ZorbelRulesCases : public ::testing::TestWithParam<Case> {};

// "a" and the empty word break both rules, so their message shows which rule was asked first.
TEST_P(ZorbelRulesCases, RefusesWithTheFirstFailingRulesMessage) {
    World world;
    ZorbelRules& rules = GameRules(world, U'k');
    // Starts with old text because an accepted word must also clear the message, not just leave it
    // alone.
    std::string message = "stale";
    EXPECT_EQ(rules.Validate(GetParam().word, message), GetParam().valid);
    EXPECT_EQ(message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    WordsUnderK, ZorbelRulesCases,
    ::testing::Values(Case{"k", false, "Word too short"},            // length first, whatever the letter
                      Case{"a", false, "Word too short"},
                      Case{"", false, "Word too short"},             // not "Not starting with"
                      Case{"Kite", true, ""},                         // lower-cased before the comparison
                      Case{"kite", true, ""},
                      Case{"ki", true, ""},
                      Case{"apple", false, "Not starting with k"},
                      Case{"\xC3\xA9k", false, "Not starting with k"}));  // "ék": a two-byte first letter

TEST(ZorbelRulesTest, SortsByPriorityAndTheHighestIsActive) {
    World world;
    auto& rules = world.CreateObject("controller").AddComponent<ZorbelRules>();
    auto letter = std::make_shared<StartsWithLetterRule>(U'k');
    auto length = std::make_shared<MinimumWordLengthRule>(2);
    // The letter rule is passed first on purpose: the length rule can reach the front only through
    // sorting.
    rules.InitRules({letter, length});
    ASSERT_TRUE(rules.rules().has_value());
    EXPECT_EQ(rules.rules()->front(), length);
    EXPECT_EQ(rules.GetActiveRule(), letter);
    EXPECT_EQ(rules.GetActiveRule()->GetDescription(), "Type a word starting with: <#FF9E00><size=100%>K</size>");
}

TEST(ZorbelRulesTest, NewRulesReplaceTheOldOnes) {
    World world;
    ZorbelRules& rules = GameRules(world, U'k');
    // A second InitRules drops the k rule. Were the sets merged, "apple" would fail under k and
    // the size would be 4.
    rules.InitRules({std::make_shared<StartsWithLetterRule>(U'a'), std::make_shared<MinimumWordLengthRule>(2)});
    std::string message;
    EXPECT_TRUE(rules.Validate("apple", message));
    EXPECT_FALSE(rules.Validate("kite", message));
    EXPECT_EQ(message, "Not starting with a");
    EXPECT_EQ(rules.rules()->size(), 2u);
}

TEST(ZorbelRulesTest, NoActiveRuleBeforeInitRulesOrForAnEmptySet) {
    World world;
    auto& rules = world.CreateObject("controller").AddComponent<ZorbelRules>();
    EXPECT_EQ(rules.GetActiveRule(), nullptr);
    EXPECT_FALSE(rules.rules().has_value());
    // An empty set must give no active rule, just like a set that was never initialised.
    rules.InitRules({});
    EXPECT_EQ(rules.GetActiveRule(), nullptr);
}

TEST(StartsWithLetterRuleTest, StoresTheLetterInLowerCaseAndShowsItInUpperCase) {
    StartsWithLetterRule rule(U'K');
    EXPECT_EQ(rule.startingChar(), U'k');
    EXPECT_EQ(rule.GetPriority(), 1);
    EXPECT_EQ(rule.GetDescription(), "Type a word starting with: <#FF9E00><size=100%>K</size>");
    std::string message;
    EXPECT_TRUE(rule.IsValid("kite", message));
    EXPECT_EQ(message, "");
}

TEST(StartsWithLetterRuleTest, AloneRefusesAnEmptyWordForItsLetter) {
    StartsWithLetterRule rule(U'k');
    std::string message;
    // An empty word has no first letter to compare, so it is refused here. In the full set the
    // length rule refuses it earlier with its own message.
    EXPECT_FALSE(rule.IsValid("", message));
    EXPECT_EQ(message, "Not starting with k");
}

TEST(StartsWithLetterRuleTest, HandlesLettersBeyondAscii) {
    StartsWithLetterRule rule(U'\u00C9');  // É
    EXPECT_EQ(rule.startingChar(), U'\u00E9');
    std::string message;
    // The word begins with an upper-case É, so it must be decoded from UTF-8 and lower-cased
    // before it can match é. A plain "e" does not count as é.
    EXPECT_TRUE(rule.IsValid("\xC3\x89t\xC3\xA9", message));  // "Été"
    EXPECT_FALSE(rule.IsValid("et", message));
    EXPECT_EQ(message, "Not starting with \xC3\xA9");
    EXPECT_EQ(rule.GetDescription(), "Type a word starting with: <#FF9E00><size=100%>\xC3\x89</size>");
}

TEST(MinimumWordLengthRuleTest, CountsSixteenBitUnits) {
    // Two units are the least allowed. Counting bytes would accept é, and counting characters
    // would refuse the emoji, which needs a surrogate pair.
    MinimumWordLengthRule rule(2);
    EXPECT_EQ(rule.GetPriority(), -100);
    EXPECT_EQ(rule.GetDescription(), "Word must be at least 2 long");
    std::string message = "stale";
    EXPECT_TRUE(rule.IsValid("ab", message));
    EXPECT_EQ(message, "");
    EXPECT_FALSE(rule.IsValid("\xC3\xA9", message));  // one letter, two bytes
    EXPECT_EQ(message, "Word too short");
    EXPECT_TRUE(rule.IsValid("\xF0\x9F\x98\x80", message));  // one character, two units
}

}  // namespace
}  // namespace zorbel
