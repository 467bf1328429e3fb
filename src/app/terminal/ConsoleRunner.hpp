#pragma once
#include <functional>

namespace zorbel {

class ConsoleFront;
class FrameStep;
class GameSession;
class KeySource;
class StopSignal;
struct GameOptions;
struct Key;

/// The terminal front end's loop: the game in real time (or `--speed` times
/// it), the keys from a key source, and a front that shows the game (as
/// lines or on the whole screen). Every key reaches the game, and is shown,
/// before the next one is looked at, however many came in one read.
/// Letters go to the on-screen keyboard's keys, Backspace deletes, Enter
/// submits and, between levels and matches, goes on; Ctrl-U and Ctrl-W
/// delete the word back to the rule's letter; Esc quits unless the front
/// asks first; the end of input quits at once, unless an input script plays,
/// which then goes on without keys.
class ConsoleRunner {
public:
    /// Real seconds from some fixed start; tests hand in a clock of their own.
    using Clock = std::function<double()>;

    ConsoleRunner(GameSession& session, const GameOptions& options, const StopSignal& stop, Clock clock = {});
    /// Plays until quit, the end of input or `--levels` levels are done; returns the exit status.
    int Run(KeySource& keys, ConsoleFront& front);

private:
    void HandleKey(const Key& key, FrameStep& frame, ConsoleFront& front);
    void DeleteToLetter(ConsoleFront& front);

    GameSession& session_;
    const GameOptions& options_;
    const StopSignal& stop_;
    Clock clock_;
    bool quit_ = false;
};

}  // namespace zorbel
