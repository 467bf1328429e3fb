#include "app/terminal/CursesConsole.hpp"

#include "app/session/GameSession.hpp"
#include "app/session/TableView.hpp"
#include "app/terminal/CursesScreen.hpp"
#include "app/terminal/Key.hpp"
#include "platform/core/Color.hpp"
#include "platform/core/Printable.hpp"
#include "screens/LookingForOpponents.hpp"
#include "words/Utf8.hpp"

#include <curses.h>
#include <langinfo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace zorbel {
namespace {

constexpr char32_t kStrike = 0x336;  // a combining stroke: the terminal draws the letter struck through
constexpr std::size_t kTranscriptKept = 200;

// Glyphs that need a UTF-8 terminal, and the ASCII the others get.
struct Glyphs {
    const char* full;
    const char* empty;
    const char* holder;
    const char* bubble[6];  // ╭ ─ ╮ │ ╰ ╯
    const char* rule;
    const char* dot;
};
constexpr Glyphs kUnicode{"█", "░", "▶", {"╭", "─", "╮", "│", "╰", "╯"}, "─", "·"};
constexpr Glyphs kAscii{"#", "-", ">", {"+", "-", "+", "|", "+", "+"}, "-", "|"};

const Glyphs& GlyphsFor(bool unicode) { return unicode ? kUnicode : kAscii; }

bool LocaleIsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

unsigned Rgb(const Color& c) {
    auto channel = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

std::string Letter(char32_t letter) {
    std::string text;
    utf8::Append(text, utf8::ToUpper(letter));
    return text;
}

std::string Decimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Writes `text` at (y, x), at most `width` cells, each character struck through when asked.
// Names and words come from files: their control characters are spelled out, never sent.
int Put(int y, int x, std::string_view raw, attr_t attributes = A_NORMAL, short pair = 0, int width = -1,
        int struck = 0) {
    const std::string text = Printable(raw);
    if (width < 0) width = COLS - x;
    int n = 0;
    for (std::size_t pos = 0; pos < text.size() && n < width && x + n < COLS;) {
        wchar_t chars[3] = {static_cast<wchar_t>(utf8::Next(text, pos)), 0, 0};
        if (n < struck) chars[1] = static_cast<wchar_t>(kStrike);
        cchar_t cell;
        setcchar(&cell, chars, attributes, pair, nullptr);
        mvadd_wch(y, x + n, &cell);
        ++n;
    }
    return n;
}

int Width(std::string_view text) { return static_cast<int>(utf8::Length(Printable(text))); }

// The first of `forms`, the fullest first, that fits in `width` cells; the last when none does,
// for Put to cut. A narrow terminal gets shorter words rather than words cut off.
std::string Fit(std::initializer_list<std::string> forms, int width) {
    for (const std::string& form : forms)
        if (Width(form) <= width) return form;
    return *(forms.end() - 1);
}

// The line broken into rows of at most `width` cells, at blanks where it can be; the later rows
// are indented two more than the line, so that each line's start stands out.
std::vector<std::string> Wrap(const std::string& line, int width) {
    std::vector<std::string> rows;
    const std::u32string all = utf8::Decode(Printable(line));
    const std::size_t indent = std::min(all.find_first_not_of(U' '), all.size()) + 2;
    std::u32string rest = all;
    while (static_cast<int>(rest.size()) > width && width > static_cast<int>(indent) + 1) {
        std::size_t cut = rest.rfind(U' ', static_cast<std::size_t>(width));
        if (cut == std::u32string::npos || cut <= indent) cut = static_cast<std::size_t>(width);
        rows.push_back(utf8::Encode(rest.substr(0, cut)));
        rest = std::u32string(indent, U' ') + rest.substr(rest[cut] == U' ' ? cut + 1 : cut);
    }
    rows.push_back(utf8::Encode(rest));
    return rows;
}

void Centre(int y, std::string_view text, attr_t attributes = A_NORMAL, short pair = 0) {
    Put(y, std::max(0, (COLS - Width(text)) / 2), text, attributes, pair);
}

}  // namespace

CursesConsole::CursesConsole(CursesScreen& screen, bool autoplay)
    : screen_(screen),
      autoplay_(autoplay),
      reporter_([this](const ConsoleReporter::Line& line) { transcript_.push_back(line); }, false) {}

std::deque<std::string> CursesConsole::transcript() const {
    std::deque<std::string> lines;
    for (const ConsoleReporter::Line& line : transcript_) lines.push_back(line.text);
    return lines;
}

void CursesConsole::Begin(GameSession& session) {
    Update(session);
}

ConsoleFront::Taken CursesConsole::TakeKey(const Key& key, GameSession& session) {
    if (key.kind == Key::Kind::Resize) return Taken::Yes;  // the next Update lays the screen out anew
    if (asking_) {
        if (key.kind == Key::Kind::Enter) return Taken::Quit;
        if (key.kind == Key::Kind::Escape) asking_ = false;
        return Taken::Yes;
    }
    if (key.kind == Key::Kind::Escape) {
        asking_ = true;
        return Taken::Yes;
    }
    if (waitingToStart_) {
        if (key.kind == Key::Kind::Enter) waitingToStart_ = false;
        return Taken::Yes;
    }
    // Keys typed into a screen too small to show the game would be typed blind.
    return tooSmall_ ? Taken::Yes : Taken::No;
}

void CursesConsole::LetterKept(GameSession& session, char32_t letter) {
    const std::string shown = Letter(letter);
    Notice(session, shown + " stays: every word this turn starts with " + shown);
}

void CursesConsole::Notice(GameSession& session, std::string text) {
    notice_ = std::move(text);
    noticeUntil_ = session.world().clock().time() + noticeSeconds;
}

void CursesConsole::TakeEvents(GameSession& session, const TableView& view) {
    reporter_.Update(view, false);
    // What is said under the word is about this turn: it goes when the bomb moves on, unless
    // it is what the turn just ended might have been.
    for (const TableEvent& e : view.events)
        if (e.kind == TableEvent::Kind::HolderChanged) notice_.clear();
    for (const TableEvent& e : view.events) {
        if (e.kind == TableEvent::Kind::WordRefused)
            Notice(session, "Refused: " + (e.text.empty() ? std::string("not a word") : e.text));
        if (e.kind == TableEvent::Kind::Suggested) Notice(session, e.text);
    }
    while (transcript_.size() > kTranscriptKept) transcript_.pop_front();
}

void CursesConsole::Update(GameSession& session) {
    const TableView& view = table_.Update(session);
    TakeEvents(session, view);
    now_ = session.world().clock().time();
    tooSmall_ = screen_.columns() < minColumns || screen_.rows() < minRows;
    Draw(view);
}

void CursesConsole::Draw(const TableView& view) {
    screen_.Select();
    erase();
    if (tooSmall_) {
        DrawTooSmall();
        // Keys still answer a question asked before the terminal shrank, so it stays in view.
        if (asking_ && LINES > 2) Put(2, 0, quitQuestion, A_BOLD | A_REVERSE);
    } else {
        // Before the start the loaded level may still be about to give way to another.
        DrawStatus(view, !waitingToStart_ && view.playing);
        // The rows the question may cover: all of them but the status, or, over the table, those
        // above the transcript, which stays readable around the question.
        int questionTop = 1, questionBottom = LINES - 1;
        if (waitingToStart_) {
            DrawStart();
        } else if (view.playing && view.bracket.shown) {
            DrawBracket(view);
        } else if (view.playing) {
            DrawSeats(2, view);
            DrawRule(4, view);
            DrawTimer(5, view);
            if (view.finish.shown) DrawFinish(7, view);
            else DrawBubble(7, view);
            DrawHint(10, view);
            DrawTranscript(transcriptTop, LINES - 1);
            questionBottom = transcriptTop - 2;
        }
        if (asking_) DrawQuestion(questionTop, questionBottom);
    }
    refresh();
}

void CursesConsole::DrawStatus(const TableView& view, bool table) {
    const Glyphs& g = GlyphsFor(LocaleIsUtf8());
    const std::string dot = std::string(" ") + g.dot + " ";
    std::string stage, round, shortRound;
    if (table) {
        if (!view.roundLabel.empty()) stage = dot + view.roundLabel;
        else if (!view.level.tournament) stage = dot + "table of " + std::to_string(view.level.seats);
        if (view.round > 0) {
            shortRound = dot + "Round " + std::to_string(view.round) + ", " + Decimal(view.turnLength) + " s";
            round = shortRound + " a turn";
        }
    }
    const std::string level = view.level.name + stage;
    // The stored balance: a won level's score goes in as its end shows.
    const std::string coins = std::to_string(view.coinsBanked) + " coins";
    // The fullest line that fits; the words go before anything is cut.
    struct Form {
        std::string left, right;
    };
    const Form forms[] = {{" ZORBEL" + dot + level + round, coins + " banked "},
                          {" " + level + round, coins + " banked "},
                          {" " + level + shortRound, coins + " banked "},
                          {" " + level + shortRound, coins + " "}};
    const Form* form = &forms[std::size(forms) - 1];
    for (const Form& f : forms)
        if (Width(f.left) + 3 + Width(f.right) <= COLS) {
            form = &f;
            break;
        }
    const std::string& left = form->left;
    const std::string& right = form->right;
    attron(A_REVERSE);
    mvhline(0, 0, ' ', COLS);
    Put(0, 0, left, A_REVERSE);
    Put(0, std::max(Width(left) + 1, COLS - Width(right)), right, A_REVERSE);
    attroff(A_REVERSE);
}

short CursesConsole::PairOf(const Color& colour) { return screen_.Pair(Rgb(colour)); }

void CursesConsole::DrawSeats(int y, const TableView& view) {
    const Glyphs& g = GlyphsFor(LocaleIsUtf8());
    int x = 1;
    for (std::size_t i = 0; i < view.seats.size(); ++i) {
        const TableView::Seat& seat = view.seats[i];
        const bool holds = static_cast<int>(i) == view.holder;
        const short pair = PairOf(seat.colour);
        x += Put(y, x, holds ? g.holder : " ", A_BOLD, pair);
        const int width = Width(seat.name);
        if (seat.out) Put(y, x, seat.name, A_DIM, 0, -1, width);
        else Put(y, x, seat.name, holds ? A_BOLD | A_REVERSE : A_BOLD, pair);
        x += width;
        x += Put(y, x, std::string(1, ' ').append(std::to_string(seat.coins)), seat.out ? A_DIM : A_NORMAL) + 2;
    }
    // The letter stays in view through the computers' turns and the pauses between turns, just
    // after the seats however wide the terminal is.
    if (view.letter) {
        const std::string text = " Letter " + Letter(view.letter) + " ";
        Put(y, std::max(0, std::min(x + 1, COLS - Width(text))), text, A_BOLD | A_REVERSE);
    }
}

void CursesConsole::DrawRule(int y, const TableView& view) {
    const TableView::Seat* holder = view.SeatAt(view.turnSeat);
    std::string text;
    if (view.ruleLine == TableView::RuleLine::Round)
        text = "Round " + std::to_string(view.round) + " started! Time: " + Decimal(view.turnLength) + "s";
    else if (view.ruleLine == TableView::RuleLine::Turn && holder)
        text = holder->human ? view.ruleText : holder->name + " is typing";
    // The 3-2-1 before a match's first turn.
    if (view.countdown) text += (text.empty() ? "" : "   ") + std::to_string(view.countdown);
    if (text.empty()) return;
    // In the holder's colour while the bubble shows the holder's word, the throw included.
    const bool theirs = holder && view.bubble && view.bubble->seat == view.turnSeat;
    Centre(y, text, A_BOLD, theirs ? PairOf(holder->colour) : 0);
}

void CursesConsole::DrawTimer(int y, const TableView& view) {
    if (!view.timer) return;
    const Glyphs& g = GlyphsFor(LocaleIsUtf8());
    const float timeLeft = view.timer->left;
    const double left = std::max(0.0, std::floor(static_cast<double>(timeLeft) * 10) / 10);
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, " %4.1f s", left);
    const int width = COLS - 2 - Width(seconds);
    // From the timer itself: the round's own share is only set once its countdown has ticked.
    const float length = view.timer->length;
    const float share = length > 0 ? std::clamp(timeLeft / length, 0.f, 1.f) : 0.f;
    const int full = static_cast<int>(std::lround(share * static_cast<float>(width)));
    // Green while there is time, then yellow, then red for the last quarter.
    const unsigned rgb = share > 0.5f ? 0x33cc33 : share > 0.25f ? 0xe6c619 : 0xe03c31;
    const short pair = screen_.Pair(rgb);
    for (int i = 0; i < width; ++i) Put(y, 1 + i, i < full ? g.full : g.empty, i < full ? A_BOLD : A_DIM, i < full ? pair : 0);
    Put(y, 1 + width, seconds, share > 0.25f ? A_BOLD : A_BOLD | A_REVERSE, pair);
}

