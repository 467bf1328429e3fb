// The whole-screen terminal game drawn by ncurses on a pseudo-terminal of the
// test's own and read back from ncurses' screen, with the game's clock stepped
// by the script's frames: what the screen shows at given moments, and the
// keys the screen keeps for itself.
#include "app/terminal/ConsoleRunner.hpp"
#include "app/terminal/CursesConsole.hpp"
#include "app/terminal/CursesKeySource.hpp"
#include "app/terminal/CursesScreen.hpp"
#include "app/terminal/PlainConsole.hpp"
#include "app/session/StopSignal.hpp"
#include "ConsoleTestSupport.hpp"
#include "game/PlayerDetails.hpp"
#include "screens/WordRuleLabel.hpp"
#include "game/ZorbelTournament.hpp"
#include "screens/LookingForOpponents.hpp"
#include "platform/ui/Text.hpp"
#include "platform/text/RichText.hpp"
#include "words/Utf8.hpp"
#include "words/ZorbelDictionary.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#define NCURSES_NOMACROS  // the attribute names only, none of its function-like macros
#include <curses.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

namespace zorbel {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testing::ConsoleGame;
using testing::ScriptedKeys;

constexpr int kMinute = 60 * 60;

// A pseudo-terminal whose other end is read and thrown away, so that drawing never blocks.
class Pty {
public:
    Pty(int rows, int columns) {
        struct winsize size {static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0, 0};
        if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) throw std::runtime_error("openpty");
        out = fdopen(dup(slave_), "w");
        in = fdopen(dup(slave_), "r");
        drain_ = std::thread([fd = master_] {
            char buffer[4096];
            while (read(fd, buffer, sizeof buffer) > 0) {
            }
        });
    }
    ~Pty() {
        std::fclose(out);
        std::fclose(in);
        close(slave_);  // the reader sees the end once no one holds the terminal's side
        drain_.join();
        close(master_);
    }
    void SetSize(int rows, int columns) {
        struct winsize size {static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0, 0};
        ioctl(slave_, TIOCSWINSZ, &size);
    }

    std::FILE* out = nullptr;
    std::FILE* in = nullptr;

private:
    int master_ = -1, slave_ = -1;
    std::thread drain_;
};

class CursesConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedLocale_ = std::setlocale(LC_CTYPE, nullptr);
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
    void TearDown() override { std::setlocale(LC_CTYPE, savedLocale_.c_str()); }

    // Plays on the whole screen until the script's keys quit (or a minute of frames, then Esc, Enter).
    int Play(const std::function<std::string(int)>& script, ConsoleGame* other = nullptr, int limit = kMinute,
             std::deque<std::string>* transcript = nullptr, CursesScreen* on = nullptr) {
        ConsoleGame& game = other ? *other : this->game;
        CursesConsole front(on ? *on : screen, game.options.autoplay);
        StopSignal stop;
        ScriptedKeys* source = nullptr;
        ScriptedKeys keys([&](int frame) {
            // Esc, a quiet frame that makes it the Esc key, then Enter on the question.
            if (frame >= limit) return std::string(frame % 3 == 0 ? "\x1b" : frame % 3 == 1 ? "" : "\r");
            return script(frame);
        });
        source = &keys;
        keys_ = &keys;
        ConsoleRunner runner(*game.session, game.options, stop, [source] { return source->now; });
        runner.Run(keys, front);
        keys_ = nullptr;
        if (transcript) *transcript = front.transcript();
        return keys.frame;
    }
    double now() const { return game.session->world().clock().time(); }
    std::string Row(int y) const { return screen.Row(y); }
    std::string Letter() const { return std::string(1, static_cast<char>(std::toupper(game.RuleLetter()))); }
    // A word the dictionary knows for the rule's letter.
    std::string Word() const {
        return game.session->dictionary()->GetRandomWord(static_cast<char32_t>(game.RuleLetter()), 4, 6).value_or("");
    }

    // The terminal changes size, and ncurses tells the front as it would: as a key.
    void Resize(int rows, int columns) {
        pty.SetSize(rows, columns);
        screen.Resize(rows, columns);
        keys_->pending.push_back(Key::Of(Key::Kind::Resize));
    }

    ScriptedKeys* keys_ = nullptr;
    std::string savedLocale_;
    Pty pty{24, 80};
    CursesScreen screen{pty.out, pty.in, "xterm-256color", true};
    ConsoleGame game;
};

