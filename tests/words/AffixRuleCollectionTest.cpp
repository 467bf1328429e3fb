// The rule table wrapper: every operation forwards to the hash table.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "words/AffixRuleCollection.hpp"

namespace zorbel {
namespace {

// The name doubles as the key in these tests. The enumerator test depends on that when it compares
// each key with the Name of its value.
AffixRule Rule(const std::string& name, bool combine = false) {
    AffixRule r;
    r.Name = name;
    r.AllowCombine = combine;
    return r;
}

TEST(AffixRuleCollectionTest, AddGetSetRemove) {
    AffixRuleCollection rules;
    rules.Add("S", Rule("S", true));
    rules.Add("D", Rule("D"));
    // Add refuses a key that is already there and leaves the stored rule alone: the count stays 2
    // and "S" still has its combine flag below.
    EXPECT_THROW(rules.Add("S", Rule("S")), DuplicateKeyError);
    EXPECT_EQ(rules.Count(), 2u);
    EXPECT_TRUE(rules.Contains("S"));
    EXPECT_TRUE(rules.ContainsKey("D"));
    EXPECT_FALSE(rules.Contains("s"));
    EXPECT_TRUE(rules.ContainsValue(Rule("D")));
    // Values are compared by content, not by name alone: the stored "D" has the flag off, so a "D"
    // with the flag on is not found.
    EXPECT_FALSE(rules.ContainsValue(Rule("D", true)));
    ASSERT_NE(rules.Get("S"), nullptr);
    EXPECT_TRUE(rules.Get("S")->AllowCombine);
    EXPECT_EQ(rules.Get("X"), nullptr);
    // Unlike Add, Set replaces the rule under a known key and inserts under a new one, so "S"
    // keeps the count at 2 and "X" raises it to 3.
    rules.Set("S", Rule("S"));
    EXPECT_FALSE(rules.Get("S")->AllowCombine);
    rules.Set("X", Rule("X"));
    EXPECT_EQ(rules.Count(), 3u);
    rules.Remove("X");
    rules.Remove("nothing");
    EXPECT_EQ(rules.Count(), 2u);
    auto keys = rules.Keys();
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"D", "S"}));
    EXPECT_EQ(rules.Values().size(), 2u);
    rules.Clear();
    EXPECT_EQ(rules.Count(), 0u);
}

TEST(AffixRuleCollectionTest, CloneAndCopyAreIndependent) {
    AffixRuleCollection rules(16, 0.5f);
    rules.Add("S", Rule("S"));
    AffixRuleCollection clone = rules.Clone();
    AffixRuleCollection copy(rules);
    AffixRuleCollection fromTable(rules.InnerHash());
    // All three copies were taken while the table held only "S". A copy that shared storage with
    // the original would now count 2.
    rules.Add("D", Rule("D"));
    EXPECT_EQ(clone.Count(), 1u);
    EXPECT_EQ(copy.Count(), 1u);
    EXPECT_EQ(fromTable.Count(), 1u);
    EXPECT_FLOAT_EQ(rules.InnerHash().max_load_factor(), 0.5f);
}

TEST(AffixRuleCollectionTest, CustomHashAndComparer) {
    auto lower = [](std::string s) { for (char& c : s) c = static_cast<char>(std::tolower(c)); return s; };
    // Hash and comparer must agree: "S" and "s" both lower to "s" and so hash alike. With only the
    // comparer changed, a lookup could search the wrong bucket. Both lambdas hold a reference to
    // lower, which must outlive the table.
    AffixRuleCollection rules(0, 1.0f, [&](const std::string& s) { return std::hash<std::string>{}(lower(s)); },
                              [&](const std::string& a, const std::string& b) { return lower(a) == lower(b); });
    rules.Add("S", Rule("S"));
    EXPECT_TRUE(rules.Contains("s"));
    EXPECT_THROW(rules.Add("s", Rule("s")), DuplicateKeyError);
}

TEST(AffixRuleCollectionTest, EnumeratorAndCopyTo) {
    AffixRuleCollection rules;
    for (const char* n : {"A", "B", "C"}) rules.Add(n, Rule(n));
    auto e = rules.GetEnumerator();
    std::vector<std::string> seen;
    while (e.MoveNext()) {
        EXPECT_EQ(e.Key(), e.Value().Name);
        EXPECT_EQ(e.Current().first, e.Key());
        seen.push_back(e.Key());
    }
    EXPECT_FALSE(e.MoveNext());
    e.Reset();
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Key(), seen.front());
    std::vector<std::string> walked;
    for (const auto& [k, v] : rules) walked.push_back(k);
    EXPECT_EQ(walked, seen);
    // Three entries copied from index 1 fill slots 1 to 3 exactly, and slot 0 keeps its empty key.
    std::vector<std::pair<std::string, AffixRule>> array(4);
    rules.CopyTo(array, 1);
    EXPECT_EQ(array[0].first, "");
    EXPECT_EQ(array[1].first, seen[0]);
    EXPECT_EQ(array[3].first, seen[2]);
}

TEST(AffixRuleCollectionTest, SynchronizedViewSharesTheTable) {
    AffixRuleCollection rules;
    EXPECT_FALSE(rules.IsSynchronized());
    EXPECT_FALSE(rules.IsReadOnly());
    EXPECT_FALSE(rules.IsFixedSize());
    AffixRuleCollection shared = AffixRuleCollection::Synchronized(rules);
    EXPECT_TRUE(shared.IsSynchronized());
    EXPECT_EQ(&shared.SyncRoot(), &rules.SyncRoot());
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&shared, t] { for (int i = 0; i < 200; ++i) shared.Set(std::to_string(t * 1000 + i), AffixRule{}); });
    for (auto& th : threads) th.join();
    // The keys t * 1000 + i never overlap (0 to 199, 1000 to 1199 and so on), so 4 threads with
    // 200 keys each give 800 only if no Set was lost. The count is read after the joins because
    // rules itself is not the synchronized view.
    EXPECT_EQ(rules.Count(), 800u);
}

}  // namespace
}  // namespace zorbel
