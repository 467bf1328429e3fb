/*
 * Checks a word store that groups words by first character and then by length in characters, and
 * that draws random words for one letter within a length range. The tests work from the inside
 * out: one length group, then the groups of one letter, then the whole store. Groups keep the
 * order of adding, and a repeated word throws. The draws come from the shared Random sequence, so
 * tests that depend on particular draws set its state first.
 */
#include "words/GroupedDictionary.hpp"

#include "platform/random/Random.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

using testing::ElementsAre;
using zorbel::GroupedDictionary;
using zorbel::Random;
using zorbel::WordsByLength;
using zorbel::WordsForCharacter;

namespace {

// Adds the words in the order given, which the tests of key order rely on. The words must be
// distinct and not empty, since Add throws otherwise.
GroupedDictionary Of(std::initializer_list<const char*> words) {
    GroupedDictionary d;
    for (const char* w : words) d.Add(w);
    return d;
}

TEST(WordsByLengthTest, KeepsTheOrderOfAddingAndRefusesARepeat) {
    WordsByLength group(4);
    group.Add("blue");
    group.Add("bark");
    group.Add("bean");
    EXPECT_EQ(group.length(), 4);
    EXPECT_THAT(group.GetWords(), ElementsAre("blue", "bark", "bean"));
    EXPECT_EQ(group.Get("bark"), "bark");
    EXPECT_TRUE(group.Contains("bean"));
    EXPECT_FALSE(group.Contains("Bean"));
    // "bold" has the right length but was never added. Get throws for a missing word, where
    // Contains answers false.
    EXPECT_THROW(group.Get("bold"), std::out_of_range);
    try {
        group.Add("bark");
        FAIL() << "a repeated word was taken";
    } catch (const zorbel::DuplicateKeyError& e) {
        EXPECT_EQ(e.Key(), "bark");
    }
    // The refused repeat must leave nothing behind, neither in the list nor in the count.
    EXPECT_EQ(group.size(), 3u);
}

TEST(WordsByLengthTest, StaysValidAfterMovingAndGrowing) {
    // The index points into the stored words; growing and moving must not leave it dangling.
    WordsByLength group(3);
    // Growth moves the stored strings many times. Short strings such as "w0" usually keep their
    // characters inside the string object, so a view of them goes stale when the object moves. Add
    // does not hold words to the group's length either: these have two to five characters in a
    // group of 3.
    for (int i = 0; i < 2000; ++i) group.Add("w" + std::to_string(i));
    WordsByLength moved = std::move(group);
    EXPECT_TRUE(moved.Contains("w0"));
    EXPECT_TRUE(moved.Contains("w1999"));
    EXPECT_EQ(moved.Get("w1234"), "w1234");
}

TEST(WordsForCharacterTest, GroupsByLengthInCharacters) {
    WordsForCharacter c;
    c.Add("cat");
    c.Add("caf\xC3\xA9");  // four characters, five bytes
    c.Add("cow");
    EXPECT_TRUE(c.HasKey(3));
    EXPECT_TRUE(c.HasKey(4));
    // A count in bytes would have put the accented word under 5.
    EXPECT_FALSE(c.HasKey(5));
    EXPECT_THAT(c[3].GetWords(), ElementsAre("cat", "cow"));
    ASSERT_NE(c.TryGetValue(4), nullptr);
    EXPECT_THAT(c.TryGetValue(4)->GetWords(), ElementsAre("caf\xC3\xA9"));
    EXPECT_EQ(c.TryGetValue(5), nullptr);
    // Indexing a missing length throws and does not create an empty group, as std::map would.
    // TryGetValue is the form that answers null.
    EXPECT_THROW(c[5], std::out_of_range);
}

TEST(GroupedDictionaryTest, KeysKeepTheOrderOfFirstArrivalAndCase) {
    const auto d = Of({"banana", "apple", "blue", "Apple", "\xC3\xA9" "cole"});
    EXPECT_THAT(d.Keys(), ElementsAre(U'b', U'a', U'A', U'\u00E9'));
}

TEST(GroupedDictionaryTest, RandomWordAnswersNoneWhenNothingFits) {
    const auto d = Of({"banana", "blue"});
    struct Case {
        char32_t letter;
        int minLength, maxLength;
    };
    const Case cases[] = {
        {U'b', 5, 5},        // no word of that length
        {U'b', 6, 4},        // empty range
        {U'c', 1, 100},      // no word of the letter
        {U'B', 1, 100},      // the letter in the other case
        {U'b', INT_MIN, 3},  // only shorter lengths
        {U'b', 7, INT_MAX},  // only longer lengths, without walking to INT_MAX
    };
    for (const auto& c : cases)
        EXPECT_EQ(d.GetRandomWord(c.letter, c.minLength, c.maxLength), std::nullopt)
            << static_cast<int>(c.letter) << " " << c.minLength << ".." << c.maxLength;
}

TEST(GroupedDictionaryTest, ASingleCandidateIsReturnedWithoutDrawing) {
    const auto d = Of({"banana", "blue"});
    // The first number after state 7 is noted, then the state is set again. If either lookup below
    // drew a number, the last Range call would return the second number of the sequence instead of
    // the first.
    Random::InitState(7);
    const int expected = Random::Range(0, 1000000);
    Random::InitState(7);
    EXPECT_EQ(d.GetRandomWord(U'b', 6, 6), "banana");
    EXPECT_EQ(d.GetRandomWord(U'b', INT_MIN, 4), "blue");
    EXPECT_EQ(Random::Range(0, 1000000), expected) << "the shared random sequence moved";
}

TEST(GroupedDictionaryTest, EveryWordInTheRangeHasTheSameChanceWhateverItsLength) {
    // Lengths 4 and 6 hold one word each, length 5 holds three: each of the five is
    // drawn about a fifth of the time, so length 5 wins about three fifths.
    const auto d = Of({"banana", "blue", "bread", "brick", "bring", "cat"});
    // Each word is expected 2,000 times and may be off by less than 300, over seven standard
    // deviations of about 40. Picking a length first and then a word would give "blue" about 3,333
    // and "bread" about 1,111, both outside the limits. "cat" belongs to another letter and must
    // not turn up.
    Random::InitState(42);
    std::map<std::string, int> counts;
    const int draws = 10000;
    for (int i = 0; i < draws; ++i) ++counts[d.GetRandomWord(U'b', 4, 6).value()];
    ASSERT_EQ(counts.size(), 5u);
    for (const auto& [word, n] : counts) {
        EXPECT_GT(n, draws / 5 - 300) << word;
        EXPECT_LT(n, draws / 5 + 300) << word;
    }
}

TEST(GroupedDictionaryTest, TheRangeIsInclusiveAtBothEnds) {
    const auto d = Of({"banana", "blue", "bread"});
    Random::InitState(3);
    std::map<std::string, int> counts;
    for (int i = 0; i < 300; ++i) ++counts[d.GetRandomWord(U'b', 4, 5).value()];
    // "blue" sits on the lower bound and "bread" on the upper one, so losing either end would
    // leave one word. "banana" has 6 letters and stays out.
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_TRUE(counts.contains("blue"));
    EXPECT_TRUE(counts.contains("bread"));
}

TEST(GroupedDictionaryTest, RefusesARepeatedWordAndAnEmptyOne) {
    auto d = Of({"apple"});
    EXPECT_THROW(d.Add("apple"), zorbel::DuplicateKeyError);
    EXPECT_THROW(d.Add(""), std::invalid_argument);
    // The failed calls must not add a key, not even for the empty word, which has no first
    // character.
    EXPECT_THAT(d.Keys(), ElementsAre(U'a'));
}

}  // namespace
