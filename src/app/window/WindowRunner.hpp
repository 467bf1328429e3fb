#pragma once
#include <functional>
#include <iosfwd>
#include <memory>

namespace zorbel {

class FrameStep;
class GameFonts;
class WindowInput;
class GameSession;
class StopSignal;
struct GameOptions;

/// The front end in a window: SDL for the window, its GLES context and the
/// devices, the renderer for the picture. It steps the game in fixed 1/60 s
/// steps caught up to the wall clock; while the window is minimised or
/// hidden the game waits, and on return the clock goes on from where it
/// stopped instead of leaping over the time away. Esc and closing the
/// window save and quit. With a screenshot asked for it runs offscreen on
/// the fixed step alone, as fast as it goes, and writes the frame at the
/// given game time.
class WindowRunner {
public:
    /// Ends the session it is handed and starts today's table in its place, giving that session,
    /// or null when it could not start.
    using DailySwitch = std::function<GameSession*()>;

    /// `fonts` (may be null: texts then draw as boxes) must be installed before the session started.
    WindowRunner(GameSession& session, const GameOptions& options, const StopSignal& stop, const GameFonts* fonts)
        : session_(&session), options_(options), stop_(stop), fonts_(fonts) {}
    /// What TODAY'S TABLE on the start screen does: the window stays, the game in it is replaced.
    void SwitchToDailyWith(DailySwitch change) { dailySwitch_ = std::move(change); }
    /// Plays until done; returns the exit status. Without a usable GL context it says so in
    /// one line on `err`, pointing at the terminal game, and returns a failure.
    int Run(std::ostream& out, std::ostream& err);

private:
    /// Between two frames: the day's table in place of the session, when the player asked for it.
    /// False when it was asked for and could not start.
    bool TakeDailySwitch(std::unique_ptr<FrameStep>& frame, std::unique_ptr<WindowInput>& input);

    GameSession* session_;
    DailySwitch dailySwitch_;
    const GameOptions& options_;
    const StopSignal& stop_;
    const GameFonts* fonts_;
};

}  // namespace zorbel