TEST_F(CursesConsoleTest, NothingRunsBeforeEnterOnTheStartScreen) {
    const double start = now();
    double atEnter = -1;
    std::string shown;
    Play([&](int frame) -> std::string {
        if (frame == 300) {
            shown = screen.Text();
            atEnter = now();
            return "\r";
        }
        if (frame == 400) return "\x1b";
        if (frame == 402) return "\r";
        return "";
    });
    EXPECT_THAT(shown, HasSubstr(CursesConsole::startPrompt));
    EXPECT_EQ(atEnter, start) << "five seconds on the start screen cost the game nothing";
    EXPECT_GT(now(), start + 1.5) << "after Enter the game runs";
}

// What the screen shows at moments of a table game, each found by what the game is doing.
TEST_F(CursesConsoleTest, TheScreenAtMomentsOfATurn) {
    struct Moment {
        const char* name;
        std::function<bool()> now;
        std::function<void()> check;
        bool seen;
    };
    auto holder = [&]() -> ZorbelPlayer* {
        Zorbel* z = game.session->controller();
        return z && z->currentState() == Zorbel::State::WaitingForInput ? AsPlayer(z->currentPlayer()) : nullptr;
    };
    auto label = [&] { return game.session->world().FindObjectOfType<WordRuleLabel>(); };
    std::string typed;
    std::vector<Moment> moments = {
        {"the round is announced",
         [&] { return label() && RichText::PlainText(RichText::Parse(label()->label->text(), 36)).starts_with("Round 1"); },
         [&] {
             EXPECT_THAT(Row(0), HasSubstr("ZORBEL · Level 1 · table of 3 · Round 1, 10 s a turn"));
             EXPECT_TRUE(Row(0).ends_with(" 0 coins banked")) << Row(0);
             EXPECT_THAT(Row(4), HasSubstr("Round 1 started! Time: 10s"));
         },
         false},
        {"a computer types, a second into its turn",
         [&] {
             ZorbelPlayer* seat = holder();
             const ZorbelRound* round = seat ? game.session->controller()->currentRound() : nullptr;
             return seat && seat->isAi && round->timer() <= round->duration() - 1.0f;
         },
         [&] {
             const std::string name = holder()->myPlayerDetails->name;
             EXPECT_THAT(Row(2), HasSubstr("▶" + name + " 0"));
             EXPECT_THAT(Row(2), HasSubstr("Letter " + Letter()));
             EXPECT_THAT(Row(4), HasSubstr(name + " is typing"));
             EXPECT_THAT(Row(8), HasSubstr(name + " │ " + RichText::PlainText(RichText::Parse(holder()->displayedText(), 36))));
         },
         false},
        {"the player's turn with 5 s left",
         [&] { return holder() && !holder()->isAi && game.session->controller()->currentRound()->timer() <= 5.0f; },
         [&] {
             // The bar and its seconds: TheSecondsAreCutToTenthsAndTheBarTurnsRedForTheLastQuarter.
             EXPECT_THAT(Row(2), HasSubstr("▶YOU 0"));
             EXPECT_THAT(Row(4), HasSubstr("Type a word starting with: " + Letter()));
             EXPECT_THAT(Row(5), HasSubstr(" s")) << Row(5);
             EXPECT_THAT(Row(8), HasSubstr("YOU │ " + Letter() + "_")) << "the pre-typed letter and the cursor";
             EXPECT_THAT(Row(10), HasSubstr("Enter submits"));
         },
         false},
    };
    bool typing = false;
    int quitting = 0;
    Play([&](int frame) -> std::string {
        if (frame == 0) return "\r";
        for (Moment& m : moments)
            if (!m.seen && m.now()) {
                SCOPED_TRACE(m.name);
                m.check();
                m.seen = true;
                if (&m == &moments.back()) typing = true;
            }
        if (typing && typed.empty()) {
            typed = Word();
            return typed;
        }
        if (!typed.empty() && typing) {
            typing = false;
            // The word in the bubble as it was typed, before it is submitted.
            std::string upper = typed;
            for (char& c : upper) c = static_cast<char>(std::toupper(c));
            EXPECT_THAT(Row(8), HasSubstr(upper + "_"));
            return "\r";
        }
        if (!typed.empty() && !quitting && ((holder() && holder()->isAi) || game.session->finishPanelShown())) {
            quitting = frame;
            return "\x1b";
        }
        if (quitting && frame == quitting + 2) return "\r";
        return "";
    });
    for (const Moment& m : moments) EXPECT_TRUE(m.seen) << m.name;
    ASSERT_FALSE(typed.empty());
    EXPECT_THAT(screen.Text(), HasSubstr("YOU played \"" + typed + "\""));
}

