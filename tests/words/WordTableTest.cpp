// The base word table: exact lookups, insertion order, growth.
#include <gtest/gtest.h>

#include <string>

#include "words/Word.hpp"
#include "words/WordTable.hpp"

namespace zorbel {
namespace {

// Lays the records out as a dictionary file does: text, "/", keys, "/", code.
WordTable Table(const std::vector<std::string>& lines, std::size_t expected) {
    std::string storage;
    std::vector<std::pair<std::size_t, std::string>> at;
    for (const auto& l : lines) {
        at.emplace_back(storage.size(), l);
        storage += l + "\n";
    }
    WordTable t;
    const std::string copy = storage;
    // Add gets only an offset and lengths, so the text they refer to has to be handed over first.
    t.Reset(storage, expected);
    for (const auto& [offset, line] : at) {
        // For cats/X/KT the slashes are at 4 and 6, so the text is 4 long, the keys 6 - 4 - 1 = 1
        // and the code 9 - 6 - 1 = 2. Without a slash find gives npos, which min turns into the
        // whole line's length.
        const auto a = line.find('/');
        const auto b = a == std::string::npos ? std::string::npos : line.find('/', a + 1);
        const auto text = std::min(a, line.size());
        const auto keys = a == std::string::npos ? 0 : std::min(b, line.size()) - a - 1;
        const auto code = b == std::string::npos ? 0 : line.size() - b - 1;
        EXPECT_TRUE(t.Add(offset, text, keys, code)) << line;
    }
    return t;
}

TEST(WordTableTest, FindsExactlyAndKeepsOrder) {
    WordTable t = Table({"cat/SM", "Cat", "cats/X/KT", "a", "ab"}, 0);
    EXPECT_EQ(t.Count(), 5u);
    EXPECT_EQ(t.Find("cat"), 0);
    EXPECT_EQ(t.Find("Cat"), 1);
    EXPECT_EQ(t.Find("CAT"), -1);
    // A prefix of a stored word is no match, although cat and cats both begin with it.
    EXPECT_EQ(t.Find("ca"), -1);
    EXPECT_EQ(t.Find(""), -1);
    EXPECT_EQ(t.At(2).AffixKeys, "X");
    EXPECT_EQ(t.At(2).PhoneticCode, "KT");
    const auto w = t.Get("cat");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->AffixKeys(), "SM");
    EXPECT_FALSE(t.Get("dog"));
    EXPECT_EQ(t.WordAt(3).Text(), "a");
}

TEST(WordTableTest, RefusesDuplicatesAndGrows) {
    std::vector<std::string> lines;
    // Multiplying by a fixed number keeps the 5000 words distinct, so each Add in the helper must
    // succeed.
    for (int i = 0; i < 5000; ++i) lines.push_back("w" + std::to_string(i * 7919));
    WordTable t = Table(lines, 4);  // far too small a guess: the index grows
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(t.Find(lines[i]), i);
    // Offset 0 with the first line's length names w0 again; the refusal must leave the count at
    // 5000.
    EXPECT_FALSE(t.Add(0, static_cast<std::uint32_t>(lines[0].size()), 0, 0));
    EXPECT_EQ(t.Count(), 5000u);
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(t.Find("x" + std::to_string(i)), -1);
    t.Clear();
    EXPECT_EQ(t.Count(), 0u);
    EXPECT_EQ(t.Find(lines[0]), -1);
}

TEST(WordTest, ConstructorsAndOrder) {
    const Word a("cat", "SM", "KT");
    EXPECT_EQ(a.ToString(), "cat");
    EXPECT_EQ(a.AffixKeys(), "SM");
    EXPECT_EQ(a.PhoneticCode(), "KT");
    EXPECT_EQ(a.EditDistance(), 0);
    EXPECT_EQ(Word("cat").AffixKeys(), "");
    Word near("a"), far("b");
    near.SetEditDistance(1);
    far.SetEditDistance(3);
    // The result is a sign, not the difference: distances 1 and 3 give -1, not -2.
    EXPECT_EQ(near.CompareTo(far), -1);
    EXPECT_EQ(far.CompareTo(near), 1);
    EXPECT_EQ(near.CompareTo(near), 0);
    EXPECT_TRUE(near < far);
}

}  // namespace
}  // namespace zorbel
