/*
 * Runs the word service against a temporary data folder and checks what it copies, stores, logs
 * and answers. The work happens in the world step after the component is added, so a test first
 * arranges files, store keys and built-in texts, then steps the world, and only then looks at the
 * results. Built-in texts come through a replaceable lookup, which lets small strings stand in for
 * the embedded dictionary and list. A word is looked up in the list first and in the dictionary
 * second, so many checks use a word that just one of them holds.
 */
#include "words/ZorbelDictionary.hpp"

#include "platform/files/Files.hpp"
#include "platform/files/Resources.hpp"
#include "platform/core/Log.hpp"
#include "platform/random/Random.hpp"
#include "platform/scene/World.hpp"
#include "platform/store/MemoryStore.hpp"
#include "words/WordListTestSupport.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using zorbel::Files;
using zorbel::LogCapture;
using zorbel::LogLevel;
using zorbel::MemoryStore;
using zorbel::Random;
using zorbel::ZorbelDictionary;
using zorbel::testing::TempFolder;

namespace {

// The suffix rule S strips nothing and adds s after any ending. Only zorbel carries the key, so
// zorbels is accepted although no line spells it.
const std::string kTinyDictionary = "[Suffix]\nS Y 1\nS 0 s .\n[Words]\nzorbel/S\nquux\n";
// The last entry is café in UTF-8, which the service leaves out for its accent. The usable words
// start with b, a and b again, and apple is the only one of five letters.
const std::string kTinyList = "banana\napple\nblue\ncaf\xC3\xA9\n";

// Gives each test its own folder, log capture, store and world. The data path is set through a
// static call, so it is shared by the whole process and has to be put in place before a service
// starts.
class ZorbelDictionaryTest : public testing::Test {
protected:
    void SetUp() override { Files::SetDataPath(folder.path()); }
    // Resets the shared path, so that a later test does not inherit a folder that is deleted along
    // with this fixture.
    void TearDown() override { Files::SetDataPath({}); }

    /// Puts the service in a fresh object and runs the frame in which it starts.
    ZorbelDictionary& StartService(zorbel::KeyValueStore* with = nullptr) {
        // Tests that try several stored versions in a loop pass a store of their own, since keys
        // left in the fixture's store would carry over from case to case.
        auto& service = world.CreateObject("ZorbelDictionary").AddComponent<ZorbelDictionary>(with ? *with : store);
        // Has to be assigned before the Step below, because the service copies and loads its files
        // during that step. The views returned point into the fixture's strings, so those must not
        // change while the service still reads them.
        service.builtIn = [this](std::string_view name) -> std::optional<std::string_view> {
            if (name == "en-US" && builtInDictionary) return *builtInDictionary;
            if (name == "oxford5000" && builtInList) return *builtInList;
            return zorbel::Resources::Find(name);
        };
        world.Step(1.0 / 60);
        return service;
    }

    /// Small word files in the data folder, as an earlier start would have left them from
    /// built-in files of the same small size.
    void PlaceFiles(const std::string& dictionary, const std::string& list, const char* version = "1.4") {
        folder.Write("Dictionary/en-US.dic", dictionary);
        folder.Write("Dictionary/oxford5000.txt", list);
        builtInDictionary = dictionary;
        // At version 1.4 a list that differs from the built-in one is replaced, so both must hold
        // the same text for the placed file to survive the start.
        builtInList = list;
        // A null version leaves the key absent. The key goes into the fixture's store, so it has
        // no effect on a service that is started with another one.
        if (version) store.SetString("wordListVersion", version);
    }

    // The fallback text makes a file that cannot be read show up as a plain mismatch in the
    // failure message, instead of reading an empty optional.
    std::string Read(const std::filesystem::path& path) { return Files::ReadAllBytes(path).value_or("<none>"); }