// The player's first turn lasts 10 s, and nobody types. The seconds are cut to tenths, never
// rounded up, and the bar is green over the first half of the turn, then yellow, then red in the
// last quarter, where the seconds are drawn reversed as well. 77, 184 and 167 are the colours a
// 256-colour terminal has nearest to the bar's green, yellow and red; at 80 columns the bar has
// 71 cells.
TEST_F(CursesConsoleTest, TheSecondsAreCutToTenthsAndTheBarTurnsRedForTheLastQuarter) {
    struct Moment {
        float left;  // at least this much time left, and less than 0.05 s more: rounding would show the next tenth
        const char* seconds;
        short colour;
        int full;
        bool reversed;
        bool seen;
    } moments[] = {{7.05f, " 7.0 s", 77, 50, false, false},
                   {4.05f, " 4.0 s", 184, 29, false, false},
                   {2.05f, " 2.0 s", 167, 15, true, false}};
    int quitting = 0;
    Play([&](int frame) -> std::string {
        if (frame == 0) return "\r";
        if (quitting) return frame == quitting + 2 ? "\r" : "";
        const ZorbelRound* round = game.HumanTurn() ? game.session->controller()->currentRound() : nullptr;
        for (Moment& m : moments) {
            if (m.seen || !round || round->timer() < m.left || round->timer() >= m.left + 0.05f) continue;
            m.seen = true;
            SCOPED_TRACE(m.seconds);
            const std::string bar = Row(5);
            EXPECT_TRUE(bar.ends_with(m.seconds)) << bar;
            int full = 0;
            for (std::size_t pos = 0; pos < bar.size();) full += utf8::Next(bar, pos) == U'█';
            EXPECT_EQ(full, m.full) << bar;
            EXPECT_EQ(screen.ColourAt(5, 1), m.colour);
            EXPECT_EQ(screen.ColourAt(5, 75), m.colour) << "the seconds in the bar's colour";
            EXPECT_EQ(screen.Has(5, 75, A_REVERSE), m.reversed);
        }
        if (moments[2].seen || game.session->finishPanelShown()) {
            quitting = frame;
            return "\x1b";
        }
        return "";
    });
    for (const Moment& m : moments) EXPECT_TRUE(m.seen) << m.seconds;
}

TEST_F(CursesConsoleTest, CtrlUAndCtrlWKeepTheRulesLetterAndSayWhy) {
    for (const char* key : {"\x15", "\x17"}) {
        SCOPED_TRACE(key[0] == 0x15 ? "Ctrl-U" : "Ctrl-W");
        ConsoleGame fresh;
        std::swap(game.session, fresh.session);  // Row() and Letter() read the fixture's game
        int step = 0;
        std::string bubble, hint, letter, passed;
        Play([&](int frame) -> std::string {
            if (frame == 0) return "\r";
            if (step == 4) return frame % 3 == 0 ? "\x1b" : frame % 3 == 1 ? "" : "\r";
            // The turn has passed, within the notice's three seconds: the note about it has gone.
            if (step == 3 && !game.HumanTurn() && game.session->controller()->currentPlayer()->isAi &&
                game.session->controller()->currentState() == Zorbel::State::WaitingForInput) {
                passed = Row(10);
                ++step;
            }
            if (!game.HumanTurn()) return "";
            switch (step) {
                case 0: ++step; return Letter() + "ab";
                case 1: ++step; return key;
                case 2: ++step; bubble = Row(8); hint = Row(10); letter = Letter(); return Word() + "\r";
            }
            return "";
        });
        std::swap(game.session, fresh.session);
        ASSERT_EQ(step, 4);
        EXPECT_THAT(bubble, HasSubstr("YOU │ " + letter + "_"));
        EXPECT_THAT(hint, HasSubstr(letter + " stays: every word this turn starts with " + letter));
        EXPECT_THAT(passed, Not(HasSubstr(" stays: "))) << "the note goes with the turn";
    }
}

