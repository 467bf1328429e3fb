#pragma once
#include "app/session/TableWatcher.hpp"
#include "app/terminal/ConsoleFront.hpp"
#include "app/terminal/ConsoleReporter.hpp"

#include <iosfwd>

namespace zorbel {

/// The terminal game as a transcript: one line per event, no decoration, so
/// that it reads the same to a screen reader, in a pipe and in a log file.
/// Esc quits at once, as there is no screen to ask on.
class PlainConsole : public ConsoleFront {
public:
    PlainConsole(std::ostream& out, bool autoplay);
    void Begin(GameSession& session) override;
    void Update(GameSession& session) override;
    void LetterKept(GameSession& session, char32_t letter) override;
    void End(GameSession& session) override;

private:
    std::ostream& out_;
    TableWatcher table_;
    ConsoleReporter reporter_;
    bool autoplay_;
};

}  // namespace zorbel
