#include "app/terminal/CursesConsole.hpp"
#include "app/session/TableQueries.hpp"

#include "app/terminal/CursesScreen.hpp"
#include "app/session/GameSession.hpp"
#include "app/terminal/Key.hpp"
#include "flow/CurrencyStorage.hpp"
#include "flow/ScoreManager.hpp"
#include "game/PlayerDetails.hpp"
#include "screens/StartGameCountdown.hpp"
#include "game/StartsWithLetterRule.hpp"
#include "game/ZorbelRules.hpp"
#include "screens/WordRuleLabel.hpp"
#include "game/Zorbel.hpp"
#include "game/ZorbelTournament.hpp"
#include "platform/core/Printable.hpp"
#include "platform/ui/Image.hpp"
#include "platform/text/RichText.hpp"
#include "platform/ui/Text.hpp"
#include "players/UIColors.hpp"
#include "players/ZorbelPlayer.hpp"
#include "screens/LookingForOpponents.hpp"
#include "screens/LookingForOpponentsRow.hpp"
#include "screens/UIManager.hpp"
#include "words/Utf8.hpp"

#include <curses.h>
#include <langinfo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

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

std::string Plain(const std::string& markup) { return RichText::PlainText(RichText::Parse(markup, 36)); }

// A label's text on one line: its line breaks become spaces, runs of blanks one.
std::string OneLine(const std::string& markup) {
    std::string line;
    for (char c : Plain(markup)) {
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
        if (c == ' ' && (line.empty() || line.back() == ' ')) continue;
        line += c;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

std::string NameOf(const ZorbelPlayer& seat) {
    return seat.myPlayerDetails ? seat.myPlayerDetails->name : seat.gameObject().name();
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

void Centre(int y, std::string_view text, attr_t attributes = A_NORMAL, short pair = 0) {
    Put(y, std::max(0, (COLS - Width(text)) / 2), text, attributes, pair);
}

}  // namespace

CursesConsole::CursesConsole(CursesScreen& screen, bool autoplay)
    : screen_(screen), autoplay_(autoplay), reporter_(events_, false) {}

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
    std::string shown;
    utf8::Append(shown, utf8::ToUpper(letter));
    Notice(session, shown + " stays: every word this turn starts with " + shown);
}

void CursesConsole::Notice(GameSession& session, std::string text) {
    notice_ = std::move(text);
    noticeUntil_ = session.world().clock().time() + noticeSeconds;
}

void CursesConsole::TakeEvents(GameSession& session) {
    reporter_.Update(session, false);
    const std::string text = events_.str();
    if (text.empty()) return;
    events_.str("");
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        if (line.starts_with("  Refused: ") || line.starts_with("  Did you mean ")) Notice(session, line.substr(2));
        transcript_.push_back(line);
    }
    while (transcript_.size() > kTranscriptKept) transcript_.pop_front();
}

void CursesConsole::Update(GameSession& session) {
    TakeEvents(session);
    tooSmall_ = screen_.columns() < minColumns || screen_.rows() < minRows;
    Draw(session);
}

void CursesConsole::Draw(GameSession& session) {
    screen_.Select();
    erase();
    if (tooSmall_) {
        DrawTooSmall();
        // Keys still answer a question asked before the terminal shrank, so it stays in view.
        if (asking_ && LINES > 1) Put(1, 0, quitQuestion, A_BOLD | A_REVERSE);
    } else {
        Zorbel* z = session.controller();
        // Before the start the loaded level may still be about to give way to another.
        DrawStatus(session, waitingToStart_ ? nullptr : z);
        if (waitingToStart_) {
            DrawStart();
        } else if (z && !DrawBracket(session, *z)) {
            DrawSeats(2, *z);
            DrawRule(4, session, *z);
            DrawTimer(5, *z);
            if (session.finishPanelShown()) DrawFinish(7, session, *z);
            else DrawBubble(7, *z);
            DrawHint(10, session, *z);
            DrawTranscript(12, LINES - 1);
        }
        if (asking_) DrawQuestion();
    }
    refresh();
}

void CursesConsole::DrawStatus(GameSession& session, Zorbel* z) {
    const Glyphs& g = GlyphsFor(LocaleIsUtf8());
    const std::string dot = std::string(" ") + g.dot + " ";
    std::string left = " ZORBEL" + dot + session.LevelName();
    if (z) {
        const ZorbelTournament* t = z->isTournament ? z->currentTournament() : nullptr;
        if (t && t->GetRoundLabel()) left += dot + *t->GetRoundLabel();
        else if (!z->isTournament) left += dot + "table of " + std::to_string(z->playerCount);
        if (z->roundNumber() > 0)
            left += dot + "Round " + std::to_string(z->roundNumber()) + ", " + Decimal(z->currentTimerLength()) +
                    " s a turn";
    }
    // The stored balance, which a level's coins do not change: those are the seats' scores.
    const std::string right = std::to_string(CurrencyStorage::GetCurrentAmount()) + " coins banked ";
    attron(A_REVERSE);
    mvhline(0, 0, ' ', COLS);
    Put(0, 0, left, A_REVERSE);
    Put(0, std::max(Width(left) + 1, COLS - Width(right)), right, A_REVERSE);
    attroff(A_REVERSE);
}