void CursesConsole::DrawBubble(int y, const TableView& view) {
    if (!view.bubble) return;
    const TableView::Bubble& bubble = *view.bubble;
    const TableView::Seat& seat = view.seats[static_cast<std::size_t>(bubble.seat)];
    const Glyphs& g = GlyphsFor(LocaleIsUtf8());
    const short pair = PairOf(seat.colour);
    const std::string hint = bubble.hint ? Letter(bubble.hint) : "";
    const std::string& dots = bubble.dots;
    const int length = Width(hint) + Width(bubble.letters) + Width(dots);
    const bool typing = bubble.cursor;
    const std::string name = seat.name + " ";
    const int inner = std::max(length + (typing ? 1 : 0), 6) + 2;
    const int x = std::max(0, (COLS - inner - 2) / 2);
    std::string top = g.bubble[0], bottom = g.bubble[4];
    for (int i = 0; i < inner; ++i) top += g.bubble[1], bottom += g.bubble[1];
    top += g.bubble[2];
    bottom += g.bubble[5];
    Put(y, x, top, A_NORMAL, pair);
    Put(y + 1, x, g.bubble[3], A_NORMAL, pair);
    Put(y + 1, x + inner + 1, g.bubble[3], A_NORMAL, pair);
    Put(y + 2, x, bottom, A_NORMAL, pair);
    Put(y + 1, std::max(0, x - Width(name)), name, A_BOLD, pair);
    int cx = x + 2;
    // The rule's letter, shown before it is typed, comes grey.
    cx += Put(y + 1, cx, hint, A_DIM);
    cx += Put(y + 1, cx, bubble.letters + dots, A_BOLD);
    if (typing) Put(y + 1, cx, "_", A_BLINK);
}

