// The ordered entry and phonetic-rule lists.
#include <gtest/gtest.h>

#include <vector>

#include "words/AffixEntryCollection.hpp"
#include "words/PhoneticRuleCollection.hpp"

namespace zorbel {
namespace {

// Edits one entry list step by step, so each expectation depends on the calls before it, and then
// walks an enumerator over two phonetic rules. Entries carry only AddCharacters, and the list is
// flattened to those strings so that order and content are checked together.
AffixEntry Entry(const std::string& add) {
    AffixEntry e;
    e.AddCharacters = add;
    return e;
}

std::vector<std::string> Adds(const AffixEntryCollection& c) {
    std::vector<std::string> out;
    for (const auto& e : c) out.push_back(e.AddCharacters);
    return out;
}

TEST(RuleListTest, KeepsInsertionOrder) {
    AffixEntryCollection entries;
    EXPECT_EQ(entries.Add(Entry("a")), 0);
    EXPECT_EQ(entries.Add(Entry("b")), 1);
    entries.Insert(1, Entry("x"));
    EXPECT_EQ(Adds(entries), (std::vector<std::string>{"a", "x", "b"}));
    // Entry("b") is a fresh object, so the search has to match by value. The insert at 1 moved "b"
    // from index 1 to 2.
    EXPECT_EQ(entries.IndexOf(Entry("b")), 2);
    EXPECT_EQ(entries.IndexOf(Entry("q")), -1);
    EXPECT_TRUE(entries.Contains(Entry("x")));
    entries.Remove(Entry("x"));
    // Removing an entry the list does not hold changes nothing.
    entries.Remove(Entry("q"));
    EXPECT_EQ(Adds(entries), (std::vector<std::string>{"a", "b"}));
    entries.Set(0, Entry("c"));
    EXPECT_EQ(entries[0].AddCharacters, "c");

    const AffixEntry more[] = {Entry("d"), Entry("e")};
    entries.AddRange(more);
    AffixEntryCollection other;
    other.Add(Entry("f"));
    entries.AddRange(other);
    EXPECT_EQ(Adds(entries), (std::vector<std::string>{"c", "b", "d", "e", "f"}));
    std::vector<AffixEntry> array(6);
    // Five entries copied from index 1 fill slots 1 to 5, so six slots are the least that fit.
    entries.CopyTo(array, 1);
    EXPECT_EQ(array[1].AddCharacters, "c");
    EXPECT_EQ(array[5].AddCharacters, "f");
    entries.RemoveAt(0);
    EXPECT_EQ(entries.Count(), 4u);
    entries.Clear();
    EXPECT_EQ(entries.Count(), 0u);
}

TEST(RuleListTest, EnumeratorStepsResetsAndEnds) {
    PhoneticRuleCollection rules;
    for (const char* r : {"A", "B"}) {
        PhoneticRule rule;
        rule.ReplaceString = r;
        rules.Add(rule);
    }
    // The enumerator starts before the first rule, so MoveNext has to come before Current, also
    // after Reset.
    PhoneticRuleEnumerator e = rules.GetEnumerator();
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current().ReplaceString, "A");
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current().ReplaceString, "B");
    EXPECT_FALSE(e.MoveNext());
    e.Reset();
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current().ReplaceString, "A");
    AffixEntryCollection empty;
    EXPECT_FALSE(empty.GetEnumerator().MoveNext());
}

}  // namespace
}  // namespace zorbel
