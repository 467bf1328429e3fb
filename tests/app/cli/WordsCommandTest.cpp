#include "app/cli/CommandLine.hpp"
#include "app/cli/WordsCommand.hpp"
#include "game/StartsWithLetterRule.hpp"
#include "words/Utf8.hpp"

#include "platform/files/Files.hpp"
#include "platform/files/FolderLock.hpp"
#include "platform/files/Resources.hpp"
#include "platform/core/Log.hpp"
#include "platform/store/SqliteStore.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <streambuf>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using testing::HasSubstr;
using zorbel::RunCommandLine;

namespace {

struct Result {
    int code;
    std::string out;
    std::string err;
};

class WordsCommandTest : public testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("zorbel-app-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    Result Run(std::vector<std::string> args, const std::string& input = "") {
        std::vector<std::string_view> views(args.begin(), args.end());
        std::istringstream in(input);
        std::ostringstream out, err;
        const int code = RunCommandLine(views, in, out, err);
        return {code, out.str(), err.str()};
    }
    /// `zorbel words --data-dir <dir> args...`
    Result Words(std::vector<std::string> args, const std::string& input = "") {
        args.insert(args.begin(), {"words", "--data-dir", dir.string()});
        return Run(args, input);
    }
    void Place(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((dir / name).parent_path());
        std::ofstream(dir / name, std::ios::binary) << text;
    }

    std::filesystem::path dir;
};

TEST_F(WordsCommandTest, SaysWhereEachWordIsKnown) {
    const auto r = Words({"apple", "zygote", "qzxv", "APPLE", "Zygote"});
    EXPECT_EQ(r.out, "apple\tlist\nzygote\tdictionary\nqzxv\tunknown\napple\tlist\nzygote\tdictionary\n");
    EXPECT_EQ(r.code, 1) << "an unknown word makes the exit status 1";
    EXPECT_EQ(Words({"apple", "retries"}).code, 0);
}

TEST_F(WordsCommandTest, StartsLikeTheGameOnTheDataFolder) {
    ASSERT_EQ(Words({"apple"}).code, 0);
    std::ifstream copied(dir / "Dictionary" / "oxford5000.txt", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(copied)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, *zorbel::Resources::Find("oxford5000"));
    EXPECT_TRUE(std::filesystem::exists(dir / "Dictionary" / "en-US.dic"));
    zorbel::SqliteStore store(dir / "prefs.db");
    EXPECT_EQ(store.GetString("wordListVersion"), "1.4");
}

TEST_F(WordsCommandTest, WhileAGameHoldsTheDataFolderItAnswersWithoutWritingThere) {
    zorbel::FolderLock game;
    std::string problem;
    ASSERT_EQ(game.Acquire(dir, zorbel::FolderLock::Mode::Exclusive, problem), zorbel::FolderLock::Result::Locked);
    const auto r = Words({"apple", "zygote", "qzxv"});
    EXPECT_EQ(r.out, "apple\tlist\nzygote\tdictionary\nqzxv\tunknown\n");
    EXPECT_EQ(r.code, 1);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{zorbel::FolderLock::kFileName});
}

// A word list of a newer version is used as it stands, even a short one; the dictionary
// copy, and a list of the game's own version, must be the built-in one.
TEST_F(WordsCommandTest, UsesTheWordListAlreadyInTheDataFolder) {
    Place("Dictionary/oxford5000.txt", "bomb\n");
    {
        zorbel::SqliteStore store(dir / "prefs.db");
        store.SetString("wordListVersion", "1.5");
        ASSERT_TRUE(store.Save());
    }
    const auto r = Words({"bomb", "apple", "qzxv"});
    EXPECT_EQ(r.out, "bomb\tlist\napple\tdictionary\nqzxv\tunknown\n");
}

