// Phonetic rule encoding and the code it makes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/files/Resources.hpp"
#include "words/DictionaryTestSupport.hpp"
#include "words/PhoneticCoder.hpp"
#include "words/PhoneticUtility.hpp"
#include "words/Utf8.hpp"

#include <algorithm>
#include <random>

namespace zorbel {
namespace {

// Encodes each pair into a rule, keeping the order given. That order matters, since the first rule
// that fits wins. The replacement is set separately because it is not part of the encoded text.
PhoneticRuleCollection Rules(std::vector<std::pair<std::string, std::string>> lines) {
    PhoneticRuleCollection rules;
    for (auto& [text, replace] : lines) {
        PhoneticRule r;
        PhoneticUtility::EncodeRule(text, r);
        r.ReplaceString = replace;
        rules.Add(std::move(r));
    }
    return rules;
}

TEST(PhoneticUtilityTest, EncodeRule) {
    PhoneticRule r;
    // A, B and the group (CD) take positions 0, 1 and 2. The signs "-", "^" and the digit take no
    // position; they set the consume count, the beginning flag and the priority.
    PhoneticUtility::EncodeRule("AB(CD)-^3", r);
    EXPECT_EQ(r.ConditionCount, 3);
    EXPECT_EQ(r.ConsumeCount, 1);
    EXPECT_TRUE(r.BeginningOnly);
    EXPECT_FALSE(r.EndOnly);
    EXPECT_FALSE(r.ReplaceMode);
    EXPECT_EQ(r.Priority, 3);
    EXPECT_TRUE(r.Condition.Allows('A', 0));
    EXPECT_TRUE(r.Condition.Allows('B', 1));
    EXPECT_TRUE(r.Condition.Allows('C', 2));
    EXPECT_TRUE(r.Condition.Allows('D', 2));
    EXPECT_FALSE(r.Condition.Allows('A', 2));

    PhoneticRule f;
    PhoneticUtility::EncodeRule("(A-$B)<12)", f);
    // Flags and digits act inside a group too; the last digit wins; ")" outside a group is a character.
    EXPECT_TRUE(f.EndOnly);
    EXPECT_TRUE(f.ReplaceMode);
    EXPECT_EQ(f.ConsumeCount, 1);
    EXPECT_EQ(f.Priority, 2);
    // The group with A and B is one position and the last ")" is the other.
    EXPECT_EQ(f.ConditionCount, 2);
    EXPECT_TRUE(f.Condition.Allows('A', 0));
    EXPECT_TRUE(f.Condition.Allows('B', 0));
    EXPECT_TRUE(f.Condition.Allows(')', 1));

    PhoneticRule open;
    // A group that is never closed adds no position, so only the "A" before it counts.
    PhoneticUtility::EncodeRule("A(BC", open);
    EXPECT_EQ(open.ConditionCount, 1);
}

TEST(PhoneticUtilityTest, Codes) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> rules;
        const char* word;
        const char* code;
    };
    // A consume count keeps characters at the end of the match: "AB-" on "AB" writes "1" and
    // removes only the "A", so the "B" is coded next. For "AB<" the text becomes "BA", as long as
    // before, so its first character is dropped and "A" remains.
    const Case cases[] = {
        {"no rules", {}, "banana", ""},
        {"unmatched characters drop", {{"A", "X"}}, "banana", "XXX"},
        {"lower case is upper-cased", {{"A", "X"}}, "BaNaNa", "XXX"},
        {"underscore outputs nothing", {{"AN", "_"}, {"B", "B"}}, "banana", "B"},
        {"beginning only", {{"B^", "P"}, {"A", "A"}}, "bab", "PA"},
        {"end only", {{"AB$", "Q"}, {"A", "A"}}, "abab", "AQ"},
        {"file order beats priority", {{"A1", "X"}, {"A9", "Y"}}, "a", "X"},
        {"consume keeps characters", {{"AB-", "1"}, {"B", "2"}}, "ab", "12"},
        {"replace mode puts text back", {{"PH<", "F"}, {"F", "F"}}, "ph", "F"},
        {"replace mode of the same length drops one", {{"AB<", "BA"}, {"A", "A"}}, "ab", "A"},
        {"empty word", {{"A", "X"}}, "", ""},
        {"accented", {{"\xC3\x89", "E"}}, "\xC3\xA9t\xC3\xA9", "EE"},
    };
    for (const auto& c : cases) EXPECT_EQ(PhoneticUtility::Code(Rules(c.rules), c.word), c.code) << c.name;
}