short CursesConsole::SeatPair(const ZorbelPlayer& seat) {
    const UIColors::ColorSet set = seat.isAi ? UIColors::GetAiColorSet(seat.colorSetIndex) : UIColors::GetDefault();
    return screen_.Pair(Rgb(set.fillColor));
}

void CursesConsole::DrawSeats(int y, Zorbel& z) {
    const Glyphs& g = GlyphsFor(LocaleIsUtf8());
    const ZorbelSeat* holder = z.currentPlayer();
    int x = 1;
    for (const Ref<ZorbelSeat>& ref : z.players()) {
        const ZorbelPlayer* player = AsPlayer(ref.get());
        if (!player) continue;
        const ZorbelPlayer& seat = *player;
        const bool holds = &seat == holder && seat.isActiveInGame() && z.currentState() != Zorbel::State::Finished;
        const std::string name = NameOf(seat);
        const std::string score = std::to_string(seat.myPlayerDetails ? seat.myPlayerDetails->currentScore : 0);
        const short pair = SeatPair(seat);
        x += Put(y, x, holds ? g.holder : " ", A_BOLD, pair);
        const int width = Width(name);
        if (!seat.isActiveInGame()) {
            Put(y, x, name, A_DIM, 0, -1, width);
        } else {
            Put(y, x, name, holds ? A_BOLD | A_REVERSE : A_BOLD, pair);
        }
        x += width;
        x += Put(y, x, " " + score, seat.isActiveInGame() ? A_NORMAL : A_DIM) + 2;
    }
    // The letter stays in view through the computers' turns and the pauses between turns.
    if (const char32_t letter = RuleLetter(z)) {
        std::string text = " Letter ";
        utf8::Append(text, utf8::ToUpper(letter));
        text += " ";
        Put(y, std::max(x, COLS - Width(text) - 1), text, A_BOLD | A_REVERSE);
    }
}

void CursesConsole::DrawRule(int y, GameSession& session, Zorbel& z) {
    auto* label = session.world().FindObjectOfType<WordRuleLabel>();
    std::string text;
    const ZorbelPlayer* holder = label ? label->player.get() : nullptr;
    if (label && label->label && (!label->container || label->container->activeInHierarchy()))
        text = OneLine(label->label->text());
    // Seats without a name label of their own leave the label's name empty; the screen knows it.
    if (holder && holder->isAi && text.starts_with("is typing")) text = NameOf(*holder) + " " + text;
    // The 3-2-1 before a match's first turn.
    auto* countdown = session.world().FindObjectOfType<StartGameCountdown>();
    if (countdown && countdown->label && countdown->scaleContainer && countdown->scaleContainer->localScale().x > 0.05f)
        text += (text.empty() ? "" : "   ") + Plain(countdown->label->text());
    if (text.empty()) return;
    const bool turn = holder && z.currentState() == Zorbel::State::WaitingForInput;
    Centre(y, text, A_BOLD, turn ? SeatPair(*holder) : 0);
}

void CursesConsole::DrawTimer(int y, Zorbel& z) {
    const ZorbelRound* round = z.currentRound();
    if (!round || z.currentState() != Zorbel::State::WaitingForInput) return;
    const Glyphs& g = GlyphsFor(LocaleIsUtf8());
    const double left = std::max(0.0, std::floor(static_cast<double>(round->timer()) * 10) / 10);
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, " %4.1f s", left);
    const int width = COLS - 2 - Width(seconds);
    // From the timer itself: the round's own share is only set once its countdown has ticked.
    const float share = round->duration() > 0 ? std::clamp(round->timer() / round->duration(), 0.f, 1.f) : 0.f;
    const int full = static_cast<int>(std::lround(share * static_cast<float>(width)));
    // Green while there is time, then yellow, then red for the last quarter.
    const unsigned rgb = share > 0.5f ? 0x33cc33 : share > 0.25f ? 0xe6c619 : 0xe03c31;
    const short pair = screen_.Pair(rgb);
    for (int i = 0; i < width; ++i) Put(y, 1 + i, i < full ? g.full : g.empty, i < full ? A_BOLD : A_DIM, i < full ? pair : 0);
    Put(y, 1 + width, seconds, share > 0.25f ? A_BOLD : A_BOLD | A_REVERSE, pair);
}