// Damaged copies in the data folder answered every word "unknown", or played garbage
// words, for ever: each is kept aside as it was, with an error line naming both
// names, and copied again from the built-in file.
TEST_F(WordsCommandTest, DamagedWordFilesAreKeptAsideAndCopiedAgain) {
    const std::string dictionary(*zorbel::Resources::Find("en-US"));
    std::string noise(6000, '\0');
    std::uint32_t state = 20241230;
    for (char& c : noise) c = static_cast<char>((state = state * 1664525u + 1013904223u) >> 24);
    struct Case {
        const char* what;
        const char* file;
        std::string bytes;
        const char* version;  // stored word-list version
    };
    const Case cases[] = {
        {"empty dictionary", "en-US.dic", "", "1.4"},
        {"truncated dictionary", "en-US.dic", dictionary.substr(0, dictionary.size() / 2), "1.4"},
        {"random-bytes dictionary", "en-US.dic", noise, "1.4"},
        {"empty word list", "oxford5000.txt", "", "1.4"},
        {"random-bytes word list", "oxford5000.txt", noise, "1.4"},
        {"word list cut to 50,000 bytes", "oxford5000.txt",
         std::string(*zorbel::Resources::Find("oxford5000")).substr(0, 50000), "1.4"},
        {"word list with a word appended", "oxford5000.txt",
         std::string(*zorbel::Resources::Find("oxford5000")) + "zorbelish\n", "1.4"},
        // A newer game's list is kept, but not when it is no list at all.
        {"random-bytes word list of a newer version", "oxford5000.txt", noise, "2.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir);
        ASSERT_EQ(Words({"apple"}).code, 0);
        Place(std::string("Dictionary/") + c.file, c.bytes);
        {
            zorbel::SqliteStore store(dir / "prefs.db");
            store.SetString("wordListVersion", c.version);
        }
        zorbel::LogCapture log;
        const auto r = Words({"apple", "zygote"});
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, "apple\tlist\nzygote\tdictionary\n");
        const std::filesystem::path copy = dir / "Dictionary" / c.file;
        EXPECT_EQ(zorbel::Files::ReadAllBytes(copy), zorbel::Resources::Find(std::filesystem::path(c.file).stem().string()));
        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(dir / "Dictionary"))
            if (entry.path().filename().string().starts_with(std::string(c.file) + ".corrupt-")) aside.push_back(entry.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(zorbel::Files::ReadAllBytes(aside[0]), c.bytes);
        int errors = 0;
        for (const auto& line : log.Lines()) {
            errors += line.level == zorbel::LogLevel::Error && line.text.find(copy.string()) != std::string::npos &&
                      line.text.find(aside[0].string()) != std::string::npos;
            // Bytes of the file quoted in a warning never reach the terminal raw.
            for (const char ch : line.text)
                EXPECT_FALSE((static_cast<unsigned char>(ch) < 0x20 && ch != '\t') || ch == '\x7f') << line.text;
        }
        EXPECT_EQ(errors, 1);
    }
}