    TempFolder folder;
    LogCapture log;
    MemoryStore store;
    zorbel::World world;
    // What the service takes for its built-in files; the embedded ones when unset.
    std::optional<std::string> builtInDictionary;
    std::optional<std::string> builtInList;
};

TEST_F(ZorbelDictionaryTest, PathsAreInTheDataFoldersDictionaryFolder) {
    EXPECT_EQ(ZorbelDictionary::finalDictionaryPath(), folder.path() / "Dictionary" / "en-US.dic");
    EXPECT_EQ(ZorbelDictionary::finalWordListPath(), folder.path() / "Dictionary" / "oxford5000.txt");
}

TEST_F(ZorbelDictionaryTest, AFreshInstallCopiesBothFilesStoresTheVersionAndLoads) {
    // Builds the service by hand rather than with StartService, which would already run the step,
    // so that the state before loading can be checked.
    auto& service = world.CreateObject("ZorbelDictionary").AddComponent<ZorbelDictionary>(store);
    EXPECT_FALSE(service.Loaded()) << "loading waits for the start step";
    EXPECT_FALSE(Files::Exists(ZorbelDictionary::finalDictionaryPath()));
    world.Step(1.0 / 60);

    const auto dic = ZorbelDictionary::finalDictionaryPath();
    const auto list = ZorbelDictionary::finalWordListPath();
    EXPECT_EQ(Read(dic), *zorbel::Resources::Find("en-US"));
    EXPECT_EQ(Read(list), *zorbel::Resources::Find("oxford5000"));
    EXPECT_TRUE(log.Has(LogLevel::Info, "Copy en-US to " + dic.string()));
    EXPECT_TRUE(log.Has(LogLevel::Info, "Copy oxford5000 to " + list.string()));
    EXPECT_EQ(store.GetString("wordListVersion"), "1.4");
    EXPECT_FALSE(store.HasUnsavedChanges()) << "the version is flushed";
    ASSERT_TRUE(service.Loaded());
    EXPECT_THAT(service.LoadFailures(), IsEmpty());

    // The old entry must be gone after the call: CheckWord empties the output even when the list
    // knows the word and no candidates are gathered.
    std::vector<std::string> possibles = {"stale"};
    EXPECT_TRUE(service.CheckWord("apple", possibles));  // in the list
    EXPECT_THAT(possibles, IsEmpty());
    EXPECT_TRUE(service.CheckWord("zygote", possibles));  // only in the full dictionary
    EXPECT_FALSE(service.CheckWord("qzxjv", possibles));
}

// The stored choice picks the language: its own copies beside en-US's, its own version key.
TEST_F(ZorbelDictionaryTest, TheStoredLanguageLoadsItsOwnFilesBesideTheOthers) {
    store.SetString("wordsLanguage", "en-GB");
    auto& service = StartService();
    const auto dic = folder.path() / "Dictionary" / "en-GB.dic";
    const auto list = folder.path() / "Dictionary" / "oxford5000-en-GB.txt";
    EXPECT_EQ(Read(dic), *zorbel::Resources::Find("en-GB"));
    EXPECT_EQ(Read(list), *zorbel::Resources::Find("oxford5000-en-GB"));
    EXPECT_FALSE(Files::Exists(ZorbelDictionary::finalDictionaryPath())) << "en-US's files are not needed";
    // The version key ends in the language code for en-GB and stays bare for en-US, so copying one
    // language's list says nothing about the age of the other's.
    EXPECT_EQ(store.GetString("wordListVersion-en-GB"), "1.4");
    EXPECT_EQ(store.GetString("wordListVersion"), "") << "en-US's version is its own";
    ASSERT_TRUE(service.Loaded());
    EXPECT_EQ(service.loadedLanguage().code, "en-GB");
    std::vector<std::string> possibles;
    // The spelling pair shows that the British words themselves were loaded, not just that the
    // language is reported as en-GB.
    EXPECT_TRUE(service.CheckWord("colour", possibles));
    EXPECT_FALSE(service.CheckWord("color", possibles));
}

// Where the second language is not built in (the browser's first download), choosing it asks for
// its files and plays American English until they are given and the service reloads.
TEST_F(ZorbelDictionaryTest, ALanguageNotBuiltInIsFetchedWhileTheFirstPlays) {
    store.SetString("wordsLanguage", "en-GB");
    // The transparent comparison lets find take the string_view directly, without building a
    // string for each lookup.
    std::map<std::string, std::string, std::less<>> fetched;
    std::vector<std::string> asked;
    auto& service = world.CreateObject("ZorbelDictionary").AddComponent<ZorbelDictionary>(store);
    service.builtIn = [&fetched](std::string_view name) -> std::optional<std::string_view> {
        // The ending matches both en-GB and oxford5000-en-GB, so the dictionary and the list are
        // hidden together until the test puts them into the map. Other names still reach the
        // embedded files.
        if (name.ends_with("en-GB")) {
            const auto it = fetched.find(name);
            // The view refers to the string inside the map node. Map nodes do not move when
            // further entries are added, so it stays valid while the second file is put in.
            return it == fetched.end() ? std::nullopt : std::optional<std::string_view>(it->second);
        }
        return zorbel::Resources::Find(name);
    };
    // Only records the request. Nothing is delivered here, which is why the step must end with
    // en-US loaded.
    service.fetchLanguage = [&asked](const ZorbelDictionary::Language& l) { asked.emplace_back(l.code); };
    world.Step(1.0 / 60);
    ASSERT_TRUE(service.Loaded());
    EXPECT_EQ(service.loadedLanguage().code, "en-US");
    EXPECT_EQ(asked, std::vector<std::string>{"en-GB"});
    EXPECT_TRUE(log.HasSubstring("The word files of en-GB are fetched"));
    // Both files have to be present before Reload, since the language needs its dictionary and its
    // list.
    for (const char* name : {"en-GB", "oxford5000-en-GB"}) fetched[name] = std::string(*zorbel::Resources::Find(name));
    // Reload does its work within the call: the new language is checked right after it, with no
    // further world step.
    service.Reload();
    EXPECT_EQ(service.loadedLanguage().code, "en-GB");
    std::vector<std::string> possibles;
    EXPECT_TRUE(service.CheckWord("colour", possibles));
    EXPECT_EQ(asked.size(), 1u) << "asked once";
}

TEST_F(ZorbelDictionaryTest, TheLanguageSetBeforeTheStartWinsAndAnUnknownOneIsAmericanEnglish) {
    struct Case {
        const char* stored;
        const char* set;
        const char* loaded;
    };
    // A language set on the service beats the stored one, as in the first case. An empty one falls
    // back to the store, and an empty store to en-US. The code fr-FR has no word files, so it also
    // ends at en-US, with a log line.
    const Case cases[] = {{"en-GB", "en-US", "en-US"}, {"", "en-GB", "en-GB"}, {"fr-FR", "", "en-US"}, {"", "", "en-US"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " / " + c.set);
        MemoryStore fresh;
        if (*c.stored) fresh.SetString("wordsLanguage", c.stored);
        // Without this, the case after fr-FR would still find that case's log line and fail the
        // check that the line appears for fr-FR alone.
        log.Clear();
        auto& service = world.CreateObject("ZorbelDictionary").AddComponent<ZorbelDictionary>(fresh);
        service.language = c.set;
        world.Step(1.0 / 60);
        EXPECT_EQ(service.loadedLanguage().code, c.loaded);
        EXPECT_TRUE(service.Loaded());
        EXPECT_EQ(log.HasSubstring("No word files for the language fr-FR"), std::string(c.stored) == "fr-FR");
        EXPECT_EQ(fresh.GetString("wordsLanguage"), c.stored) << "the service never writes the choice";
    }
}

TEST_F(ZorbelDictionaryTest, TheStoredVersionDecidesWhetherTheListIsCopiedAgain) {
    struct Case {
        const char* stored;  // nullptr: absent
        bool copied;
    };
    // Parts compare as numbers, so 1.10 is newer than 1.4 because 10 is more than 4, and 01.4
    // equals 1.4. Text that is no version leads to a copy: letters, a sign, a leading space, an
    // empty part, five parts, or a part too large such as 99999999999.
    const Case cases[] = {
        {nullptr, true}, {"", true},       {"1.2", true},     {"1.2.99", true},  {"0.9.9.9", true},
        {"1.3", true},   {"1.3.9", true},
        {"1.4", false},  {"1.10", false},  {"2.0", false},    {"1.4.0", false},  {"01.4", false},
        {"1", true},     {"1.4.a", true},  {"banana", true},  {"1..4", true},    {"1.4.0.0.0", true},
        {"-1.4", true},  {" 1.4", true},   {"99999999999.0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(absent)");
        MemoryStore fresh;
        const std::string marker = "marker\n";
        // Both files are written again for each case, so a copy made in the case before cannot
        // affect this one.
        folder.Write("Dictionary/en-US.dic", kTinyDictionary);
        folder.Write("Dictionary/oxford5000.txt", marker);
        builtInDictionary = kTinyDictionary;
        builtInList = marker;  // a copy of the same version that is sound
        if (c.stored) fresh.SetString("wordListVersion", c.stored);
        log.Clear();
        StartService(&fresh);
        const bool copied = log.HasSubstring("Copy oxford5000 to ");
        EXPECT_EQ(copied, c.copied);
        // A copy rewrites the key as 1.4; otherwise the stored text stays as it was, so 01.4 is
        // not tidied up. The absent case is one that copies, so its null pointer is never
        // compared.
        EXPECT_EQ(fresh.GetString("wordListVersion"), c.copied ? "1.4" : c.stored);
        EXPECT_EQ(Read(ZorbelDictionary::finalDictionaryPath()), kTinyDictionary) << "the dictionary is never refreshed";
        EXPECT_FALSE(log.HasSubstring("Copy en-US"));
    }
}

TEST_F(ZorbelDictionaryTest, AVersionStoredAsANumberCountsAsAbsent) {
    PlaceFiles(kTinyDictionary, "marker\n", nullptr);
    // The key exists but holds an int, so the service finds no version string. It copies the list
    // and leaves the string 1.4 under the same key.
    store.SetInt("wordListVersion", 2);
    StartService();
    EXPECT_TRUE(log.HasSubstring("Copy oxford5000 to "));
    EXPECT_EQ(store.GetString("wordListVersion"), "1.4");
}

TEST_F(ZorbelDictionaryTest, ADeletedWordListIsCopiedAgainWhateverTheVersion) {
    // Only the dictionary is placed. The stored 1.4 alone would call for no copy, so the missing
    // list file is what causes it. The built-in list is left unset and the embedded one is used.
    folder.Write("Dictionary/en-US.dic", kTinyDictionary);
    builtInDictionary = kTinyDictionary;
    store.SetString("wordListVersion", "1.4");
    StartService();
    EXPECT_EQ(Read(ZorbelDictionary::finalWordListPath()), *zorbel::Resources::Find("oxford5000"));
    EXPECT_TRUE(log.HasSubstring("Copy oxford5000 to "));
}

TEST_F(ZorbelDictionaryTest, ADeletedDictionaryIsCopiedAgainAndTheVersionIsLeftAlone) {
    // This list differs from the embedded one, but it is kept because the stored 1.10 is newer
    // than 1.4. Only the dictionary is missing.
    folder.Write("Dictionary/oxford5000.txt", kTinyList);
    store.SetString("wordListVersion", "1.10");
    auto& service = StartService();
    EXPECT_EQ(Read(ZorbelDictionary::finalDictionaryPath()), *zorbel::Resources::Find("en-US"));
    EXPECT_EQ(store.GetString("wordListVersion"), "1.10");
    EXPECT_EQ(Read(ZorbelDictionary::finalWordListPath()), kTinyList);
    // The version is saved when the list is copied. Copying the dictionary alone neither changes
    // the key nor flushes the store.
    EXPECT_EQ(store.SaveCount(), 0);
    EXPECT_TRUE(service.Loaded());
}

TEST_F(ZorbelDictionaryTest, TheListIsAskedFirstAndLeavesTheDictionarysCandidatesAlone) {
    PlaceFiles(kTinyDictionary, kTinyList);
    auto& service = StartService();
    std::vector<std::string> possibles;
    // Neither file knows bluez, so the dictionary is asked and gathers candidates. The typed word
    // itself is among them.
    EXPECT_FALSE(service.CheckWord("bluez", possibles));
    const auto before = service.wordDictionary()->PossibleBaseWords().ToVector();
    ASSERT_THAT(before, Contains("bluez"));
    EXPECT_EQ(possibles, before);

    possibles = {"stale"};
    EXPECT_TRUE(service.CheckWord("banana", possibles));
    EXPECT_THAT(possibles, IsEmpty());
    // Any lookup in the dictionary would have replaced the candidates left by bluez. Finding them
    // unchanged shows that the list's hit ended the search.
    EXPECT_EQ(service.wordDictionary()->PossibleBaseWords().ToVector(), before) << "the dictionary was asked";
}

TEST_F(ZorbelDictionaryTest, AWordOnlyTheDictionaryKnowsPassesWithItsCandidates) {
    PlaceFiles(kTinyDictionary, kTinyList);
    auto& service = StartService();
    std::vector<std::string> possibles;
    EXPECT_TRUE(service.CheckWord("zorbel", possibles));
    EXPECT_THAT(possibles, IsEmpty()) << "a base word is found before any candidate";
    // Accepted through the suffix rule: zorbel carries the key S, which adds an s.
    EXPECT_TRUE(service.CheckWord("zorbels", possibles));
    // The lookup does not fold case, so banana in the list does not match.
    EXPECT_FALSE(service.CheckWord("Banana", possibles)) << "callers pass lower case";
    EXPECT_FALSE(service.CheckWord("caf\xC3\xA9", possibles)) << "skipped for its accent";
}

TEST_F(ZorbelDictionaryTest, RandomWordsAndLettersComeFromTheirSources) {
    PlaceFiles(kTinyDictionary, kTinyList);
    auto& service = StartService();
    // Letters come in the order in which the list first uses them, each once: banana gives b,
    // apple gives a, and blue adds nothing. The skipped café gives no c.
    EXPECT_THAT(service.GetValidLetters(), ElementsAre(U'b', U'a'));
    EXPECT_EQ(service.GetRandomWord(U'a', 5, 5), "apple");
    // The length limits are inclusive and both are 5 here, while banana has 6 letters and blue has
    // 4, so no word is left to draw.
    EXPECT_EQ(service.GetRandomWord(U'b', 5, 5), std::nullopt);
    // GetRandom draws from the dictionary, where zorbel is the only base word with z;
    // GetRandomWord draws from the list.
    EXPECT_EQ(service.GetRandom(U'z'), "zorbel");
    EXPECT_EQ(service.GetRandom(U'b'), std::nullopt) << "list words are not the dictionary's";
}

TEST_F(ZorbelDictionaryTest, AdjacentLettersComeFromTheKeyboardRows) {
    PlaceFiles(kTinyDictionary, kTinyList);
    auto& service = StartService();
    // A fixed seed makes the draws the same on each run, so the tolerance below cannot fail by
    // chance now and then.
    Random::InitState(5);
    std::map<char32_t, int> counts;
    for (int i = 0; i < 4000; ++i) ++counts[service.GetRandomAdjacentLetter(U'q')];
    ASSERT_EQ(counts.size(), 2u);
    // Two equally likely neighbours share 4000 draws, 2000 each on average. The standard deviation
    // is about 32, so a margin of 200 still catches an uneven choice.
    EXPECT_NEAR(counts[U'w'], 2000, 200);
    EXPECT_NEAR(counts[U'a'], 2000, 200);

    auto neighbours = [&](char32_t c) {
        std::set<char32_t> seen;
        // With four neighbours, the chance that 300 draws miss a given one is 0.75 to the power of
        // 300, so the set can be compared exactly.
        for (int i = 0; i < 300; ++i) seen.insert(service.GetRandomAdjacentLetter(c));
        return seen;
    };
    // The two rows that differ from a real keyboard.
    EXPECT_EQ(neighbours(U'i'), (std::set<char32_t>{U'u', U'j', U'k', U'l'}));
    EXPECT_EQ(neighbours(U'm'), (std::set<char32_t>{U'k', U'l', U'n'}));
    // Characters without a keyboard row give z. That includes the capital Q, as the rows are keyed
    // by lower-case letters.
    for (char32_t c : {U'Q', U'1', U' ', U'\u00E9', char32_t{0}})
        EXPECT_EQ(service.GetRandomAdjacentLetter(c), U'z') << static_cast<int>(c);
}

// When a word file cannot be loaded, the start step ends without it, says so in an
// error line and in LoadFailures, and the service keeps answering from what it has.
TEST_F(ZorbelDictionaryTest, ADamagedDictionaryIsReportedAndTheListStillAnswers) {
    PlaceFiles("[Words]\nzorbel\nzorbel\n", kTinyList);
    auto& service = StartService();
    EXPECT_FALSE(service.Loaded());
    ASSERT_EQ(service.LoadFailures().size(), 1u);
    EXPECT_EQ(service.LoadFailures()[0].file, ZorbelDictionary::finalDictionaryPath());
    EXPECT_THAT(service.LoadFailures()[0].message, testing::HasSubstr(":3:"));
    EXPECT_TRUE(log.HasSubstring("Could not load the dictionary"));
    // A dictionary that failed to load is null here, so callers have to test the pointer before
    // using it.
    EXPECT_EQ(service.wordDictionary(), nullptr);
    std::vector<std::string> possibles;
    EXPECT_TRUE(service.CheckWord("apple", possibles));
    // The damaged file does contain zorbel, but nothing read before the error is used.
    EXPECT_FALSE(service.CheckWord("zorbel", possibles));
    EXPECT_EQ(service.GetRandom(U'z'), std::nullopt);
    EXPECT_THAT(service.GetValidLetters(), ElementsAre(U'b', U'a'));
}

// Even copied again from the built-in list (here as empty as the copy), a list without
// a word leaves the service without letters.
TEST_F(ZorbelDictionaryTest, AWordListWithoutWordsIsReportedAndLeavesNoLetters) {
    // The first line is a comment and 2nd does not count as a word, so the list loads without a
    // single entry.
    PlaceFiles(kTinyDictionary, "// nothing here\n2nd\n");
    builtInList = "// nothing here\n2nd\n";
    auto& service = StartService();
    EXPECT_FALSE(service.Loaded());
    ASSERT_EQ(service.LoadFailures().size(), 1u);
    EXPECT_EQ(service.LoadFailures()[0].file, ZorbelDictionary::finalWordListPath());
    EXPECT_THAT(service.GetValidLetters(), IsEmpty());
    EXPECT_EQ(service.GetRandomWord(U'b', 1, 10), std::nullopt);
    std::vector<std::string> possibles;
    // The dictionary loaded normally and still answers, although Loaded is false for the service
    // as a whole.
    EXPECT_TRUE(service.CheckWord("zorbels", possibles));
}

TEST_F(ZorbelDictionaryTest, AFolderThatCannotBeMadeFailsBothCopiesAndBothLoads) {
    // A regular file takes the name the folder needs, so the folder cannot be created and neither
    // copy has a place to go.
    folder.Write("Dictionary", "a file where the folder should be");
    auto& service = StartService();
    EXPECT_FALSE(service.Loaded());
    ASSERT_EQ(service.LoadFailures().size(), 2u);
    // Failures are listed with the dictionary first and the word list second.
    EXPECT_EQ(service.LoadFailures()[0].file, ZorbelDictionary::finalDictionaryPath());
    EXPECT_EQ(service.LoadFailures()[1].file, ZorbelDictionary::finalWordListPath());
    EXPECT_TRUE(log.HasSubstring("Could not copy en-US to "));
    EXPECT_TRUE(log.HasSubstring("Could not copy oxford5000 to "));
    // With the key still absent, a later start counts the list as out of date and tries the copy
    // again.
    EXPECT_FALSE(store.HasKey("wordListVersion")) << "no version for a copy that did not happen";
    std::vector<std::string> possibles;
    EXPECT_FALSE(service.CheckWord("apple", possibles));
    EXPECT_THAT(service.GetValidLetters(), IsEmpty());
}

// A word-list copy of the game's own version that is not the built-in list was trusted:
// cut short, with a word added, or random bytes that still gave a few "words". Only a
// newer version's list may differ.
TEST_F(ZorbelDictionaryTest, AWordListOfTheSameVersionThatDiffersIsReplaced) {
    const std::string builtIn(*zorbel::Resources::Find("oxford5000"));
    struct Case {
        const char* what;
        std::string copy;
        const char* version;
        bool replaced;
    };
    const Case cases[] = {
        {"cut short", builtIn.substr(0, 50000), "1.4", true},
        {"a word appended", builtIn + "zorbelish\n", "1.4", true},
        {"the same version written longer", builtIn + "zorbelish\n", "1.4.0.0", false},
        {"a newer version", builtIn + "zorbelish\n", "1.5", false},
        {"the built-in list", builtIn, "1.4", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryStore fresh;
        fresh.SetString("wordListVersion", c.version);
        folder.Write("Dictionary/en-US.dic", kTinyDictionary);
        builtInDictionary = kTinyDictionary;
        const auto path = folder.Write("Dictionary/oxford5000.txt", c.copy);
        // Removes what an earlier case set aside, so that each case starts with only its own copy
        // in the folder.
        for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
            if (entry.path().filename().string().starts_with("oxford5000.txt.corrupt-")) std::filesystem::remove(entry);
        log.Clear();
        auto& service = StartService(&fresh);
        std::vector<std::string> possibles;
        // The added word is known only if the copy that holds it was kept. The replaced copies
        // lose it, and the unchanged built-in list never had it.
        EXPECT_EQ(service.CheckWord("zorbelish", possibles), !c.replaced && c.copy != builtIn);
        EXPECT_EQ(Read(path), c.replaced ? builtIn : c.copy);
        EXPECT_EQ(log.HasSubstring("kept it as " + path.string() + ".corrupt-"), c.replaced);
    }
}

// A copy's name holding a link to a device that never ends, a pipe nobody writes, a folder
// or a sparse file of gigabytes hung the start or filled the memory. None of them is read:
// each goes aside, and a link is never followed to what it leads to.
TEST_F(ZorbelDictionaryTest, ACopyThatIsNoRegularFileIsKeptAsideUnreadAndCopiedAgain) {
    const std::filesystem::path elsewhere = folder.path() / "elsewhere.txt";
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        // The type expected of the entry that was set aside. It shows that the entry itself was
        // moved, and it also selects the reason expected in the log line.
        std::filesystem::file_type kept;
    };
    const Case cases[] = {
        {"a link to /dev/zero", [](const auto& at) { std::filesystem::create_symlink("/dev/zero", at); },
         std::filesystem::file_type::symlink},
        {"a link to /dev/urandom", [](const auto& at) { std::filesystem::create_symlink("/dev/urandom", at); },
         std::filesystem::file_type::symlink},
        {"a link to a sound copy elsewhere", [&](const auto& at) { std::filesystem::create_symlink(elsewhere, at); },
         std::filesystem::file_type::symlink},
        {"a pipe", [](const auto& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, std::filesystem::file_type::fifo},
        {"a folder", [](const auto& at) { std::filesystem::create_directory(at); },
         std::filesystem::file_type::directory},
        {"a sparse file of 2 GB",
         [](const auto& at) {
             // The temporary stream is closed at the end of this statement, so the byte is in the
             // file before it is resized.
             std::ofstream(at).put('a');
             // Extends the file to 2147483648 bytes, far above the limit of 33554432, without
             // writing them. The shift is done in uintmax_t because the result does not fit in a
             // 32-bit int.
             std::filesystem::resize_file(at, std::uintmax_t{2} << 30);
         },
         std::filesystem::file_type::regular},
    };
    for (const char* file : {"en-US.dic", "oxford5000.txt"}) {
        // Dropping the extension gives the built-in name: en-US.dic becomes en-US and
        // oxford5000.txt becomes oxford5000.
        const std::string resource = std::filesystem::path(file).stem().string();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(file) + ": " + c.what);
            // Also clears the entries set aside by the case before, which would break the count of
            // exactly one below. PlaceFiles creates the folders again.
            std::filesystem::remove_all(folder.path());
            PlaceFiles(std::string(*zorbel::Resources::Find("en-US")), std::string(*zorbel::Resources::Find("oxford5000")));
            const auto path = folder.path() / "Dictionary" / file;
            // The name must be free first, since creating a link, a pipe or a folder fails where a
            // file already exists.
            std::filesystem::remove(path);
            // The link's target holds exactly the right text, so following the link would load
            // without trouble. The link still has to be set aside, because the kind of entry
            // decides and not the content.
            folder.Write("elsewhere.txt", *zorbel::Resources::Find(resource));
            c.make(path);
            log.Clear();
            auto& service = StartService();
            EXPECT_TRUE(service.Loaded());
            EXPECT_EQ(Read(path), *zorbel::Resources::Find(resource));
            EXPECT_EQ(Read(elsewhere), *zorbel::Resources::Find(resource)) << "a link's target is left alone";
            std::vector<std::filesystem::path> aside;
            for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
                if (entry.path().filename().string().starts_with(std::string(file) + ".corrupt-"))
                    aside.push_back(entry.path());
            // Stops the case here if nothing was set aside, since the checks below use the first
            // element.
            ASSERT_EQ(aside.size(), 1u);
            // symlink_status looks at the link itself; status would follow it and report the type
            // of its target.
            EXPECT_EQ(std::filesystem::symlink_status(aside[0]).type(), c.kept);
            // The whole line must appear exactly once, so one damaged file gives one report that
            // names the reason and where the old entry went.
            EXPECT_EQ(log.Count("The word file " + path.string() + " is damaged (" +
                                (c.kept == std::filesystem::file_type::symlink     ? "is a symbolic link, not a file"
                                 : c.kept == std::filesystem::file_type::fifo      ? "is not a regular file (a device, a pipe or a socket)"
                                 : c.kept == std::filesystem::file_type::directory ? "is a folder, not a file"
                                                                                   : "is larger than 33554432 bytes") +
                                "); kept it as " + aside[0].string() + " and copied the built-in one again"),
                      1);
        }
    }
}

TEST_F(ZorbelDictionaryTest, VersionsCompareAsNumbers) {
    EXPECT_TRUE(ZorbelDictionary::VersionSmaller("1.2"));
    EXPECT_TRUE(ZorbelDictionary::VersionSmaller("1.2.3.4"));
    EXPECT_TRUE(ZorbelDictionary::VersionSmaller("1.3"));
    EXPECT_FALSE(ZorbelDictionary::VersionSmaller("1.4"));
    EXPECT_FALSE(ZorbelDictionary::VersionSmaller("1.4.0"));
    EXPECT_FALSE(ZorbelDictionary::VersionSmaller("1.10"));
    // The largest 32-bit signed value is still read as a number and counts as newer than 1.4.
    EXPECT_FALSE(ZorbelDictionary::VersionSmaller("2147483647.0"));
}

}  // namespace
