/*
 * Turns each frame's table view into lines of text and hands them to a sink. Update first walks
 * the events in the order they were raised, then looks at the running timer, then at the wait
 * between matches. Event lines take what happened from the event, but the level, bracket and
 * finish details from the view as it stands at the call. Two fields carry over between calls, the
 * last second told and whether the wait was already seen, so that a state lasting many frames is
 * told once. All text reaches the sink through Tell, which makes it printable.
 */
#include "app/terminal/ConsoleReporter.hpp"

#include "app/session/TableView.hpp"
#include "platform/core/Printable.hpp"
#include "words/Utf8.hpp"

#include <cmath>
#include <sstream>

namespace zorbel {
namespace {

using Kind = TableEvent::Kind;

std::string Describe(const TableView::Level& level) {
    std::string text = level.tournament ? "a tournament of " + std::to_string(level.participants)
                                        : "a table game of " + std::to_string(level.seats);
    if (level.fixedTimer) text += ", every turn the same length";
    if (level.newLetterEachTurn) text += ", a new letter every turn";
    if (level.lastLetterRule) text += ", each word starting with the last word's last letter";
    return text;
}

// Seconds as the game states them: 10, 8.5.
std::string Seconds(float seconds) {
    // A stream drops trailing zeros, where std::to_string would give 10.000000.
    std::ostringstream out;
    out << seconds;
    return out.str();
}

}  // namespace

// An empty typed word is taken as time running out. The text is returned raw, so whoever shows it
// must make it printable, as Tell does here.
std::string ConsoleReporter::Review(const TableView::Finish::LostTurn& lost) {
    std::string letter;
    utf8::Append(letter, utf8::ToUpper(lost.letter));
    std::string text = "Lost turn on " + letter + ": " + (lost.typed.empty() ? "time ran out" : "you typed \"" + lost.typed + "\"");
    if (lost.words.empty()) return text + ".";
    text += "; words that worked: ";
    for (std::size_t i = 0; i < lost.words.size(); ++i) text += (i ? ", " : "") + lost.words[i];
    return text + ".";
}

void ConsoleReporter::Tell(const std::string& text, bool loud) { sink_({Printable(text), loud}); }

void ConsoleReporter::Update(const TableView& view, bool promptNext) {
    // Events go before the timer because a change of holder resets the second that TellTimer
    // compares with.
    TellEvents(view, promptNext);
    TellTimer(view);
    const bool waiting = view.bracket.waiting;
    if (waiting && !resultsPrompted_ && promptNext) Tell("Press Enter for the next match.");
    // Stored even when no prompt was told, so a wait that began with promptNext off stays silent
    // until the next one.
    resultsPrompted_ = waiting;
}

void ConsoleReporter::TellEvents(const TableView& view, bool promptNext) {
    for (const TableEvent& e : view.events) {
        switch (e.kind) {
            case Kind::LevelStarted:
                Tell(e.text + ": " + Describe(view.level), true);
                break;
            case Kind::RuleChanged: Tell("Rule: " + e.text); break;
            case Kind::RoundStarted:
                Tell("Round " + std::to_string(e.number) + ": " + Seconds(e.seconds) + " s a turn");
                break;
            case Kind::HolderChanged:
                // Forgets the previous turn's countdown; otherwise a new turn reaching the same
                // second, say 3 after a turn that ended at 3, would skip that line.
                lastSecond_ = -1;
                if (e.human) Tell("YOU have the bomb: type a word, Enter to submit", true);
                else Tell(e.name + " has the bomb");
                break;
            case Kind::Typed:
                // A computer's word is told once it is played; key by key it reads as noise.
                if (typing_ && e.human) Tell("  " + e.name + ": " + e.text);
                break;
            case Kind::WordPlayed: TellWord(e); break;
            case Kind::WordRefused: Tell("  Refused: " + (e.text.empty() ? std::string("not a word") : e.text)); break;
            case Kind::Suggested: Tell("  " + e.text); break;
            case Kind::SeatOut:
                Tell("BOOM! " + e.name + (e.human ? ": the bomb went off in your hands" : " is out"), true);
                break;
            case Kind::BracketDrawn: TellBracket(view, e.number); break;
            case Kind::MatchWon: Tell("You won the match!", true); break;
            case Kind::CoinsTaken:
                // A match won from a player without coins gets no line.
                if (e.number > 0)
                    Tell(e.name + (e.human ? " take " : " takes ") + e.other + "'s " + std::to_string(e.number) +
                             (e.number == 1 ? " coin" : " coins"),
                         true);
                break;
            case Kind::LevelFinished: TellFinish(view, promptNext); break;
        }
    }
}

// Only a computer's slip is summed up here; a human's word gets the plain line even if a mistyped
// form is set.
void ConsoleReporter::TellWord(const TableEvent& e) {
    const std::string played = "played \"" + e.text + "\" (+" + std::to_string(e.number) + " coins)";
    if (!e.human && !e.mistyped.empty())
        Tell("  " + e.name + " typed \"" + e.mistyped + "\", fixed it, " + played);
    else
        Tell("  " + e.name + " " + played);
}

void ConsoleReporter::TellBracket(const TableView& view, int round) {
    Tell(view.roundLabel.empty() ? "ROUND " + std::to_string(round) : view.roundLabel);
    for (const TableView::Match& m : view.bracket.matches)
        Tell("  " + m.a + " (" + std::to_string(m.aCoins) + ") vs " + m.b + " (" + std::to_string(m.bCoins) + ")" +
             (m.yours ? ", your match" : ""));
}

void ConsoleReporter::TellFinish(const TableView& view, bool promptNext) {
    const TableView::Finish& finish = view.finish;
    const char* what = view.level.daily ? "table" : "level";
    if (finish.won) Tell(std::string("You won the ") + what + "! Score: " + std::to_string(finish.score), true);
    else Tell(std::string("You lost the ") + what + ".", true);
    if (finish.banked > 0)
        Tell("Banked " + std::to_string(finish.banked) + " coins: " + std::to_string(view.coinsBanked) + " in all.");
    for (const TableView::Finish::LostTurn& lost : finish.lostTurns) Tell(Review(lost));
    if (view.level.daily) {
        Tell(finish.dailyCounted ? "That was today's game for the record." : "That was practice; the record stands.");
        if (!finish.dailyLine.empty()) Tell("Today's result, to copy: " + finish.dailyLine, true);
        if (promptNext) Tell("Press Enter to play the table again for practice (Esc quits).");
        // The daily table has its own prompt, so the next-level prompts below must not follow it.
        return;
    }
    // R is offered only when the finish allows playing again; otherwise Enter alone is named.
    if (promptNext && finish.again)
        Tell(std::string("Press Enter for the next level, R to ") +
             (view.level.tournament ? "play the tournament again" : "try again") + " (Esc quits).");
    else if (promptNext) Tell("Press Enter for the next level (Esc quits).");
}

void ConsoleReporter::TellTimer(const TableView& view) {
    const TableView::Seat* holder = view.holderSeat();
    // Checked in this order because the timer may be absent and must not be read before that is
    // known.
    if (!typing_ || !holder || !holder->human || !view.timer || !view.timer->running) return;
    // Rounded up, so 2.9 and 2.1 seconds left both count as 3, and the line comes once, on first
    // dropping to 3.0 or below. At 3.2 the result is 4 and nothing is told; at 0 the lower bound
    // stops it.
    const int second = static_cast<int>(std::ceil(view.timer->left));
    if (second == lastSecond_ || second > 3 || second < 1) return;
    lastSecond_ = second;
    Tell("  " + std::to_string(second) + " s left");
}

}  // namespace zorbel