TEST_F(WordsCommandTest, ReadsOneWordPerLineFromStandardInput) {
    const auto r = Words({}, "apple\r\n  zygote \n\n\tqzxv\nlast");
    EXPECT_EQ(r.out, "apple\tlist\nzygote\tdictionary\nqzxv\tunknown\nlast\tlist\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(Words({}, "").out, "");
}

TEST_F(WordsCommandTest, AddsThePhoneticCodeAndThenTheBasesWhateverTheFlagOrder) {
    // "phone": PH gives F, N gives N, the vowels nothing.
    EXPECT_EQ(Words({"--phonetic", "phone"}).out, "phone\tlist\tFN\n");
    const auto unknown = Words({"--bases", "--phonetic", "qzxvs"});
    std::vector<std::string> fields;
    ASSERT_TRUE(unknown.out.ends_with("\n"));
    std::stringstream line(unknown.out.substr(0, unknown.out.size() - 1));
    for (std::string f; std::getline(line, f, '\t');) fields.push_back(f);
    ASSERT_EQ(fields.size(), 4u) << unknown.out;
    EXPECT_EQ(fields[0], "qzxvs");
    EXPECT_EQ(fields[1], "unknown");
    EXPECT_EQ(fields[2], "KSKSFS");
    std::vector<std::string> bases;
    std::stringstream list(fields[3]);
    for (std::string b; std::getline(list, b, ' ');) bases.push_back(b);
    EXPECT_THAT(bases, testing::Contains("qzxvs")) << "the word itself";
    EXPECT_THAT(bases, testing::Contains("qzxv")) << "with the plural taken off";
    // A base word needs no candidate, listed or not.
    EXPECT_EQ(Words({"--bases", "apple", "zygote"}).out, "apple\tlist\t\nzygote\tdictionary\t\n");
}

// --words asks the other language's files, without changing the stored choice.
TEST_F(WordsCommandTest, WordsLanguageAsksThatLanguagesFiles) {
    EXPECT_EQ(Words({"colour", "color"}).out, "colour\tunknown\ncolor\tlist\n");
    EXPECT_EQ(Words({"--words", "en-GB", "colour", "color"}).out, "colour\tlist\ncolor\tunknown\n");
    EXPECT_EQ(Words({"--words=en-GB", "honour"}).out, "honour\tlist\n");
    EXPECT_TRUE(std::filesystem::exists(dir / "Dictionary" / "en-GB.dic"));
    EXPECT_TRUE(std::filesystem::exists(dir / "Dictionary" / "oxford5000-en-GB.txt"));
    EXPECT_EQ(zorbel::SqliteStore(dir / "prefs.db").GetString("wordsLanguage"), "");
    {
        zorbel::SqliteStore store(dir / "prefs.db");
        store.SetString("wordsLanguage", "en-GB");
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(Words({"colour"}).out, "colour\tlist\n") << "the language the game was last played in";
    const auto bad = Words({"--words", "fr", "colour"});
    EXPECT_EQ(bad.code, 2);
    EXPECT_THAT(bad.err, HasSubstr("--words needs en-US or en-GB"));
}

// A line a word: the word, a tab, and the nearest known words, best first, by commas.
TEST_F(WordsCommandTest, SuggestsKnownWordsNearEachWord) {
    const auto r = Words({"--suggest", "recieve", "APPLE", "qqqqqqqq"});
    EXPECT_EQ(r.code, 1) << "some word is unknown";
    std::vector<std::vector<std::string>> lines;
    std::stringstream out(r.out);
    for (std::string line; std::getline(out, line);) {
        const auto tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        std::vector<std::string> near;
        std::stringstream list(line.substr(tab + 1));
        for (std::string w; std::getline(list, w, ',');) near.push_back(w);
        lines.push_back({line.substr(0, tab)});
        lines.back().insert(lines.back().end(), near.begin(), near.end());
    }
    ASSERT_EQ(lines.size(), 3u) << r.out;
    EXPECT_EQ(lines[0].at(0), "recieve");
    EXPECT_EQ(lines[0].at(1), "receive");
    EXPECT_LE(lines[0].size(), 1 + zorbel::WordsCommand::kSuggestions);
    EXPECT_EQ(lines[1].at(0), "apple") << "looked up in lower case, as the game does";
    const std::vector<std::string> nearApple(lines[1].begin() + 1, lines[1].end());
    EXPECT_THAT(nearApple, testing::Not(testing::Contains("apple"))) << "never the word itself";
    EXPECT_THAT(nearApple, testing::Contains("apples"));
    EXPECT_EQ(lines[2], std::vector<std::string>{"qqqqqqqq"}) << "nothing near: an empty list";
    EXPECT_EQ(Words({"--suggest", std::string(zorbel::WordsCommand::kLongestWord + 1, 'a')}).out,
              std::string(zorbel::WordsCommand::kLongestWord, 'a') + "\u2026\t\n");
}

TEST_F(WordsCommandTest, RefusesBadUsage) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"words", "--frobnicate"}, "unknown option '--frobnicate'"},
        {{"words", "--data-dir"}, "--data-dir needs a folder"},
        {{"words", "--data-dir="}, "--data-dir needs a folder"},
        {{"wordz"}, "unknown command 'wordz'"},
        {{"words", "--suggest", "--bases", "apple"}, "leave out --phonetic and --bases"},
    };
    for (const auto& c : cases) {
        const auto r = Run(c.args);
        EXPECT_EQ(r.code, 2) << c.message;
        EXPECT_THAT(r.err, HasSubstr(c.message));
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(WordsCommandTest, TakesEverythingAfterTwoDashesAsAWord) {
    EXPECT_EQ(Words({"--", "--bases", "-x"}).out, "--bases\tunknown\n-x\tunknown\n");
    EXPECT_EQ(Run({"words", "--data-dir=" + dir.string(), "apple"}).out, "apple\tlist\n");
}

TEST_F(WordsCommandTest, ReportsWordFilesThatCannotBeLoaded) {
    // A file where the word files' folder belongs: neither copy can be made.
    Place("Dictionary", "a file, not a folder");
    const auto r = Words({"apple"});
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.out, "");
    EXPECT_THAT(r.err, HasSubstr((dir / "Dictionary" / "en-US.dic").string()));
}