// The bubble and the rule line speak of one seat in every frame: through each turn, through the
// throw to the next seat (when the bubble still shows the word thrown) and at the catch.
TEST_F(CursesConsoleTest, TheBubbleAndTheRuleLineChangeHolderTogether) {
    ConsoleGame table(2, 1, true);
    int compared = 0, thrown = 0, quitting = 0;
    Play([&](int frame) -> std::string {
        if (frame == 0) return "\r";
        if (quitting) return frame == quitting + 2 ? "\r" : "";
        const std::string bubble = Row(8), rule = Row(4);
        const std::size_t edge = bubble.find(" │");
        std::string ruled;
        if (rule.find(" is typing") != std::string::npos) {
            ruled = rule.substr(rule.find_first_not_of(' '));
            ruled = ruled.substr(0, ruled.find(" is typing"));
        } else if (rule.find("Type a word starting with") != std::string::npos) {
            ruled = "YOU";
        }
        if (edge != std::string::npos && !ruled.empty()) {
            const std::string named = bubble.substr(bubble.find_first_not_of(' '), edge - bubble.find_first_not_of(' '));
            EXPECT_EQ(named, ruled) << "frame " << frame << "\n" << screen.Text();
            ++compared;
            thrown += Row(5).empty();  // no clock while the bomb flies
        }
        if (table.session->world().clock().time() > 40 || table.session->finishPanelShown()) {
            quitting = frame;
            return "\x1b";
        }
        return "";
    }, &table);
    EXPECT_GT(compared, 600);
    EXPECT_GT(thrown, 10) << "the throws were seen";
}

// A narrow terminal gets shorter words, never cut ones; the transcript wraps; a wide one keeps
// the letter beside the seats.
TEST_F(CursesConsoleTest, NarrowAndWideTerminalsKeepEveryWordWhole) {
    std::string status, help, seats;
    int quitting = 0;
    Play([&](int frame) -> std::string {
        if (frame == 0) {
            Resize(20, 60);
            return "\r";
        }
        if (quitting) return frame == quitting + 2 ? "\r" : "";
        if (status.empty() && game.HumanTurn()) {
            status = Row(0), help = Row(10);
            Resize(50, 200);
        } else if (!status.empty() && seats.empty() && Row(2).find("Letter") != std::string::npos) {
            seats = Row(2);
            quitting = frame;
            return "\x1b";
        }
        return "";
    });
    EXPECT_TRUE(status.starts_with(" Level 1 · table of 3 · Round 1, 10 s ")) << status;
    EXPECT_TRUE(status.ends_with("   0 coins banked")) << status;
    EXPECT_THAT(help, HasSubstr("Enter submits · Bksp deletes · Ctrl-U clears · Esc quits"));
    EXPECT_LT(utf8::Length(seats.substr(0, seats.find("Letter"))), 40u) << seats;

    // The recording's level says more than 58 columns hold.
    ConsoleGame demo(1, 1, false, [](GameOptions& o) { o.demo = o.dev = true; });
    std::string shown;
    quitting = 0;
    Play([&](int frame) -> std::string {
        if (frame == 0) {
            Resize(20, 60);
            return "\r";
        }
        if (quitting) return frame == quitting + 2 ? "\r" : "";
        if (frame == 120) {
            shown = screen.Text();
            quitting = frame;
            return "\x1b";
        }
        return "";
    }, &demo);
    EXPECT_THAT(shown, HasSubstr(": a table game of 2, a new letter every turn, each\n   word starting with the last word's last letter\n"))
        << shown;
}

