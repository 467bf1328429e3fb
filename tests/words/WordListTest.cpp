#include "words/WordList.hpp"

#include "platform/files/Files.hpp"
#include "platform/files/Resources.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/LogBudget.hpp"
#include "platform/random/Random.hpp"
#include "words/WordDictionary.hpp"
#include "words/WordListTestSupport.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

using testing::ElementsAre;
using testing::IsEmpty;
using zorbel::LogCapture;
using zorbel::LogLevel;
using zorbel::WordList;
using zorbel::testing::TempFolder;

namespace {

// The service's ignored characters: à è ù é.
const std::vector<char32_t> kIgnored = {U'\u00E0', U'\u00E8', U'\u00F9', U'\u00E9'};

class WordListTest : public testing::Test {
protected:
    WordList Load(std::string_view text, bool withIgnored = false) {
        const auto path = folder.Write("list.txt", text);
        WordList list = withIgnored ? WordList(path, kIgnored) : WordList(path);
        list.Initialize();
        return list;
    }

    TempFolder folder;
    LogCapture log;
};

TEST_F(WordListTest, SkipsBlankAndCommentLinesTrimsAndTakesTheFirstField) {
    const auto list = Load("apple\n  banana  \napple pie\n// note\n\n");
    EXPECT_TRUE(list.Contains("apple"));
    EXPECT_TRUE(list.Contains("banana"));
    EXPECT_FALSE(list.Contains("pie"));
    EXPECT_FALSE(list.Contains("apple pie"));
    EXPECT_EQ(list.Count(), 2u);
    EXPECT_EQ(log.Count("apple already exists!"), 1);
    int warnings = 0;
    for (const auto& line : log.Lines()) warnings += line.level == LogLevel::Warning;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(log.Has(LogLevel::Info, "Loaded word list, count=2"));
}

TEST_F(WordListTest, IgnoredCharactersExcludeAWordOnlyWhenGiven) {
    const auto strict = Load("caf\xC3\xA9\nlatte\n", true);
    EXPECT_FALSE(strict.Contains("caf\xC3\xA9"));
    EXPECT_TRUE(strict.Contains("latte"));
    EXPECT_TRUE(log.Has(LogLevel::Info, "Ignoring caf\xC3\xA9 because of special characters!"));

    log.Clear();
    const auto open = Load("caf\xC3\xA9\nlatte\n", false);
    EXPECT_TRUE(open.Contains("caf\xC3\xA9"));
    EXPECT_FALSE(log.HasSubstring("Ignoring"));
}

TEST_F(WordListTest, AnIgnoredCharacterIsCheckedBeforeTheFirstLetter) {
    // "9à" has both faults; only the first check speaks.
    Load("9\xC3\xA0\n", true);
    EXPECT_TRUE(log.Has(LogLevel::Info, "Ignoring 9\xC3\xA0 because of special characters!"));
    EXPECT_FALSE(log.HasSubstring("does not start with letter"));
}

TEST_F(WordListTest, AWordMustStartWithAUnicodeLetter) {
    struct Case {
        const char* line;
        bool kept;
        const char* logged = nullptr;  // how the warning quotes the line, when not as it stands
    };
    const Case cases[] = {
        {"2nd", false},
        {"/", false},
        {"-dash", false},
        {"'tis", false},
        {"\xD9\xA3x", false},          // an Arabic-Indic digit, which some locales call alphabetic
        {"\xE2\x85\xA0x", false},      // a Roman numeral, a number and not a letter
        {"\xCC\x81" "a", false},       // a combining accent alone
        {"\xC3\xA9" "cole", true},     // école
        {"\xE4\xB8\xAD\xE6\x96\x87", true},  // 中文
        {"\xF0\x9D\x90\x80x", true},   // a letter outside the first plane
        {"\xFF" "bad", false, "\\xffbad"},  // a byte that starts no character, escaped in the log
        {"Zebra", true},
    };
    for (const auto& c : cases) {
        log.Clear();
        const auto list = Load(std::string(c.line) + "\n");
        EXPECT_EQ(list.Contains(c.line), c.kept) << c.line;
        EXPECT_EQ(log.Has(LogLevel::Warning,
                          std::string("Word does not start with letter on line ") + (c.logged ? c.logged : c.line)),
                  !c.kept)
            << c.line;
    }
}

TEST_F(WordListTest, TheWarningQuotesTheWholeTrimmedLine) {
    Load("  2nd place  \n");
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Word does not start with letter on line 2nd place"));
}

TEST_F(WordListTest, ASlashAloneIsNoCommentButTwoAreOne) {
    const auto list = Load("//\n/\n//word\n");
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(log.Count("Word does not start with letter on line /"), 1);
}

TEST_F(WordListTest, CaseMatters) {
    const auto list = Load("Apple\napple\nbanana\n");
    EXPECT_TRUE(list.Contains("Apple"));
    EXPECT_TRUE(list.Contains("apple"));
    EXPECT_FALSE(list.Contains("Banana"));
    EXPECT_THAT(list.ValidLetters(), ElementsAre(U'A', U'a', U'b'));
    EXPECT_EQ(list.GetRandomWordStartingWith(U'A', 1, 10), "Apple");
    EXPECT_EQ(list.GetRandomWordStartingWith(U'a', 1, 10), "apple");
}

TEST_F(WordListTest, ValidLettersFollowTheFileOrder) {
    EXPECT_THAT(Load("banana\napple\nblue\n").ValidLetters(), ElementsAre(U'b', U'a'));
}

TEST_F(WordListTest, RandomPicksFollowTheLettersAndLengths) {
    const auto list = Load("banana\nblue\napple\n");
    zorbel::Random::InitState(11);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(list.GetRandomWordStartingWith(U'b', 4, 6).value());
    EXPECT_THAT(seen, ElementsAre("banana", "blue"));
    EXPECT_EQ(list.GetRandomWordStartingWith(U'b', 5, 5), std::nullopt);
    EXPECT_EQ(list.GetRandomWordStartingWith(U'b', 6, 4), std::nullopt);
    EXPECT_EQ(list.GetRandomWordStartingWith(U'z', 1, 10), std::nullopt);
}

TEST_F(WordListTest, AnEmptyListLogsACountOfZero) {
    const auto list = Load("// only a comment\n\n");
    EXPECT_TRUE(log.Has(LogLevel::Info, "Loaded word list, count=0"));
    EXPECT_THAT(list.ValidLetters(), IsEmpty());
}

TEST_F(WordListTest, ReadsEveryLineEndingAndAByteOrderMark) {
    const auto list = Load("\xEF\xBB\xBF" "one\r\ntwo\rthree\nfour");
    EXPECT_EQ(list.Count(), 4u);
    EXPECT_TRUE(list.Contains("one"));
    EXPECT_TRUE(list.Contains("four"));
    EXPECT_THAT(list.ValidLetters(), ElementsAre(U'o', U't', U'f'));
}

TEST_F(WordListTest, AMissingFileIsAFileErrorAndLeavesTheListEmpty) {
    const auto path = folder.Write("list.txt", "apple\n");
    WordList list(path);
    list.Initialize();
    ASSERT_TRUE(list.Contains("apple"));
    std::filesystem::remove(path);
    try {
        list.Initialize();
        FAIL() << "a missing file loaded";
    } catch (const zorbel::FileError& e) {
        EXPECT_EQ(e.path(), path);
    }
    EXPECT_FALSE(list.Contains("apple"));
    EXPECT_THAT(list.ValidLetters(), IsEmpty());
}

// A word-list copy of random bytes wrote a warning for nearly every line of it: gigabytes of
// log from /dev/urandom. Past a few, the lines about one file are only counted.
TEST_F(WordListTest, SkippedLinesPastAFewAreSummedUpInOneLine) {
    std::string text = "apple\n";
    for (int i = 0; i < 1000; ++i) text += std::to_string(i) + "th\napple\n";
    const auto list = Load(text);
    EXPECT_EQ(list.Count(), 1u);
    const std::vector<LogCapture::Line> lines = log.Lines();
    ASSERT_EQ(lines.size(), zorbel::LogBudget::kDefaultLines + 2);
    EXPECT_EQ(lines[0].text, "Word does not start with letter on line 0th");
    EXPECT_EQ(lines[1].text, "apple already exists!");
    EXPECT_EQ(lines[lines.size() - 2].level, LogLevel::Warning);
    EXPECT_EQ(lines[lines.size() - 2].text, "\u2026 and 1,980 more about the word list " + (folder.path() / "list.txt").string());
    EXPECT_EQ(lines.back().text, "Loaded word list, count=1");
    // The next load has its own budget.
    log.Clear();
    Load("2nd\napple\n");
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Word does not start with letter on line 2nd"));
}

TEST_F(WordListTest, InitializeAgainReplacesTheWords) {
    const auto path = folder.Write("list.txt", "apple\n");
    WordList list(path);
    list.Initialize();
    folder.Write("list.txt", "banana\n");
    list.Initialize();
    EXPECT_FALSE(list.Contains("apple"));
    EXPECT_TRUE(list.Contains("banana"));
    EXPECT_THAT(list.ValidLetters(), ElementsAre(U'b'));
}

// The lists the game ships, each with the dictionary it is checked against.
struct Shipped {
    const char* list;
    const char* dictionary;
};
const Shipped kShipped[] = {{"oxford5000", "en-US"}, {"oxford5000-en-GB", "en-GB"}};

// The lists the game ships: every line a word it can use, nothing skipped.
TEST_F(WordListTest, TheShippedListsLoadCleanly) {
    for (const Shipped& shipped : kShipped) {
        SCOPED_TRACE(shipped.list);
        log.Clear();
        const auto text = zorbel::Resources::Find(shipped.list);
        ASSERT_TRUE(text.has_value());
        const auto list = Load(*text, true);
        std::size_t words = 0;
        const std::regex word("[a-z]{2,}");
        auto reader = zorbel::LineReader::FromText(*text);
        std::string line;
        while (reader.ReadLine(line)) {
            if (line.starts_with("//")) continue;
            ++words;
            EXPECT_TRUE(std::regex_match(line, word)) << line;
            EXPECT_TRUE(list.Contains(line)) << line;
        }
        EXPECT_GT(words, 5000u);
        EXPECT_EQ(list.Count(), words);
        EXPECT_TRUE(log.Has(LogLevel::Info, "Loaded word list, count=" + std::to_string(words)));
        for (const auto& l : log.Lines()) EXPECT_NE(l.level, LogLevel::Warning) << l.text;
        // Sorted, so the letters come in alphabetical order.
        const auto letters = list.ValidLetters();
        EXPECT_TRUE(std::is_sorted(letters.begin(), letters.end()));
        EXPECT_GE(letters.size(), 24u);
    }
}

// A letter is dealt whenever a word of the list starts with it, and the computer
// opponents answer it with list words of 3 to 8 letters: a letter with only a
// handful of them runs dry in a long game, leaving a computer nothing to type.
TEST_F(WordListTest, EveryLetterTheShippedListsDealHasFortyWordsAComputerCanType) {
    for (const Shipped& shipped : kShipped) {
        SCOPED_TRACE(shipped.list);
        const auto text = zorbel::Resources::Find(shipped.list);
        ASSERT_TRUE(text.has_value());
        const auto list = Load(*text, true);
        ASSERT_GE(list.ValidLetters().size(), 24u);
        for (char32_t letter : list.ValidLetters()) {
            std::size_t words = 0;
            for (int length = 3; length <= 8; ++length)
                if (const auto* group = list.groupedDictionary().Find(letter)->TryGetValue(length))
                    words += group->size();
            EXPECT_GE(words, 40u) << "letter " << static_cast<char>(letter);
        }
    }
}

// The game asks the list first; a word it lists must never be one the full
// dictionary would refuse, or the two sources would disagree about what a word is.
TEST_F(WordListTest, EveryShippedWordIsKnownToItsFullDictionary) {
    for (const Shipped& shipped : kShipped) {
        SCOPED_TRACE(shipped.list);
        const auto dictionaryText = zorbel::Resources::Find(shipped.dictionary);
        const auto listText = zorbel::Resources::Find(shipped.list);
        ASSERT_TRUE(dictionaryText && listText);
        zorbel::WordDictionary dictionary(folder.Write(std::string(shipped.dictionary) + ".dic", *dictionaryText));
        dictionary.Initialize();
        const auto list = Load(*listText, true);
        std::vector<std::string> unknown;
        std::size_t checked = 0;
        for (char32_t letter : list.ValidLetters())
            for (const auto& [length, words] : list.groupedDictionary().Find(letter)->groups())
                for (const std::string& word : words.words()) {
                    ++checked;
                    if (!dictionary.Contains(word)) unknown.push_back(word);
                }
        EXPECT_EQ(checked, list.Count());
        EXPECT_THAT(unknown, IsEmpty());
    }
}

// Each dictionary spells its own way.
TEST_F(WordListTest, TheBritishDictionaryKnowsColourAndTheAmericanColor) {
    zorbel::WordDictionary american(folder.Write("en-US.dic", *zorbel::Resources::Find("en-US")));
    zorbel::WordDictionary british(folder.Write("en-GB.dic", *zorbel::Resources::Find("en-GB")));
    american.Initialize();
    british.Initialize();
    for (const char* word : {"colour", "colours", "honour", "centre", "organised"}) {
        EXPECT_TRUE(british.Contains(word)) << word;
        EXPECT_FALSE(american.Contains(word)) << word;
    }
    for (const char* word : {"color", "center"}) EXPECT_TRUE(american.Contains(word)) << word;
}

}  // namespace