void CursesConsole::DrawHint(int y, const TableView& view) {
    if (!notice_.empty() && now_ < noticeUntil_) {
        Centre(y, notice_, A_BOLD);
        return;
    }
    const Glyphs& g = GlyphsFor(LocaleIsUtf8());
    const std::string dot = std::string(" ") + g.dot + " ";
    const TableView::Seat* holder = view.holderSeat();
    if (autoplay_) {
        Centre(y, "A bot is typing for you" + dot + "Esc quits", A_DIM);
    } else if (holder && holder->human && view.turn) {
        Centre(y,
               Fit({"Enter submits" + dot + "Backspace deletes" + dot + "Ctrl-U clears" + dot + "Esc quits",
                    "Enter submits" + dot + "Bksp deletes" + dot + "Ctrl-U clears" + dot + "Esc quits",
                    "Enter" + dot + "Backspace" + dot + "Ctrl-U" + dot + "Esc"},
                   COLS),
               A_DIM);
    }
}

void CursesConsole::DrawTranscript(int top, int bottom) {
    const Glyphs& g = GlyphsFor(LocaleIsUtf8());
    std::string rule;
    for (int i = 0; i < COLS; ++i) rule += g.rule;
    Put(top - 1, 0, rule, A_DIM);
    // The newest lines that fit, each wrapped to the width.
    const int rows = bottom - top + 1, width = COLS - 2;
    std::vector<std::pair<std::string, bool>> shown;
    for (auto line = transcript_.rbegin(); line != transcript_.rend() && static_cast<int>(shown.size()) < rows; ++line) {
        const std::vector<std::string> wrapped = Wrap(line->text, width);
        for (auto row = wrapped.rbegin(); row != wrapped.rend(); ++row) shown.emplace_back(*row, line->loud);
    }
    const int skip = std::max(0, static_cast<int>(shown.size()) - rows);
    int y = top;
    for (auto row = shown.rbegin() + skip; row != shown.rend(); ++row, ++y)
        Put(y, 1, row->first, row->second ? A_BOLD : A_NORMAL, 0, width);
}

