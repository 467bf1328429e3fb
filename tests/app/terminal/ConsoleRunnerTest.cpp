// The terminal game's loop driven by scripted keys on a scripted clock: what
// the keys do, in what order they reach the game, and what ends the run.
#include "app/terminal/ConsoleRunner.hpp"
#include "app/terminal/PlainConsole.hpp"
#include "app/session/StopSignal.hpp"
#include "words/ZorbelDictionary.hpp"
#include "ConsoleTestSupport.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace zorbel {
namespace {

using ::testing::HasSubstr;
using testing::ConsoleGame;
using testing::ScriptedKeys;

constexpr int kMinute = 60 * 60;
// A seed whose first level has a computer mistype a word and put it right.
constexpr std::uint64_t kSlipSeed = 1;

struct Played {
    std::string out;
    int frames = 0;
};

// Plays with the plain transcript until the script's keys quit (or a minute of frames, then Esc);
// Enter on the start prompt comes before the script's first keys.
Played PlayPlain(ConsoleGame& game, const std::function<std::string(int)>& script) {
    std::ostringstream out;
    PlainConsole front(out, game.options.autoplay);
    StopSignal stop;
    ScriptedKeys* source = nullptr;
    ScriptedKeys keys([&](int frame) {
        if (frame >= kMinute) return std::string("\x1b");
        return frame == 0 && !game.options.autoplay ? "\r" + script(frame) : script(frame);
    });
    source = &keys;
    ConsoleRunner runner(*game.session, game.options, stop, [source] { return source->now; });
    runner.Run(keys, front);
    return {out.str(), keys.frame};
}

TEST(KeyDecoderTest, SequencesAreSwallowedWholeAndOnlyALoneEscIsEsc) {
    using K = Key::Kind;
    const Key esc = Key::Of(K::Escape), enter = Key::Of(K::Enter);
    struct Case {
        std::vector<std::string> reads;  // each read, then a quiet line
        std::vector<Key> keys;
    } cases[] = {
        {{"\x1b[A\x1b[B\x1b[C\x1b[D"}, {}},                       // arrows
        {{"\x1bOP\x1b[15~\x1b[H\x1b[F\x1b[1;5C"}, {}},            // F1, F5, Home, End, Ctrl-Right
        {{"a\x1b[", "Db"}, {Key::Letter('a'), Key::Letter('b')}},  // a sequence cut by the read
        {{"\x1b"}, {esc}},
        {{"\x1b\x1b[A"}, {esc}},
        {{"Cat\r\n", "\n"}, {Key::Letter('c'), Key::Letter('a'), Key::Letter('t'), enter, enter}},
        {{"x\x7f\x08\x15\x17\t1"}, {Key::Letter('x'), Key::Of(K::Delete), Key::Of(K::Delete), Key::Of(K::ClearWord),
                                    Key::Of(K::DeleteWord)}},
        {{"\x1bx" "y"}, {Key::Letter('y')}},                       // Alt-x
    };
    for (const Case& c : cases) {
        KeyDecoder decoder;
        std::vector<Key> keys;
        std::string all;
        for (const std::string& read : c.reads) {
            decoder.Feed(read, keys);
            all += read;
        }
        decoder.Idle(keys);
        std::string got, want;
        for (const Key& k : keys) got += k.Name() + " ";
        for (const Key& k : c.keys) want += k.Name() + " ";
        EXPECT_EQ(got, want) << ::testing::PrintToString(all);
    }
}

TEST(ConsoleRunnerTest, ArrowsAndFunctionKeysPlayOnAndALoneEscQuits) {
    ConsoleGame game;
    const Played run = PlayPlain(game, [](int frame) -> std::string {
        if (frame == 30) return "\x1b[A\x1b[D\x1bOQ\x1b[6~";
        if (frame == 31) return "\x1b[";  // cut off here,
        if (frame == 32) return "B";      // finished in the next read
        if (frame == 120) return "\x1b";
        return "";
    });
    // The Esc is told from a sequence's start by the quiet frame after it.
    EXPECT_EQ(run.frames, 122);
    EXPECT_THAT(run.out, HasSubstr("Bye."));
}

// As the whole screen does, the lines wait for Enter before the clock runs, so that a listener is
// ready for the first turn; with the bot at the keys nobody needs to be, and nothing waits.
TEST(ConsoleRunnerTest, ThePlainLinesWaitForEnterUnlessTheBotPlays) {
    for (const bool bot : {false, true}) {
        SCOPED_TRACE(bot ? "the bot plays" : "the player plays");
        ConsoleGame game(1, 1, bot);
        std::ostringstream out;
        PlainConsole front(out, bot);
        StopSignal stop;
        double atEnter = -1;
        ScriptedKeys keys([&](int frame) -> std::string {
            if (frame == 300) return atEnter = game.session->world().clock().time(), "\r";
            return frame == 400 ? "\x1b" : "";
        });
        ConsoleRunner(*game.session, game.options, stop, [&keys] { return keys.now; }).Run(keys, front);
        const double waited = atEnter, ran = game.session->world().clock().time();
        if (bot) {
            EXPECT_THAT(out.str(), ::testing::Not(HasSubstr(PlainConsole::startPrompt)));
            EXPECT_GT(waited, 4.5) << "five seconds of play before the Enter";
        } else {
            EXPECT_THAT(out.str(), HasSubstr(PlainConsole::startPrompt));
            EXPECT_LT(waited, 0.1) << "five seconds at the prompt cost the game nothing";
            EXPECT_GT(ran, waited + 1.5) << "after Enter the game runs";
        }
    }
}

// A computer's word is one line once it is played, not a line a letter; a slip it put right is
// summed up in that line. The player's own letters are still told as they are typed.
TEST(ConsoleRunnerTest, AComputersWordIsOneLineWithItsCorrectionSummedUp) {
    ConsoleGame game(kSlipSeed, 1, true);
    const Played run = PlayPlain(game, [&](int) { return game.session->finishPanelShown() ? "\x1b" : ""; });
    std::istringstream lines(run.out);
    int slips = 0, words = 0;
    const std::regex played(R"re(  (\w+) (typed "(\w+)", fixed it, )?played "(\w+)" \(\+\d+ coins\))re");
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (line.starts_with("  YOU")) continue;
        EXPECT_FALSE(line.starts_with("  ") && line.find(": ") != std::string::npos) << "a computer's letters: " << line;
        if (!std::regex_match(line, m, played)) continue;
        ++words;
        if (!m[3].matched) continue;
        ++slips;
        const std::string typed = m[3], word = m[4];
        ASSERT_EQ(typed.size(), word.size()) << line;
        int differ = 0;
        for (std::size_t i = 0; i < word.size(); ++i) differ += typed[i] != word[i];
        EXPECT_EQ(differ, 1) << "one letter slipped: " << line;
        EXPECT_EQ(typed[0], word[0]) << "never the rule's letter: " << line;
    }
    EXPECT_GT(words, 3) << run.out;
    EXPECT_GE(slips, 1) << run.out;
    EXPECT_THAT(run.out, HasSubstr("  YOU: ")) << "the player's letters as they come";
}

