#pragma once
#include "app/session/LevelPacer.hpp"

#include <memory>

namespace zorbel {

class AutoplayBot;
class GameSession;
class StopSignal;
struct GameOptions;

/// One frame of the game as every front end runs it, so that the headless
/// run, the terminal and the window play the same game from the same seed:
/// the lines of an input script that are due, the bot's taps when it sits at
/// the player's seat, the pacer's presses of the buttons between levels, then
/// the world's step. Real-time pacing and
/// input are the front end's own.
class FrameStep {
public:
    /// Game seconds of one frame.
    static constexpr double seconds = 1.0 / 60.0;

    FrameStep(GameSession& session, const GameOptions& options);
    ~FrameStep();
    FrameStep(const FrameStep&) = delete;
    FrameStep& operator=(const FrameStep&) = delete;

    /// Runs one frame. With `pressButtons` the pacer presses the next-level and continue buttons
    /// once they have been up for a moment, as nobody else is there to press them.
    void Run(bool pressButtons);
    /// True once the run should end: `--levels` levels finished, a stop signal, or the game quit.
    bool Over(const StopSignal& stop) const;

    LevelPacer& pacer() { return pacer_; }
    const AutoplayBot* bot() const { return bot_.get(); }

private:
    GameSession& session_;
    const GameOptions& options_;
    std::unique_ptr<AutoplayBot> bot_;
    LevelPacer pacer_;
};

}  // namespace zorbel