void CursesConsole::DrawBracket(const TableView& view) {
    const TableView::Bracket& bracket = view.bracket;
    Centre(2, bracket.searching ? LookingForOpponents::lookingForPlayersLabel : bracket.caption, A_BOLD);
    // Laid out for the whole bracket from the start, so that rows do not move as they come in:
    // one column with the matches beside it, or, where the rows would not fit, two columns of
    // rows and the player's own match on a line above them.
    const int count = view.level.tournament ? view.level.participants : static_cast<int>(bracket.rows.size());
    const int top = 4, bottom = LINES - 3;
    const bool twoColumns = count > bottom - top + 1;
    const int perColumn = twoColumns ? (count + 1) / 2 : count;
    const short humanPair = PairOf(view.humanColour);
    for (std::size_t i = 0; i < bracket.rows.size(); ++i) {
        const TableView::BracketRow& row = bracket.rows[i];
        const int column = static_cast<int>(i) / std::max(1, perColumn);
        const int y = top + static_cast<int>(i) % std::max(1, perColumn);
        if (y > bottom || column > 1) break;
        std::string text = row.rank ? std::to_string(row.rank) + "." : "";
        while (Width(text) < 4) text += ' ';
        text += row.name;
        while (Width(text) < 20) text += ' ';
        if (row.score) text += std::to_string(*row.score);
        // The line across a loser is drawn as far as the screen's own strike-through has filled.
        const int struck = static_cast<int>(std::lround(row.struck * static_cast<float>(Width(text))));
        Put(y, 2 + column * (COLS / 2), text, row.out ? A_DIM : (row.human ? A_BOLD : A_NORMAL), row.human ? humanPair : 0,
            COLS / 2 - 3, struck);
    }
    if (!bracket.searching) {
        if (twoColumns) {
            for (const TableView::Match& m : bracket.matches)
                if (m.yours) Centre(3, "Your match: " + m.a + " vs " + m.b, A_BOLD, humanPair);
        } else if (COLS >= 56) {
            const int mx = COLS / 2 + 2;
            int my = top;
            Put(my++, mx, "Matches", A_BOLD | A_UNDERLINE);
            for (const TableView::Match& m : bracket.matches) {
                if (my > bottom) break;
                Put(my++, mx, m.a + " vs " + m.b + (m.yours ? "  <- your match" : ""), m.yours ? A_BOLD : A_NORMAL,
                    m.yours ? humanPair : 0);
            }
        }
    }
    if (view.finish.shown) {
        DrawFinish(LINES - 2, view);
    } else if (bracket.waiting) {
        Centre(LINES - 1, autoplay_ ? "The next match comes in a moment" : "Press Enter for the next match", A_BOLD);
    }
}