TEST_F(CursesConsoleTest, EscAsksAndTheGameWaitsForTheAnswer) {
    double asked = -1, answered = -1;
    std::string before, question, after;
    std::vector<std::string> beforeRows, questionRows;
    auto rows = [&] {
        std::vector<std::string> all;
        for (int y = 0; y < screen.rows(); ++y) all.push_back(Row(y));
        return all;
    };
    const int frames = Play([&](int frame) -> std::string {
        switch (frame) {
            case 0: return "\r";
            case 100: beforeRows = rows(); return "\x1b";
            case 101: asked = now(); return "";
            case 400:
                question = screen.Text();
                questionRows = rows();
                answered = now();
                return "\x1b";  // no: play on
            case 401: return "";
            case 500: after = screen.Text(); return "\x1b";
            case 502: return "\r";  // yes
        }
        return "";
    });
    EXPECT_THAT(question, HasSubstr(CursesConsole::quitQuestion));
    // In a box of its own, centred, above the transcript, which stays as it was.
    int at = -1;
    for (int y = 0; y < static_cast<int>(questionRows.size()); ++y)
        if (questionRows[static_cast<std::size_t>(y)].find(CursesConsole::quitQuestion) != std::string::npos) at = y;
    ASSERT_GT(at, 1);
    const std::string& asking = questionRows[static_cast<std::size_t>(at)];
    const std::size_t first = asking.find("│"), second = asking.find("│", first + 1);
    ASSERT_NE(second, std::string::npos) << asking;
    const double left = static_cast<double>(utf8::Length(asking.substr(0, first)));
    const double width = static_cast<double>(utf8::Length(asking.substr(first, second - first)) + 1);
    EXPECT_NEAR(left, (80 - width) / 2, 1.0) << asking;
    EXPECT_THAT(questionRows[static_cast<std::size_t>(at - 1)], HasSubstr("╭"));
    EXPECT_THAT(questionRows[static_cast<std::size_t>(at + 1)], HasSubstr("(the game is paused)"));
    EXPECT_THAT(questionRows[static_cast<std::size_t>(at + 2)], HasSubstr("╰"));
    EXPECT_LT(at + 2, CursesConsole::transcriptTop - 1) << "clear of the transcript";
    for (int y = CursesConsole::transcriptTop - 1; y < 24; ++y)
        EXPECT_EQ(questionRows[static_cast<std::size_t>(y)], beforeRows[static_cast<std::size_t>(y)]) << "row " << y;
    EXPECT_EQ(answered, asked) << "the clock stands still while the question is up";
    EXPECT_THAT(after, Not(HasSubstr(CursesConsole::quitQuestion)));
    EXPECT_GT(now(), answered + 1.0) << "Esc again plays on";
    EXPECT_EQ(frames, 503) << "Enter on the question quits at once";
}

TEST_F(CursesConsoleTest, AResizeRedrawsAndATooSmallTerminalAsksForRoomWithTheGamePaused) {
    std::string wide, small, back, askedSmall;
    double shrunk = -1, grown = -1;
    Play([&](int frame) -> std::string {
        auto resize = [&](int rows, int columns) { Resize(rows, columns); };
        switch (frame) {
            case 0: return "\r";
            case 60: resize(30, 100); return "";
            case 61: wide = Row(0); resize(15, 50); return "";
            case 62: shrunk = now(); return "";
            case 100: return "\x1b";
            case 102: askedSmall = Row(2); return "\x1b";  // no
            case 300:
                small = screen.Text();
                grown = now();
                resize(24, 80);
                return "";
            case 301: back = Row(0); return "\x1b";
            case 303: return "\r";
        }
        return "";
    });
    // The coins sit at the right edge of whatever width the terminal has (a blank after them).
    EXPECT_TRUE(wide.ends_with(" coins banked")) << wide;
    EXPECT_EQ(utf8::Length(wide), 99u) << wide;
    EXPECT_EQ(utf8::Length(back), 79u) << back;
    EXPECT_THAT(small, HasSubstr("Make the terminal 60 x 20 or larger (now 50 x 15)\nThe game is paused until then."));
    EXPECT_THAT(small, Not(HasSubstr("ZORBEL")));
    EXPECT_EQ(askedSmall, CursesConsole::quitQuestion) << "a question asked on the small screen is in view";
    EXPECT_THAT(small, Not(HasSubstr(CursesConsole::quitQuestion))) << "and answered";
    EXPECT_EQ(grown, shrunk) << "the clock stands still while the terminal is too small";
}

