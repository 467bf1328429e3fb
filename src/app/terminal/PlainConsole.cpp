#include "app/terminal/PlainConsole.hpp"

#include "app/session/GameSession.hpp"
#include "app/terminal/Key.hpp"
#include "words/Utf8.hpp"

#include <ostream>

namespace zorbel {

PlainConsole::PlainConsole(std::ostream& out, bool autoplay, bool playerAtKeys)
    : out_(out),
      reporter_([this](const ConsoleReporter::Line& line) { out_ << line.text << "\n"; }),
      autoplay_(autoplay),
      playerAtKeys_(playerAtKeys) {}

void PlainConsole::Begin(GameSession& session) {
    out_ << "Zorbel: type a word that starts with the rule's letter before the bomb goes off.\n"
            "Letters type, Backspace deletes, Enter submits. Esc or Ctrl-C quits.\n";
    // Whoever listens to the lines is ready before the first turn's clock runs; the bot and a
    // script need no waiting for.
    waitingToStart_ = playerAtKeys_ && !autoplay_ && !session.input();
    if (waitingToStart_) out_ << startPrompt << "\n";
    out_.flush();
}

ConsoleFront::Taken PlainConsole::TakeKey(const Key& key, GameSession&) {
    // Esc quits even now, as it always does here.
    if (!waitingToStart_ || key.kind == Key::Kind::Escape) return Taken::No;
    if (key.kind == Key::Kind::Enter) waitingToStart_ = false;
    return Taken::Yes;
}

void PlainConsole::Update(GameSession& session) {
    reporter_.Update(table_.Update(session), !autoplay_);
    out_.flush();
}

void PlainConsole::LetterKept(GameSession&, char32_t letter) {
    std::string shown;
    utf8::Append(shown, utf8::ToUpper(letter));
    out_ << "  " << shown << " stays: every word this turn starts with " << shown << "\n";
}

void PlainConsole::End(GameSession& session) {
    out_ << "\n" << session.Goodbye() << "\n";
    out_.flush();
}

}  // namespace zorbel