void CursesConsole::DrawFinish(int y, const TableView& view) {
    const Glyphs& g = GlyphsFor(LocaleIsUtf8());
    const std::string dot = std::string(" ") + g.dot + " ";
    const TableView::Finish& finish = view.finish;
    std::string result;
    if (finish.won) {
        result = std::string(view.level.daily ? "You won the table! Score: " : "You won the level! Score: ") +
                 std::to_string(finish.score);
        if (finish.banked > 0)
            result = Fit({result + dot + std::to_string(finish.banked) + " coins banked, " +
                              std::to_string(view.coinsBanked) + " in all",
                          result + dot + "+" + std::to_string(finish.banked) + " coins banked", result},
                         COLS);
    } else if (finish.roundReached) {
        const std::string reached = "You made it to " + *finish.roundReached + "!";
        result = finish.winner.empty() ? reached
                                       : Fit({reached + dot + finish.winner + " won the tournament",
                                              reached + dot + finish.winner + " won it", reached},
                                             COLS);
    } else {
        result = view.level.daily ? "You lost the table." : "You lost the level.";
    }
    Centre(y, result, A_BOLD);
    // The review between the result and what to do next; over the result where nothing is free
    // below it (under the bracket).
    const bool below = !finish.lostTurns.empty() && y + 2 < LINES;
    const int reviewRow = below ? y + 1 : y - 1;
    for (const TableView::Finish::LostTurn& lost : finish.lostTurns)
        Centre(reviewRow, Fit({ConsoleReporter::Review(lost), "Lost turn on " + Letter(lost.letter)}, COLS));
    if (below) ++y;
    if (view.level.daily) {
        // The line to copy keeps its blocks where the terminal can draw them.
        std::string line = finish.dailyLine;
        if (!LocaleIsUtf8())
            for (std::size_t at; (at = line.find("\u25A0")) != std::string::npos;) line.replace(at, 3, "#");
        Centre(y + 1, line.empty() ? std::string("Practice: today's table still counts when you play it") : line);
        Centre(y + 2, std::string(finish.dailyCounted ? "Counted" : "Practice") + dot +
                          (autoplay_ ? "again in a moment" : "Enter: again for practice") + dot + "Esc quits");
        return;
    }
    if (autoplay_)
        Centre(y + 1, "The next level comes in a moment" + dot + "Esc quits");
    else if (finish.again)
        Centre(y + 1, "Enter: next level" + dot + (view.level.tournament ? "R: play it again" : "R: try again") + dot +
                          "Esc quits");
    else
        Centre(y + 1, "Press Enter for the next level" + dot + "Esc quits");
}
void CursesConsole::DrawStart() {
    const int y = std::max(2, LINES / 2 - 5);
    Centre(y, "Z O R B E L", A_BOLD);
    Centre(y + 2, "The bomb passes round the table. When it comes to you,");
    Centre(y + 3, "type a word that starts with the letter shown, then Enter,");
    Centre(y + 4, "before the timer runs out.");
    Centre(y + 6, "Letters type, Backspace deletes, Ctrl-U clears the word.", A_DIM);
    Centre(y + 7, "Esc asks before it quits.", A_DIM);
    Centre(y + 9, startPrompt, A_BOLD | A_REVERSE);
}