// A tournament of 4 with the bot at the player's seat: the search reveals the rows one by
// one at the bracket screen's pace, the bracket marks the player's match, and the match's
// end shows the results with the losers struck through.
TEST_F(CursesConsoleTest, ATournamentShowsTheSearchTheBracketAndTheResults) {
    // The bot wins its semifinal and the results come up; nobody at the keys loses it.
    for (const bool bot : {true, false}) {
        SCOPED_TRACE(bot ? "the bot plays" : "nobody types");
        ConsoleGame tournament(3, 2, bot);
        auto nameRows = [&] {
            int n = 0;
            for (int y = 4; y < 20; ++y) n += Row(y).find_first_not_of(' ') < 24;
            return n;
        };
        std::vector<double> revealedAt;  // game time of each row count's first frame
        std::deque<std::string> transcript;
        bool searching = false, matchMarked = false;
        std::string results, end;
        int quitting = 0;
        Play([&](int frame) -> std::string {
            if (frame == 0) return "\r";
            const double t = tournament.session->world().clock().time();
            // The last row comes in the frame the caption turns into the round's name.
            const bool search = Row(2).find(LookingForOpponents::lookingForPlayersLabel) != std::string::npos;
            if (search || (searching && Row(2).find("SEMIFINALS") != std::string::npos)) {
                const int n = nameRows();
                if (n > static_cast<int>(revealedAt.size())) revealedAt.push_back(t);
            }
            searching = search;
            for (int y = 4; y < 20 && Row(2).find("SEMIFINALS") != std::string::npos; ++y)
                matchMarked = matchMarked || (Row(y).find("YOU") != std::string::npos && Row(y).ends_with("<- your match"));
            // The last frame of the results, when every strike-through has filled.
            if (tournament.session->roundResultsButton()) results = screen.Text();
            if (!quitting && tournament.session->finishPanelShown()) {
                end = screen.Text();
                quitting = frame;
                return "\x1b";
            }
            if (quitting && frame == quitting + 2) return "\r";
            return "";
        }, &tournament, 10 * kMinute, &transcript);
        ASSERT_EQ(revealedAt.size(), 4u) << "the player's row, then the three opponents'";
        for (std::size_t i = 2; i < revealedAt.size(); ++i)
            EXPECT_NEAR(revealedAt[i] - revealedAt[i - 1], 1.5 / 3, 2.0 / 60) << "row " << i;
        EXPECT_TRUE(matchMarked);
        const std::string strike = utf8::Encode(std::u32string(1, U'\u0336'));
        if (bot) {
            EXPECT_THAT(results, HasSubstr("The next match comes in a moment"));
            EXPECT_THAT(results, HasSubstr(strike)) << "the semifinals' losers are struck through";
            // The won match takes the opponent's coins, the ones its words earned in the match.
            std::string opponent;
            int earned = 0;
            auto won = std::find(transcript.begin(), transcript.end(), "You won the match!");
            ASSERT_NE(won, transcript.end());
            for (auto line = transcript.begin(); line != won; ++line) {
                if (line->ends_with(" has the bomb")) opponent = line->substr(0, line->find(" has the bomb"));
                const std::size_t coins = line->find("\" (+");
                if (!opponent.empty() && line->starts_with("  " + opponent + " ") && coins != std::string::npos)
                    earned += std::stoi(line->substr(coins + 4));
            }
            ASSERT_FALSE(opponent.empty());
            ASSERT_NE(won + 1, transcript.end());
            EXPECT_EQ(*(won + 1), "YOU take " + opponent + "'s " + std::to_string(earned) + " coins");
        } else {
            EXPECT_EQ(results, "") << "no results after a lost match";
            EXPECT_THAT(end, HasSubstr("You made it to SEMIFINALS!"));
            EXPECT_THAT(end, HasSubstr(" won the tournament"));
            EXPECT_THAT(end, HasSubstr("Y" + strike + "O" + strike + "U" + strike)) << end;
        }
    }
}

// Sixteen rows do not fit one column of the smallest screen: they take two, every one in view,
// and the player's match goes on a line of its own.
TEST_F(CursesConsoleTest, ABracketOfSixteenFitsTheSmallestScreen) {
    ConsoleGame sixteen(3, 7);
    std::string shown;
    int quitting = 0;
    Play([&](int frame) -> std::string {
        if (frame == 0) {
            Resize(CursesConsole::minRows, CursesConsole::minColumns);
            return "\r";
        }
        if (quitting) return frame == quitting + 2 ? "\r" : "";
        if (Row(2).find("ROUND OF 16") != std::string::npos) {
            shown = screen.Text();
            quitting = frame;
            return "\x1b";
        }
        return "";
    }, &sixteen);
    ASSERT_FALSE(shown.empty());
    const ZorbelTournament& bracket = *sixteen.session->controller()->currentTournament();
    for (const PlayerDetailsPtr& p : bracket.AllPlayers()) EXPECT_THAT(shown, HasSubstr(p->name + " ")) << shown;
    const auto opponent = bracket.GetPlayerOpponent();
    ASSERT_TRUE(opponent);
    EXPECT_THAT(shown, ::testing::AnyOf(HasSubstr("Your match: YOU vs " + opponent->name),
                                        HasSubstr("Your match: " + opponent->name + " vs YOU")));
}