TEST(PhoneticUtilityTest, GrowingRulesStop) {
    // Each pass puts back more than it consumed; the code still comes back.
    const auto rules = Rules({{"A<", "BA"}, {"B", "X"}});
    const std::string code = PhoneticUtility::Code(rules, "a");
    EXPECT_FALSE(code.empty());
    EXPECT_LE(code.size(), 100u);
    // A consume count above the condition's length.
    EXPECT_EQ(PhoneticUtility::Code(Rules({{"A--", "X"}}), "aa"), "XX");
}

// The code as the rules read: every rule tried in order at every step, on a plain
// front-to-back string. The coder skips rules that cannot fire; it must agree.
std::string PlainCode(const PhoneticRuleCollection& rules, const std::string& word) {
    std::u32string text = utf8::Decode(word);
    for (char32_t& c : text) c = utf8::ToUpper(c);
    // The starting length is kept because a beginning-only rule is judged by it: such a rule may
    // fire only while the remaining text is as long as at the start.
    const std::size_t length = text.size();
    std::string code;
    // The step limit ends the loop for rules that keep putting text back.
    for (int steps = 0; !text.empty() && steps < 1000; ++steps) {
        // If no rule fires, next stays equal to text, and the length test at the end of the step
        // then drops one character.
        std::u32string next = text;
        for (const PhoneticRule& r : rules) {
            const auto count = static_cast<std::size_t>(r.ConditionCount);
            // The length check must come before the position loop, which reads text[p] for every p
            // below count.
            if ((r.BeginningOnly && text.size() != length) || text.size() < count ||
                (r.EndOnly && text.size() != count))
                continue;
            bool meets = true;
            for (std::size_t p = 0; p < count && meets; ++p) meets = r.Condition.Allows(text[p], static_cast<int>(p));
            if (!meets) continue;
            // k is the number of characters removed. "AB-" gives 2 - 1 = 1. For "A--" the consume
            // count 2 is clamped to 1, so k is 0; without the clamp the unsigned subtraction would
            // wrap.
            const std::size_t k = count - static_cast<std::size_t>(std::clamp(r.ConsumeCount, 0, r.ConditionCount));
            if (r.ReplaceMode) {
                // A replace-mode rule writes nothing to the code. Its replacement goes in front of
                // the remaining text and is matched again in the next step.
                next = utf8::Decode(r.ReplaceString) + text.substr(k);
            } else {
                if (r.ReplaceString != "_") code += r.ReplaceString;
                next = text.substr(k);
            }
            break;
        }
        // Equal length means that no rule fired, nothing was removed, or the replacement was as
        // long as what it replaced. Dropping one character keeps the loop moving, and next cannot
        // be empty here because text is not.
        text = next.size() == text.size() ? next.substr(1) : next;
    }
    return code;
}

TEST(PhoneticUtilityTest, TheCoderAgreesWithEveryRuleTriedInOrder) {
    testing::DictionaryFolder folder;
    auto d = folder.Load(*Resources::Find("en-US"));
    // With no rules both sides would return an empty code for every word and agree without testing
    // anything.
    ASSERT_GT(d->PhoneticRules().Count(), 50u);
    std::size_t coded = 0;
    // Taking every seventh word keeps the run short while still sampling the whole table.
    for (std::size_t i = 0; i < d->BaseWords().Count(); i += 7, ++coded) {
        const std::string word(d->BaseWords().At(i).Text);
        ASSERT_EQ(d->PhoneticCode(word), PlainCode(d->PhoneticRules(), word)) << word;
    }
    // Texts no dictionary holds: capitals, digits, accents, the rules' own flag characters.
    std::mt19937 rng(5);
    const std::string pieces[] = {"a", "e", "h", "c", "k", "g", "n", "s",
                                  "t", "x", "Q", "9", "-", "\xC3\xA9", "\xC3\x89"};
    for (int n = 0; n < 3000; ++n) {
        std::string word;
        // Zero to nine pieces are joined, so the empty text is among the cases.
        for (int k = std::uniform_int_distribution<int>(0, 9)(rng); k > 0; --k)
            word += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(rng)];
        ASSERT_EQ(d->PhoneticCode(word), PlainCode(d->PhoneticRules(), word)) << word;
    }
    // Guards the sample size: the loop above would also pass on a nearly empty dictionary. More
    // than 5,000 samples at a step of 7 need over 35,000 base words.
    EXPECT_GT(coded, 5000u);
}

}  // namespace
}  // namespace zorbel