void CursesConsole::DrawQuestion(int top, int bottom) {
    // A box of its own in the middle of the rows it may cover; what is around it stays as it was.
    const Glyphs& g = GlyphsFor(LocaleIsUtf8());
    const std::string paused = "(the game is paused)";
    const int inner = Width(quitQuestion) + 6;
    const int x = std::max(0, (COLS - inner - 2) / 2), y = std::max(top, (top + bottom + 1 - 4) / 2);
    std::string edge;
    for (int i = 0; i < inner; ++i) edge += g.bubble[1];
    Put(y, x, g.bubble[0] + edge + g.bubble[2], A_BOLD);
    for (int row = y + 1; row <= y + 2; ++row) {
        Put(row, x, g.bubble[3] + std::string(static_cast<std::size_t>(inner), ' ') + g.bubble[3], A_BOLD);
    }
    Put(y + 3, x, g.bubble[4] + edge + g.bubble[5], A_BOLD);
    Put(y + 1, x + 1 + (inner - Width(quitQuestion)) / 2, quitQuestion, A_BOLD | A_REVERSE);
    Put(y + 2, x + 1 + (inner - Width(paused)) / 2, paused, A_DIM);
}

void CursesConsole::DrawTooSmall() {
    const std::string want = std::to_string(minColumns) + " x " + std::to_string(minRows);
    const std::string now = std::to_string(COLS) + " x " + std::to_string(LINES);
    Put(0, 0, Fit({"Make the terminal " + want + " or larger (now " + now + ")", "Need " + want + ", now " + now}, COLS),
        A_BOLD);
    // Nothing is lost while the terminal is too small: the player is told so.
    if (LINES > 1) Put(1, 0, Fit({"The game is paused until then.", "Game paused."}, COLS));
}

}  // namespace zorbel
