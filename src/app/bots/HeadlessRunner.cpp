/*
 * Plays the game without a screen by running frames until FrameStep says the run is over or the
 * pacer reports a stuck level. With a speed set, each frame waits for its deadline on the steady
 * clock; otherwise the loop does not sleep. A normal end prints a summary, a stuck level an error
 * and a failure status.
 */
#include "app/bots/HeadlessRunner.hpp"

#include "flow/DailyTable.hpp"

#include "app/bots/FrameStep.hpp"
#include "app/session/ExitCodes.hpp"
#include "app/session/GameOptions.hpp"
#include "app/session/GameSession.hpp"
#include "app/session/StopSignal.hpp"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <thread>

namespace zorbel {
namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SleepSeconds(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace

void HeadlessRunner::SleepUntil(double deadline, const StopSignal& stop, const std::function<double()>& now,
                                const std::function<void(double)>& sleep) {
    for (double t = now(); t < deadline && !stop.requested(); t = now()) sleep(std::min(deadline - t, slice));
}

int HeadlessRunner::Run(std::ostream& out, std::ostream& err) {
    FrameStep frame(session_, options_);
    const int firstLevel = session_.currentLevel();
    const double start = SteadySeconds();
    for (long n = 1;; ++n) {
        frame.Run(true);
        if (frame.Over(stop_)) break;
        if (frame.pacer().stuck()) {
            err << "zorbel: level " << session_.currentLevel() << " has not finished after "
                << LevelPacer::stuckAfter / 60 << " minutes of game time; stopping\n";
            return kExitFailure;
        }
        // Deadlines count from the start, not from the last frame, so a slow frame does not delay
        // the later ones for good. At speed 2, frame 120 is due 1 s after the start.
        if (options_.speed) SleepUntil(start + n * step / *options_.speed, stop_, SteadySeconds, SleepSeconds);
    }
    // The recording is no level of the player's: its numbers would only suggest one.
    if (session_.demo())
        out << "Played the demo recording";
    else if (session_.daily())
        out << "Finished " << session_.levelsFinished() << " game(s) of " << session_.daily()->day().ToString()
            << "'s table";
    else
        out << "Finished " << session_.levelsFinished() << " level(s), starting at level " << firstLevel;
    out << ", in " << session_.world().clock().time() << " s of game time; seed " << session_.seed() << "\n";
    if (const std::string line = session_.DailyLine(); !line.empty()) out << "Today's result, to copy: " << line << "\n";
    return kExitOk;
}

}  // namespace zorbel