// The screen's transcript holds the events the plain lines tell of the same game, without
// the lines the screen shows in place (the letters as typed, the last seconds).
TEST_F(CursesConsoleTest, TheTranscriptTellsTheEventsThePlainLinesTell) {
    // Both fronts on one game: the screen runs it, the lines are told beside it.
    struct Both : ConsoleFront {
        CursesConsole& screen;
        PlainConsole& lines;
        Both(CursesConsole& s, PlainConsole& l) : screen(s), lines(l) {}
        void Begin(GameSession& g) override { screen.Begin(g), lines.Begin(g); }
        Taken TakeKey(const Key& k, GameSession& g) override { return screen.TakeKey(k, g); }
        void Update(GameSession& g) override { screen.Update(g), lines.Update(g); }
        bool holding() const override { return screen.holding(); }
        void LetterKept(GameSession& g, char32_t c) override { screen.LetterKept(g, c), lines.LetterKept(g, c); }
        void End(GameSession& g) override { screen.End(g), lines.End(g); }
    };
    std::ostringstream out;
    CursesConsole screenFront(screen, false);
    PlainConsole linesFront(out, false);
    Both both(screenFront, linesFront);
    bool typed = false, ruleKept = false;
    int quit = 0;
    ScriptedKeys keys([&](int frame) -> std::string {
        if (frame == 0) return "\r";
        if (quit) return frame == quit + 2 ? "\r" : "";
        if (game.session->finishPanelShown() || now() > 40) {
            quit = frame;
            return "\x1b";
        }
        if (typed || !game.HumanTurn()) return "";
        if (!ruleKept) return ruleKept = true, "\x15";  // told under the word on the screen, not in its transcript
        typed = true;
        return Word() + "\r";
    });
    StopSignal stop;
    ConsoleRunner(*game.session, game.options, stop, [&keys] { return keys.now; }).Run(keys, both);
    std::vector<std::string> expected;
    std::istringstream plain(out.str());
    for (std::string line; std::getline(plain, line);) {
        const bool letters = line.starts_with("  ") && line.find(": ") != std::string::npos &&
                             !line.starts_with("  Refused: ");
        const bool seconds = line.starts_with("  ") && line.ends_with(" s left");
        const bool kept = line.find(" stays: every word this turn starts with ") != std::string::npos;
        if (!line.empty() && !letters && !seconds && !kept && !line.starts_with("Zorbel: ") && !line.starts_with("Letters type") &&
            !line.starts_with("Bye.") && !line.starts_with("Press Enter"))
            expected.push_back(line);
    }
    ASSERT_TRUE(typed);
    const auto& told = screenFront.transcript();
    EXPECT_THAT(std::vector<std::string>(told.begin(), told.end()), ::testing::ElementsAreArray(expected)) << out.str();
    EXPECT_THAT(expected, ::testing::Contains(HasSubstr("YOU played \"")));
    EXPECT_THAT(out.str(), HasSubstr(" stays: every word this turn starts with "));
}

// The program's own key source: ncurses decodes what the terminal sends, the source keeps
// the keys the game has a use for, and the end of input ends it.
TEST_F(CursesConsoleTest, KeysComeThroughNcursesAndTheEndOfInputEndsThem) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::FILE* in = fdopen(fds[0], "r");
    {
        CursesScreen typed(pty.out, in, "xterm-256color", false);
        CursesKeySource source(typed, fds[0]);
        auto read = [&](std::string_view bytes, std::size_t count) {
            EXPECT_EQ(write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
            std::string names;
            std::size_t got = 0;
            for (int tries = 0; got < count && tries < 100; ++tries)
                for (const Key& key : source.Wait(CursesKeySource::longestWait)) names += key.Name() + " ", ++got;
            return names;
        };
        using K = Key::Kind;
        const std::string want = Key::Letter('a').Name() + " " + Key::Letter('b').Name() + " " + Key::Of(K::Delete).Name() +
                                 " " + Key::Of(K::Delete).Name() + " " + Key::Of(K::Enter).Name() + " " +
                                 Key::Of(K::ClearWord).Name() + " " + Key::Of(K::DeleteWord).Name() + " " +
                                 Key::Letter('c').Name() + " ";
        // Upper case types lower case; an arrow's sequence, a digit and Tab are dropped.
        EXPECT_EQ(read("Ab\x7f\x08\r\x15\x17\x1bOA1\tc", 8), want);
        EXPECT_EQ(read("\x1b", 1), Key::Of(K::Escape).Name() + " ") << "a lone Esc, once the line is quiet";
        EXPECT_FALSE(source.ended());
        close(fds[1]);
        for (int tries = 0; !source.ended() && tries < 100; ++tries) EXPECT_TRUE(source.Wait(CursesKeySource::longestWait).empty());
        EXPECT_TRUE(source.ended());
    }
    std::fclose(in);
}