TEST(ConsoleRunnerTest, KeysThatArriveInOneReadReachTheSeatInOrder) {
    ConsoleGame game;
    bool typed = false;
    const Played run = PlayPlain(game, [&](int) -> std::string {
        if (typed) return game.session->finishPanelShown() || !game.HumanTurn() ? "\x1b" : "";
        if (!game.HumanTurn()) return "";
        typed = true;
        return std::string(1, game.RuleLetter()) + "qzx\r";
    });
    ASSERT_TRUE(typed) << run.out;
    const std::string word = std::string(1, static_cast<char>(std::toupper(game.RuleLetter()))) + "QZX";
    const auto shown = run.out.find(": " + word + "\n");
    const auto refused = run.out.find("Refused: Invalid word!");
    ASSERT_NE(shown, std::string::npos) << run.out;
    ASSERT_NE(refused, std::string::npos) << run.out;
    EXPECT_LT(shown, refused) << run.out;
}

// A slip left to go off: after the refusal, the turn ends, and only then the words it might have been.
TEST(ConsoleRunnerTest, ATurnLostOnANonWordEndsWithDidYouMean) {
    ConsoleGame game;
    std::string meant;
    const Played run = PlayPlain(game, [&](int) -> std::string {
        if (!meant.empty()) return game.session->finishPanelShown() ? "\x1b" : "";
        if (!game.HumanTurn()) return "";
        meant = game.session->dictionary()->GetRandomWord(game.RuleLetter(), 5, 6).value_or("");
        return meant.substr(0, 2) + "q" + meant.substr(2) + "\r";
    });
    ASSERT_FALSE(meant.empty()) << run.out;
    const auto refused = run.out.find("Refused: Invalid word!");
    const auto boom = run.out.find("BOOM! YOU");
    const auto asked = run.out.find("  Did you mean ");
    ASSERT_NE(asked, std::string::npos) << run.out;
    EXPECT_LT(refused, boom) << run.out;
    EXPECT_LT(boom, asked) << "never during the turn\n" << run.out;
    const std::string line = run.out.substr(asked, run.out.find('\n', asked) - asked);
    EXPECT_THAT(line, HasSubstr(meant)) << line;
}

