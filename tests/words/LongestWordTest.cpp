/*
 * Checks the length of the longest word that can occur, taken over a dictionary's derived forms
 * and a plain word list. Small files with known answers cover each source, both together and null
 * for either one. A second test expands every word of the built-in dictionary and expects the same
 * length.
 */
#include "words/LongestWord.hpp"

#include "platform/files/Resources.hpp"
#include "words/DictionaryTestSupport.hpp"
#include "words/Utf8.hpp"
#include "words/WordList.hpp"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

using testing::DictionaryFolder;

TEST(LongestWordTest, CountsTheLongestDerivedFormAndTheLongestListedWord) {
    DictionaryFolder folder;
    // "unkindness" (a prefix and a suffix on a short base) beats the longest base word; "tries"
    // strips a letter before it adds its own.
    auto dictionary = folder.Load(
        "[Suffix]\nS Y 2\nS 0 ness .\nS y ies [^aeiou]y\n[Prefix]\nU Y 1\nU 0 un .\n[Words]\nkind/SU\n"
        "abcdefgh\ntry/S\n");
    // "un" + "kind" + "ness" is 2 + 4 + 4 = 10, against 8 for "abcdefgh" and 5 for "tries".
    EXPECT_EQ(LongestWord::Length(dictionary.get(), nullptr), 10u);

    WordList shortList(folder.Write("cat\nzebra\n", "short.txt"));
    shortList.Initialize();
    EXPECT_EQ(LongestWord::Length(dictionary.get(), &shortList), 10u);
    // The accented word has 14 characters in 15 bytes, so a byte count would show.
    WordList longList(folder.Write("cat\n\xC3\xA9tablissements\n", "long.txt"));
    longList.Initialize();
    EXPECT_EQ(LongestWord::Length(dictionary.get(), &longList), 14u) << "counted in characters, not bytes";
    EXPECT_EQ(LongestWord::Length(nullptr, &shortList), 5u);
    EXPECT_EQ(LongestWord::Length(nullptr, nullptr), 0u);
}

TEST(LongestWordTest, AgreesWithExpandingEveryWordOfTheBuiltInDictionary) {
    DictionaryFolder folder;
    auto dictionary = folder.Load(*Resources::Find("en-US"));
    std::size_t expanded = 0;
    const WordTable& bases = dictionary->BaseWords();
    for (std::size_t i = 0; i < bases.Count(); ++i)
        for (const std::string& form : dictionary->ExpandWord(bases.WordAt(i)))
            expanded = std::max(expanded, utf8::Length(form));
    EXPECT_EQ(LongestWord::Length(dictionary.get(), nullptr), expanded);
}

}  // namespace
}  // namespace zorbel