TEST_F(WordsCommandTest, HelpAndVersionTellTheTruth) {
    const auto help = Run({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_THAT(help.out, HasSubstr("words [--phonetic] [--bases] [--data-dir DIR] [WORD...]"));
    for (const char* option : {"--console", "--headless", "--autoplay", "--speed X", "--levels N", "--seed N",
                               "--data-dir DIR", "--dev", "--version"})
        EXPECT_THAT(help.out, HasSubstr(option));
    const auto wordsHelp = Run({"words", "--help"});
    EXPECT_EQ(wordsHelp.code, 0);
    for (const char* option : {"--phonetic", "--bases", "--data-dir DIR", "--verbose", "Exit status"})
        EXPECT_THAT(wordsHelp.out, HasSubstr(option));
    EXPECT_EQ(Run({"--version"}).out, "zorbel " ZORBEL_TEST_VERSION "\n");
}

TEST_F(WordsCommandTest, WithoutACommandOrATerminalItPointsToTheHeadlessGame) {
    const auto r = Run({});
    EXPECT_EQ(r.code, 2);
    EXPECT_THAT(r.err, HasSubstr("no terminal to play in; use --headless"));
}

TEST_F(WordsCommandTest, LooksUpEveryLetterOfTheDictionariesAsTheGameJudgesIt) {
    // Each letter the word files hold, its capital, and the capitals of the issue that started this.
    std::set<char32_t> letters{U'\u0141', U'\u0179'};
    for (const char* resource : {"en-US", "oxford5000"})
        for (char32_t c : zorbel::utf8::Decode(*zorbel::Resources::Find(resource)))
            if (zorbel::utf8::IsLetter(c)) letters.insert({c, zorbel::utf8::ToUpper(c)});
    std::vector<std::string> words;
    for (char32_t c : letters) words.push_back(zorbel::utf8::Encode(std::u32string{c}) + "qx");
    std::istringstream lines(Words(words).out);
    std::string line;
    for (char32_t c : letters) {
        ASSERT_TRUE(std::getline(lines, line));
        // The letter the rule for this key asks for is the letter the command looked up.
        const zorbel::StartsWithLetterRule rule(c);
        EXPECT_EQ(line.substr(0, line.find('\t')), zorbel::utf8::Encode(std::u32string{rule.startingChar()}) + "qx")
            << std::hex << static_cast<unsigned>(c);
        std::string message;
        EXPECT_TRUE(rule.IsValid(line.substr(0, line.find('\t')), message)) << message;
    }
    EXPECT_FALSE(std::getline(lines, line));
}

// The built program, run as a player would: main's wiring, stdin and the exit status.
TEST_F(WordsCommandTest, TheProgramAnswersFromStandardInput) {
    const char* bin = std::getenv("ZORBEL_TEST_BIN_DIR");
    ASSERT_NE(bin, nullptr);
    const auto program = std::filesystem::path(bin) / "src" / "app" / "zorbel";
    ASSERT_TRUE(std::filesystem::exists(program)) << program;
    Place("words.txt", "apple\nzygote\nqzxv\n");
    const std::string command = "'" + program.string() + "' words --data-dir '" + dir.string() + "' < '" +
                                (dir / "words.txt").string() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) out.append(chunk, n);
    const int status = ::pclose(pipe);
    EXPECT_EQ(out, "apple\tlist\nzygote\tdictionary\nqzxv\tunknown\n");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);

    const int bare = std::system(("'" + program.string() + "' > /dev/null 2>&1").c_str());
    ASSERT_TRUE(WIFEXITED(bare));
    EXPECT_NE(WEXITSTATUS(bare), 0);

    // Answers that cannot be written are a failure of their own, never a quiet success.
    for (const char* output : {"> /dev/full", ">&-"}) {
        const std::string lost = "'" + program.string() + "' words --data-dir '" + dir.string() + "' apple " + output +
                                 " 2> '" + (dir / "err.txt").string() + "'";
        const int code = std::system(lost.c_str());
        ASSERT_TRUE(WIFEXITED(code)) << output;
        EXPECT_EQ(WEXITSTATUS(code), 4) << output;
        std::ifstream err(dir / "err.txt");
        const std::string text((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
        EXPECT_THAT(text, HasSubstr("zorbel words: the answers could not be written")) << output;
    }
}

// Standard input is read as the game reads its word files, and an empty argument is
// refused instead of looked up.
TEST_F(WordsCommandTest, ReadsInputLikeTheGameAndRefusesAnEmptyWord) {
    const auto r = Words({}, "\xEF\xBB\xBF" "apple\rzygote\r\n\r\nqzxv\nbomb");
    EXPECT_EQ(r.out, "apple\tlist\nzygote\tdictionary\nqzxv\tunknown\nbomb\tlist\n");
    for (const char* blank : {"", "  "}) {
        const auto empty = Words({"apple", blank});
        EXPECT_EQ(empty.code, 2);
        EXPECT_THAT(empty.err, HasSubstr("an empty word"));
        EXPECT_EQ(empty.out, "");
    }
}

// A word of megabytes made --phonetic run for minutes; past the longest word the game
// could know, every path answers at once.
TEST_F(WordsCommandTest, AnOverlongWordIsUnknownOnEveryPath) {
    const std::string huge(1 << 20, 'a');
    const auto r = Words({"--phonetic", "--bases"}, "apple\n" + huge + "\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out.substr(r.out.find('\n') + 1), std::string(zorbel::WordsCommand::kLongestWord, 'a') + "\u2026\tunknown\t\t\n");
    const std::string longest(zorbel::WordsCommand::kLongestWord, 'b');
    EXPECT_THAT(Words({"--phonetic", longest}).out, ::testing::StartsWith(longest + "\tunknown\tB"));
}

// A word echoed back carried its ESC to the terminal raw: it is spelled out, a tab in it too,
// so that it can neither drive the terminal nor split the answer's fields.
TEST_F(WordsCommandTest, AWordsControlCharactersAreSpelledOutInTheAnswer) {
    const auto r = Words({}, "apple\x1b]0;owned\x07\nzy\tgote\n");
    EXPECT_EQ(r.out, "apple\\x1b]0;owned\\x07\tunknown\nzy\\x09gote\tunknown\n");
}

// Standard input was read whole before the first answer, so a line of a gigabyte took four
// gigabytes. It is read as it comes now, and past the longest word a line is not kept: the
// command answers under a memory limit far below the line's length.
TEST_F(WordsCommandTest, AGiantLineIsAnsweredWithoutBeingHeld) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#else
    // 256 MiB of one line, made as it is read.
    class Endless : public std::streambuf {
    public:
        explicit Endless(std::size_t length) : left_(length) {}

    protected:
        int_type underflow() override {
            if (left_ == 0 && tail_.empty()) return traits_type::eof();
            if (left_ == 0) {
                chunk_ = tail_;
                tail_.clear();
            } else {
                chunk_.assign(std::min<std::size_t>(left_, 1 << 16), 'a');
                left_ -= chunk_.size();
            }
            setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
            return traits_type::to_int_type(chunk_[0]);
        }

    private:
        std::size_t left_;
        std::string chunk_;
        std::string tail_ = "\nbomb\n";
    };
    const pid_t child = ::fork();
    if (child == 0) {
        rlimit limit{};
        ::getrlimit(RLIMIT_AS, &limit);
        std::ifstream status("/proc/self/statm");
        std::size_t pages = 0;
        status >> pages;
        // What the process uses now and 64 MiB more: a quarter of the line.
        limit.rlim_cur = pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) + (64u << 20);
        ::setrlimit(RLIMIT_AS, &limit);
        Endless line(256u << 20);
        std::istream in(&line);
        std::ostringstream out, err;
        const std::vector<std::string_view> args = {"words", "--data-dir", dir.c_str()};
        int code = -1;
        try {
            code = RunCommandLine(args, in, out, err);
        } catch (const std::bad_alloc&) {
            ::_exit(10);
        }
        const std::string expected = std::string(zorbel::WordsCommand::kLongestWord, 'a') + "\u2026\tunknown\nbomb\tlist\n";
        ::_exit(code == 1 && out.str() == expected ? 0 : 11);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: out of memory, 11: a wrong answer";
#endif
}

// `zorbel words` waiting on its input held the folder's lock, and a game started meanwhile
// was refused. Once the word files are loaded, the lock is let go.
TEST_F(WordsCommandTest, WaitingOnItsInputItHoldsNoGameOut) {
    const char* bin = std::getenv("ZORBEL_TEST_BIN_DIR");
    ASSERT_NE(bin, nullptr);
    const std::string program = (std::filesystem::path(bin) / "src" / "app" / "zorbel").string();
    int input[2], log[2];
    ASSERT_EQ(::pipe(input), 0);
    ASSERT_EQ(::pipe(log), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(input[0], STDIN_FILENO);
        ::dup2(log[1], STDERR_FILENO);
        ::close(input[1]);
        ::close(log[0]);
        ::execl(program.c_str(), program.c_str(), "words", "--verbose", "--data-dir", dir.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(input[0]);
    ::close(log[1]);
    std::string seen;
    char chunk[4096];
    while (seen.find("Loaded word list") == std::string::npos) {
        const ssize_t n = ::read(log[0], chunk, sizeof chunk);
        if (n <= 0) break;
        seen.append(chunk, static_cast<std::size_t>(n));
    }
    ASSERT_THAT(seen, HasSubstr("Loaded word list"));
    // The lock goes a moment after the last line of the load.
    zorbel::FolderLock game;
    std::string problem;
    auto result = zorbel::FolderLock::Result::Busy;
    for (int attempt = 0; attempt < 500 && result == zorbel::FolderLock::Result::Busy; ++attempt) {
        result = game.Acquire(dir, zorbel::FolderLock::Mode::Exclusive, problem);
        if (result == zorbel::FolderLock::Result::Busy) ::usleep(10000);
    }
    EXPECT_EQ(result, zorbel::FolderLock::Result::Locked) << problem;
    EXPECT_EQ(::write(input[1], "apple\n", 6), 6);
    ::close(input[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(log[0]);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