// The level's end reviews the lost turn in one line, after the result, with words of the
// letter that would have worked and were not played; --more-time makes the turns half as long again.
TEST(ConsoleRunnerTest, ALostTurnIsReviewedAfterTheResultAndMoreTimeIsTold) {
    ConsoleGame game(1, 1, false, [](GameOptions& o) { o.access[0] = true; });
    char letter = 0;
    const Played run = PlayPlain(game, [&](int) -> std::string {
        if (letter) return game.session->finishPanelShown() ? "\x1b" : "";
        if (!game.HumanTurn()) return "";
        letter = game.RuleLetter();
        return "";  // nothing typed: the time runs out
    });
    ASSERT_NE(letter, 0) << run.out;
    EXPECT_THAT(run.out, HasSubstr("Round 1: 15 s a turn")) << run.out;
    const auto result = run.out.find("You lost the level.");
    const std::string opening = std::string("Lost turn on ") + static_cast<char>(std::toupper(letter)) + ": time ran out; words that worked: ";
    const auto review = run.out.find(opening);
    ASSERT_NE(review, std::string::npos) << run.out;
    EXPECT_LT(result, review) << run.out;
    const std::string line = run.out.substr(review, run.out.find('\n', review) - review);
    std::vector<std::string> offered;
    std::stringstream list(line.substr(opening.size(), line.size() - opening.size() - 1));
    for (std::string word; std::getline(list, word, ',');) offered.push_back(word.substr(word.front() == ' ' ? 1 : 0));
    ASSERT_EQ(offered.size(), 3u) << line;
    const std::vector<std::string>& played = game.session->controller()->words();
    for (const std::string& word : offered) {
        EXPECT_EQ(word[0], letter) << line;
        EXPECT_EQ(std::count(played.begin(), played.end(), word), 0) << word << " was played";
    }
    EXPECT_EQ(game.session->store().GetString("statsLostLetters"), std::string(1, letter) + "=1");
}

TEST(ConsoleRunnerTest, CtrlUAndCtrlWDeleteBackToTheRulesLetter) {
    for (const char* key : {"\x15", "\x17"}) {
        ConsoleGame game;
        std::string before, after;
        int step = 0;
        const Played run = PlayPlain(game, [&](int) -> std::string {
            ZorbelPlayer* human = game.HumanTurn();
            if (step == 3) return "";
            if (!human) return step ? "\x1b" : "";
            switch (step++) {
                case 0: return std::string(1, game.RuleLetter()) + "ab";
                case 1: before = human->displayedText(); return key;
                case 2: after = human->displayedText(); return "\x1b";
            }
            return "";
        });
        ASSERT_EQ(step, 3) << run.out;
        const std::string letter(1, static_cast<char>(std::toupper(game.RuleLetter())));
        EXPECT_EQ(before, letter + "AB");
        EXPECT_EQ(after, std::string("<") + ZorbelPlayer::greyColorHex + ">" + letter) << "the rule's letter, in grey";
        EXPECT_THAT(run.out, HasSubstr(letter + " stays: every word this turn starts with " + letter));
    }
}

TEST(ConsoleRunnerTest, APastedRunOfLettersStopsAtTheLongestWord) {
    ConsoleGame game;
    int shown = -1;
    const Played run = PlayPlain(game, [&](int) -> std::string {
        ZorbelPlayer* human = game.HumanTurn();
        if (shown >= 0) return "\x1b";
        if (!human) return "";
        if (human->displayedLength() > 1) {
            shown = human->displayedLength();
            return "\x1b";
        }
        return std::string(300, 'e');
    });
    const std::size_t longest = game.session->world().FindObjectOfType<ZorbelDictionary>()->longestWordLength();
    ASSERT_GT(longest, 2u);
    EXPECT_EQ(shown, static_cast<int>(longest)) << run.out;
}

// The end of a lost tournament offers it again, as the window's play-again button does: R plays
// the same level from its search, at the same level number; at a table game's end R does nothing.
// R plays the level again: a tournament's PLAY AGAIN, a lost table's TRY AGAIN.
TEST(ConsoleRunnerTest, RAtTheEndOfALostLevelPlaysItAgain) {
    for (const int level : {2, 1}) {
        const bool tournament = level == 2;
        SCOPED_TRACE(tournament ? "tournament" : "table");
        ConsoleGame game(3, level);
        int step = 0, at = -1;
        const Played run = PlayPlain(game, [&](int frame) -> std::string {
            // Nobody types, so the player loses; a second into the end R, ten seconds later Esc.
            if (step == 0 && game.session->finishPanelShown()) step = 1, at = frame + 60;
            if (step == 1 && frame >= at) {
                step = 2, at = frame + 10 * 60;
                return "r";
            }
            return step == 2 && frame >= at ? "\x1b" : "";
        });
        ASSERT_EQ(step, 2) << run.out;
        EXPECT_EQ(game.session->currentLevel(), level) << "the level number stays";
        const std::string announced = "Level " + std::to_string(level) + ": ";
        std::size_t count = 0;
        for (auto at = run.out.find(announced); at != std::string::npos; at = run.out.find(announced, at + 1)) ++count;
        EXPECT_THAT(run.out, HasSubstr(tournament ? "R to play the tournament again" : "R to try again"));
        EXPECT_EQ(count, 2u) << "announced again when it reloads\n" << run.out;
        EXPECT_FALSE(game.session->finishPanelShown()) << "playing again, not at the end";
    }
}

}  // namespace
}  // namespace zorbel