void CursesConsole::DrawBubble(int y, Zorbel& z) {
    const ZorbelPlayer* seat = AsPlayer(z.currentPlayer());
    if (!seat || !seat->isActiveInGame() || z.currentState() != Zorbel::State::WaitingForInput) return;
    const Glyphs& g = GlyphsFor(LocaleIsUtf8());
    const short pair = SeatPair(*seat);
    const std::vector<TextRun> runs = RichText::Parse(seat->displayedText(), 36);
    int length = 0;
    for (const TextRun& run : runs) length += static_cast<int>(run.characters.size());
    const bool typing = !seat->isAi;
    const std::string name = NameOf(*seat) + " ";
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
    for (const TextRun& run : runs) {
        // The pre-typed letter comes grey, a letter the computer got wrong in its own colour.
        attr_t attributes = A_BOLD;
        short runPair = 0;
        if (run.color) {
            const unsigned rgb = Rgb(*run.color);
            if (rgb == 0x808080) attributes = A_DIM;
            else runPair = screen_.Pair(rgb);
        }
        cx += Put(y + 1, cx, utf8::Encode(run.characters), attributes, runPair);
    }
    if (typing) Put(y + 1, cx, "_", A_BLINK);
}

void CursesConsole::DrawHint(int y, GameSession& session, Zorbel& z) {
    if (!notice_.empty() && session.world().clock().time() < noticeUntil_) {
        Centre(y, notice_, A_BOLD);
        return;
    }
    const Glyphs& g = GlyphsFor(LocaleIsUtf8());
    const std::string dot = std::string(" ") + g.dot + " ";
    const ZorbelPlayer* human = AsPlayer(z.actualPlayer());
    if (autoplay_) {
        Centre(y, "A bot is typing for you" + dot + "Esc quits", A_DIM);
    } else if (human && z.currentPlayer() == human && z.currentState() == Zorbel::State::WaitingForInput) {
        Centre(y, "Enter submits" + dot + "Backspace deletes" + dot + "Ctrl-U clears" + dot + "Esc quits", A_DIM);
    }
}

void CursesConsole::DrawTranscript(int top, int bottom) {
    const Glyphs& g = GlyphsFor(LocaleIsUtf8());
    std::string rule;
    for (int i = 0; i < COLS; ++i) rule += g.rule;
    Put(top - 1, 0, rule, A_DIM);
    const int rows = bottom - top + 1;
    const int first = std::max(0, static_cast<int>(transcript_.size()) - rows);
    for (int i = first, row = top; i < static_cast<int>(transcript_.size()); ++i, ++row) {
        const std::string& line = transcript_[static_cast<std::size_t>(i)];
        const bool loud = line.starts_with("BOOM") || line.starts_with("You ") || line.starts_with("YOU") ||
                          line.starts_with("Level ");
        Put(row, 1, line, loud ? A_BOLD : A_NORMAL);
    }
}

