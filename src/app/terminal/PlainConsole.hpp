#pragma once
#include "app/session/TableWatcher.hpp"
#include "app/terminal/ConsoleFront.hpp"
#include "app/terminal/ConsoleReporter.hpp"

#include <iosfwd>

namespace zorbel {

/// The terminal game as a transcript: one line per event, no decoration, so
/// that it reads the same to a screen reader, in a pipe and in a log file.
/// As on the whole screen, nothing runs before the player presses Enter,
/// unless nobody plays at the keys (the bot, a script, a recording). Esc
/// quits at once, as there is no screen to ask on.
class PlainConsole : public ConsoleFront {
public:
    static constexpr const char* startPrompt = "Press Enter to start.";

    /// `playerAtKeys` false: the game plays itself (a recording), so nothing waits for Enter.
    PlainConsole(std::ostream& out, bool autoplay, bool playerAtKeys = true);
    void Begin(GameSession& session) override;
    Taken TakeKey(const Key& key, GameSession& session) override;
    bool holding() const override { return waitingToStart_; }
    void Update(GameSession& session) override;
    void LetterKept(GameSession& session, char32_t letter) override;
    void End(GameSession& session) override;

private:
    std::ostream& out_;
    TableWatcher table_;
    ConsoleReporter reporter_;
    bool autoplay_;
    bool playerAtKeys_;
    bool waitingToStart_ = false;
};

}  // namespace zorbel