TEST_F(CursesConsoleTest, WithoutColourEveryColourIsThePlainPair) {
    Pty other(24, 80);
    CursesScreen plain(other.out, other.in, "xterm-256color", false);
    EXPECT_FALSE(plain.colour());
    EXPECT_EQ(plain.Pair(0xff9e00), 0) << "without colour every colour is the plain pair";
    EXPECT_TRUE(screen.colour());
    EXPECT_NE(screen.Pair(0xff9e00), 0);
    EXPECT_EQ(screen.Pair(0xff9e00), screen.Pair(0xff9e00)) << "a colour keeps its pair";
}

// The screen as the program opens it. NO_COLOR set to anything but the empty string: not a cell
// in a colour. Otherwise each seat comes in its colour set's fill, the player's #FF9E00 (colour
// 214 of a 256-colour terminal) and each computer in a colour of its own: they all used to share one.
TEST_F(CursesConsoleTest, NoColorDrawsNoColourAndOtherwiseEachSeatHasItsSetsColour) {
    struct Restore {
        std::optional<std::string> value;
        ~Restore() { value ? setenv("NO_COLOR", value->c_str(), 1) : unsetenv("NO_COLOR"); }
    } restore{std::getenv("NO_COLOR") ? std::optional<std::string>(std::getenv("NO_COLOR")) : std::nullopt};
    struct Case {
        const char* noColor;  // null: not set
        bool colour;
    };
    for (const auto [noColor, colour] : {Case{nullptr, true}, Case{"", true}, Case{"1", false}}) {
        SCOPED_TRACE(noColor ? "NO_COLOR=\"" + std::string(noColor) + "\"" : std::string("no NO_COLOR"));
        noColor ? setenv("NO_COLOR", noColor, 1) : unsetenv("NO_COLOR");
        Pty other(24, 80);
        CursesScreen opened(other.out, other.in, "xterm-256color");
        ConsoleGame table;
        std::set<short> used, seatColours;
        int seats = 0, quit = 0;
        Play([&](int frame) -> std::string {
            if (frame == 0) return "\r";
            if (quit) return frame == quit + 2 ? "\r" : "";
            Zorbel* z = table.session->controller();
            const std::string row = opened.Row(2);
            if (!z || row.find("Letter ") == std::string::npos) return "";
            for (const Ref<ZorbelSeat>& ref : z->players()) {
                const ZorbelPlayer* seat = AsPlayer(ref.get());
                if (!seat) continue;
                const std::string name = seat->myPlayerDetails->name;
                std::size_t at = row.find(" " + name + " ");
                if (at == std::string::npos) at = row.find("▶" + name + " ");
                if (at == std::string::npos) {
                    ADD_FAILURE() << name << " not in " << row;
                    continue;
                }
                const int column = static_cast<int>(utf8::Length(row.substr(0, at))) + 1;
                std::set<short> drawn;
                for (int x = column; x < column + static_cast<int>(utf8::Length(name)); ++x)
                    drawn.insert(opened.ColourAt(2, x));
                EXPECT_EQ(drawn.size(), 1u) << name;
                if (drawn.size() != 1) continue;
                if (!colour || !seat->isAi) {
                    EXPECT_EQ(*drawn.begin(), colour ? 214 : -1) << name;
                }
                seatColours.insert(*drawn.begin());
                ++seats;
            }
            for (int y = 0; y < opened.rows(); ++y)
                for (int x = 0; x < opened.columns(); ++x) used.insert(opened.ColourAt(y, x));
            quit = frame;
            return "\x1b";
        }, &table, kMinute, nullptr, &opened);
        EXPECT_EQ(seats, 3) << "the player and two computers";
        if (colour) {
            EXPECT_EQ(seatColours.size(), 3u) << "every seat told apart";
        }
        if (!colour) {
            EXPECT_THAT(used, ::testing::ElementsAre(-1));
        }
    }
}

}  // namespace
}  // namespace zorbel
