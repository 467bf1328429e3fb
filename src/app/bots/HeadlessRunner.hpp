#pragma once
#include <functional>
#include <iosfwd>

namespace zorbel {

class GameSession;
class StopSignal;
struct GameOptions;

/// The front end without a screen: a fixed 1/60 s step, as fast as the
/// machine goes or `--speed` times real time, the bot at the player's seat
/// when asked for, and the next-level button pressed after every level. It
/// stops after `--levels` finished levels, on Ctrl-C, or when the game asks
/// to quit.
class HeadlessRunner {
public:
    static constexpr double step = 1.0 / 60.0;  // the frame step's, FrameStep::seconds

    HeadlessRunner(GameSession& session, const GameOptions& options, const StopSignal& stop)
        : session_(session), options_(options), stop_(stop) {}
    /// Plays until done; returns the exit status. A summary line goes to `out`.
    int Run(std::ostream& out, std::ostream& err);

    /// Sleeps until `deadline` (seconds on the `now` clock) in slices of at most `slice`
    /// seconds, returning as soon as `stop` is requested, so that Ctrl-C ends even a slow
    /// run's long frame at once.
    static constexpr double slice = 0.05;
    static void SleepUntil(double deadline, const StopSignal& stop, const std::function<double()>& now,
                           const std::function<void(double)>& sleep);

private:
    GameSession& session_;
    const GameOptions& options_;
    const StopSignal& stop_;
};

}  // namespace zorbel
