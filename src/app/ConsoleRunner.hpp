#pragma once
#include <iosfwd>
#include <string>

namespace zorbel {

class GameSession;
class StopSignal;
struct GameOptions;

/// The terminal front end: the game in real time (or `--speed` times it),
/// told as lines by the reporter, with the keys read one at a time. Letters
/// go to the on-screen keyboard's keys, Backspace deletes, Enter submits and,
/// on the finish panel, goes on to the next level; Esc or Ctrl-C quits.
class ConsoleRunner {
public:
    ConsoleRunner(GameSession& session, const GameOptions& options, const StopSignal& stop)
        : session_(session), options_(options), stop_(stop) {}
    /// Plays until quit or `--levels` levels are done; returns the exit status.
    int Run(std::istream& in, std::ostream& out, std::ostream& err);

    /// What a byte from the terminal means: a key label of the on-screen keyboard,
    /// "Escape", or empty for a byte the game does not take.
    static std::string KeyFor(unsigned char byte);

private:
    bool HandleKey(const std::string& key);

    GameSession& session_;
    const GameOptions& options_;
    const StopSignal& stop_;
    bool quit_ = false;
};

}  // namespace zorbel
