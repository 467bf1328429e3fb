#include "app/terminal/ConsoleReporter.hpp"

#include "app/session/GameSession.hpp"
#include "flow/ScoreManager.hpp"
#include "game/PlayerDetails.hpp"
#include "game/WordRule.hpp"
#include "game/Zorbel.hpp"
#include "game/ZorbelTournament.hpp"
#include "platform/core/Printable.hpp"
#include "platform/text/RichText.hpp"
#include "players/ZorbelPlayer.hpp"
#include "platform/scene/World.hpp"
#include "screens/TurnSuggestions.hpp"
#include "words/Utf8.hpp"

#include <cmath>
#include <ostream>

namespace zorbel {
namespace {

std::string Plain(const std::string& markup) { return RichText::PlainText(RichText::Parse(markup, 36)); }

// Names and words come from files; their control characters are spelled out, never sent.
std::string NameOf(const ZorbelSeat& seat) {
    return Printable(seat.myPlayerDetails ? seat.myPlayerDetails->name : seat.gameObject().name());
}

std::string Describe(const Zorbel& z) {
    std::string text = z.isTournament ? "a tournament of " + std::to_string(z.tournamentPlayerCount)
                                      : "a table game of " + std::to_string(z.playerCount);
    if (z.fixedTimer) text += ", every turn the same length";
    if (z.changeRuleAfterEachPlayer) text += ", a new letter every turn";
    if (!z.useRandomLetter) text += ", each word starting with the last word's last letter";
    return text;
}

}  // namespace

void ConsoleReporter::Update(GameSession& session, bool promptNext) {
    Zorbel* controller = session.controller();
    if (!controller) return;
    if (controller_.get() != controller) Follow(session, *controller);
    ReportBracket(*controller);
    ReportSeats(*controller);
    ReportTimer(*controller);
    ReportResultsWaiting(session, promptNext);
    ReportFinish(session, promptNext);
    out_.flush();
}

void ConsoleReporter::Follow(GameSession& session, Zorbel& z) {
    controller_ = z;
    connections_.clear();
    seats_.clear();
    bracketRound_ = 0;
    finishReported_ = false;
    out_ << session.LevelName() << ": " << Describe(z) << "\n";
    connections_.push_back(z.OnRuleChange.Subscribe(
        [this](WordRule& rule) { out_ << "Rule: " << Plain(rule.GetDescription()) << "\n"; }));
    connections_.push_back(z.OnRoundStarted.Subscribe([this, c = Ref<Zorbel>(z)] {
        if (!c) return;
        out_ << "Round " << c->roundNumber() << ": " << c->currentTimerLength() << " s a turn\n";
    }));
    connections_.push_back(z.OnPlayerChange.Subscribe([this](ZorbelSeat& seat) {
        lastSecond_ = -1;
        out_ << (seat.isAi ? NameOf(seat) + " has the bomb" : std::string("YOU have the bomb: type a word, Enter to submit"))
             << "\n";
    }));
    connections_.push_back(z.OnWordValidation.Subscribe([this](bool valid, const std::string& message) {
        if (!valid) out_ << "  Refused: " << (message.empty() ? "not a word" : Plain(message)) << "\n";
    }));
    connections_.push_back(z.OnTournamentRoundFinished.Subscribe([this] { out_ << "You won the match!\n"; }));
    // Raised when the player's turn is over, before the next holder is told.
    if (auto* turn = session.world().FindObjectOfType<TurnSuggestions>())
        connections_.push_back(turn->OnSuggested.Subscribe([this](const std::string&, const std::vector<std::string>& words) {
            if (!words.empty()) out_ << "  " << TurnSuggestions::Text(words, false) << "\n";
        }));
}

ConsoleReporter::SeatView& ConsoleReporter::ViewOf(ZorbelPlayer& seat) {
    for (SeatView& v : seats_)
        if (v.seat.get() == &seat) return v;
    std::erase_if(seats_, [](const SeatView& v) { return !v.seat; });
    seats_.push_back({Ref<ZorbelPlayer>(seat), "", "", false});
    return seats_.back();
}

void ConsoleReporter::ReportSeats(Zorbel& z) {
    for (const Ref<ZorbelSeat>& seat : z.players())
        if (ZorbelPlayer* player = AsPlayer(seat.get())) ReportSeat(ViewOf(*player));
}

void ConsoleReporter::ReportSeat(SeatView& v) {
    ZorbelPlayer& seat = *v.seat;
    // The waiting dots after a letter are the seat thinking, not typing.
    std::string shown = Plain(seat.displayedText());
    shown.erase(shown.find_last_not_of(". ") + 1);
    if (shown != v.shown) {
        v.shown = shown;
        if (!shown.empty() && typing_) out_ << "  " << NameOf(seat) << ": " << Printable(shown) << "\n";
    }
    if (seat.lastWord() != v.lastWord) {
        v.lastWord = seat.lastWord();
        if (!v.lastWord.empty())
            out_ << "  " << NameOf(seat) << " played \"" << Printable(v.lastWord) << "\" (+"
                 << utf8::Length(v.lastWord) << " coins)\n";
    }
    if (!seat.isActiveInGame() && !v.out) {
        v.out = true;
        out_ << "BOOM! " << NameOf(seat) << (seat.isAi ? " is out" : ": the bomb went off in your hands") << "\n";
    }
}

void ConsoleReporter::ReportTimer(Zorbel& z) {
    ZorbelPlayer* human = AsPlayer(z.actualPlayer());
    ZorbelRound* round = z.currentRound();
    if (!typing_ || !human || z.currentPlayer() != human || !round || !round->IsTimerRunning()) return;
    if (z.currentState() != Zorbel::State::WaitingForInput) return;
    const int second = static_cast<int>(std::ceil(round->timer()));
    if (second == lastSecond_ || second > 3 || second < 1) return;
    lastSecond_ = second;
    out_ << "  " << second << " s left\n";
}

void ConsoleReporter::ReportBracket(Zorbel& z) {
    const ZorbelTournament* t = z.currentTournament();
    if (!t || t->roundNumber == bracketRound_ || z.players().empty()) return;
    bracketRound_ = t->roundNumber;
    out_ << (t->GetRoundLabel() ? *t->GetRoundLabel() : "ROUND " + std::to_string(t->roundNumber)) << "\n";
    for (const Match& m : t->matches())
        out_ << "  " << Printable(m.a->name) << " (" << m.a->currentScore << ") vs " << Printable(m.b->name) << " ("
             << m.b->currentScore
             << ")" << (m.onlyAI() ? "" : ", your match") << "\n";
}

void ConsoleReporter::ReportResultsWaiting(GameSession& session, bool promptNext) {
    const bool waiting = session.roundResultsButton() != nullptr;
    if (waiting && !resultsPrompted_ && promptNext) out_ << "Press Enter for the next match.\n";
    resultsPrompted_ = waiting;
}

void ConsoleReporter::ReportFinish(GameSession& session, bool promptNext) {
    if (!session.finishPanelShown() || finishReported_) return;
    finishReported_ = true;
    if (ScoreManager::GetLevelWon())
        out_ << "You won the level! Score: " << ScoreManager::GetScoreAsInt() << "\n";
    else
        out_ << "You lost the level.\n";
    Zorbel* level = session.controller();
    if (promptNext && level && level->currentTournament())
        out_ << "Press Enter for the next level, R to play the tournament again (Esc quits).\n";
    else if (promptNext)
        out_ << "Press Enter for the next level (Esc quits).\n";
}

}  // namespace zorbel
