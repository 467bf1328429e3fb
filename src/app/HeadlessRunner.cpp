/*
 * Plays frames one after another until the frame step reports the run over or the pacer finds a
 * level stuck, then prints a summary. Over is asked first, so a run that ends on the same frame
 * counts as done.
 */
#include "app/HeadlessRunner.hpp"

#include "app/CommandLine.hpp"
#include "app/FrameStep.hpp"
#include "app/GameOptions.hpp"
#include "app/GameSession.hpp"
#include "app/StopSignal.hpp"

#include <chrono>
#include <ostream>
#include <thread>

namespace zorbel {

int HeadlessRunner::Run(std::ostream& out, std::ostream& err) {
    FrameStep frame(session_, options_);
    const int firstLevel = session_.currentLevel();
    const auto start = std::chrono::steady_clock::now();
    for (long n = 1;; ++n) {
        frame.Run(true);
        if (frame.Over(stop_)) break;
        if (frame.pacer().stuck()) {
            err << "zorbel: level " << session_.currentLevel() << " has not finished after "
                << LevelPacer::stuckAfter / 60 << " minutes of game time; stopping\n";
            return kExitFailure;
        }
        // Each deadline is counted from the start, not from the previous frame, so late wake-ups
        // do not add up. Without a speed there is no sleep at all.
        if (options_.speed)
            std::this_thread::sleep_until(start + std::chrono::duration<double>(n * step / *options_.speed));
    }
    out << "Finished " << session_.levelsFinished() << " level(s), starting at level " << firstLevel << ", in "
        << session_.world().clock().time() << " s of game time; seed " << session_.seed() << "\n";
    return kExitOk;
}

}  // namespace zorbel