bool CursesConsole::DrawBracket(GameSession& session, Zorbel& z) {
    UIManager* ui = session.ui();
    LookingForOpponents* screen = ui ? ui->lookingForOpponents.get() : nullptr;
    if (!screen || !screen->gameObject().activeInHierarchy() || !screen->container ||
        screen->container->localScale().x < 0.05f || !screen->rowHolder)
        return false;
    const std::string caption = screen->label ? OneLine(screen->label->text()) : "";
    Centre(2, caption, A_BOLD);
    const std::vector<LookingForOpponentsRow*> rows =
        screen->rowHolder->gameObject().GetComponentsInChildren<LookingForOpponentsRow>();
    const ZorbelTournament* t = z.currentTournament();
    const bool searching = caption == LookingForOpponents::lookingForPlayersLabel;
    // Laid out for the whole bracket from the start, so that rows do not move as they come in:
    // one column with the matches beside it, or, where the rows would not fit, two columns of
    // rows and the player's own match on a line above them.
    const int count = t ? static_cast<int>(t->AllPlayers().size()) : static_cast<int>(rows.size());
    const int top = 4, bottom = LINES - 3;
    const bool twoColumns = count > bottom - top + 1;
    const int perColumn = twoColumns ? (count + 1) / 2 : count;
    const short humanPair = screen_.Pair(Rgb(UIColors::GetDefault().fillColor));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const LookingForOpponentsRow* row = rows[i];
        const int column = static_cast<int>(i) / std::max(1, perColumn);
        const int y = top + static_cast<int>(i) % std::max(1, perColumn);
        if (y > bottom || column > 1) break;
        std::string text;
        if (row->rankLabel && row->rankLabel->gameObject().activeInHierarchy()) text += Plain(row->rankLabel->text());
        while (Width(text) < 4) text += ' ';
        const std::string name = row->nameLabel ? Plain(row->nameLabel->text()) : "";
        text += name;
        while (Width(text) < 20) text += ' ';
        if (row->scoreContainer && row->scoreContainer->activeInHierarchy() && row->score) text += Plain(row->score->text());
        const bool lost = row->lossIndicator && row->lossIndicator->activeInHierarchy();
        // The line across a loser is drawn as far as the screen's own strike-through has filled.
        const int struck = lost && row->strikeThrough
                               ? static_cast<int>(std::lround(row->strikeThrough->fillAmount() * Width(text)))
                               : 0;
        const bool human = name == "YOU";
        Put(y, 2 + column * (COLS / 2), text, lost ? A_DIM : (human ? A_BOLD : A_NORMAL), human ? humanPair : 0,
            COLS / 2 - 3, struck);
    }
    if (t && !searching) {
        if (twoColumns) {
            for (const Match& m : t->matches())
                if (!m.onlyAI()) Centre(3, "Your match: " + m.a->name + " vs " + m.b->name, A_BOLD, humanPair);
        } else if (COLS >= 56) {
            const int mx = COLS / 2 + 2;
            int my = top;
            Put(my++, mx, "Matches", A_BOLD | A_UNDERLINE);
            for (const Match& m : t->matches()) {
                if (my > bottom) break;
                const bool yours = !m.onlyAI();
                Put(my++, mx, m.a->name + " vs " + m.b->name + (yours ? "  <- your match" : ""),
                    yours ? A_BOLD : A_NORMAL, yours ? humanPair : 0);
            }
        }
    }
    if (session.finishPanelShown()) {
        DrawFinish(LINES - 2, session, z);
    } else if (session.roundResultsButton()) {
        Centre(LINES - 1, autoplay_ ? "The next match comes in a moment" : "Press Enter for the next match", A_BOLD);
    }
    return true;
}

std::string CursesConsole::TournamentWinner(GameSession& session, Zorbel& z) {
    const ZorbelTournament* t = z.currentTournament();
    if (!t) return "";
    std::vector<PlayerDetailsPtr> left;
    for (const PlayerDetailsPtr& p : t->AllPlayers())
        if (p && p->stillInGame) left.push_back(p);
    if (left.empty()) return "";
    // The game stops playing the bracket once the player is out; the rest is decided the way
    // it decides the other matches, by a coin toss, on a generator of the screen's own so that
    // the game's random numbers stay as they were.
    std::mt19937_64 random(session.seed() ^ static_cast<std::uint64_t>(session.currentLevel()));
    while (left.size() > 1) {
        std::vector<PlayerDetailsPtr> next;
        for (std::size_t i = 0; i + 1 < left.size(); i += 2)
            next.push_back(random() % 2 ? left[i] : left[i + 1]);
        if (left.size() % 2) next.push_back(left.back());
        left = std::move(next);
    }
    return left.front()->name;
}

void CursesConsole::DrawFinish(int y, GameSession& session, Zorbel& z) {
    const Glyphs& g = GlyphsFor(LocaleIsUtf8());
    const std::string dot = std::string(" ") + g.dot + " ";
    std::string result;
    if (ScoreManager::GetLevelWon()) {
        result = "You won the level! Score: " + std::to_string(ScoreManager::GetScoreAsInt());
    } else if (const ZorbelTournament* t = z.currentTournament(); t && t->GetRoundLabel()) {
        result = "You made it to " + *t->GetRoundLabel() + "!";
        if (const std::string winner = TournamentWinner(session, z); !winner.empty())
            result += dot + winner + " won the tournament";
    } else {
        result = "You lost the level.";
    }
    Centre(y, result, A_BOLD);
    if (autoplay_)
        Centre(y + 1, "The next level comes in a moment" + dot + "Esc quits");
    else if (z.currentTournament())
        Centre(y + 1, "Enter: next level" + dot + "R: play it again" + dot + "Esc quits");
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

void CursesConsole::DrawQuestion() {
    const std::string text = std::string("  ") + quitQuestion + "  ";
    const int y = LINES / 2;
    mvhline(y - 1, 0, ' ', COLS);
    mvhline(y + 1, 0, ' ', COLS);
    Centre(y, text, A_BOLD | A_REVERSE);
    Centre(y + 1, "(the game is paused)", A_DIM);
}

void CursesConsole::DrawTooSmall() {
    const std::string want = std::to_string(minColumns) + " x " + std::to_string(minRows);
    const std::string now = std::to_string(COLS) + " x " + std::to_string(LINES);
    const std::string text = "Make the terminal " + want + " or larger (now " + now + ")";
    Put(0, 0, Width(text) <= COLS ? text : "Need " + want + ", now " + now, A_BOLD);
}

}  // namespace zorbel
