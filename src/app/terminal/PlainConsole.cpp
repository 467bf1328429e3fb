#include "app/terminal/PlainConsole.hpp"

#include "app/session/GameSession.hpp"
#include "words/Utf8.hpp"

#include <ostream>

namespace zorbel {

PlainConsole::PlainConsole(std::ostream& out, bool autoplay)
    : out_(out), reporter_([this](const ConsoleReporter::Line& line) { out_ << line.text << "\n"; }), autoplay_(autoplay) {}

void PlainConsole::Begin(GameSession&) {
    out_ << "Zorbel: type a word that starts with the rule's letter before the bomb goes off.\n"
            "Letters type, Backspace deletes, Enter submits. Esc or Ctrl-C quits.\n";
    out_.flush();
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
