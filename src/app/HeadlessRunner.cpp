#include "app/HeadlessRunner.hpp"

#include "app/AutoplayBot.hpp"
#include "app/CommandLine.hpp"
#include "app/GameSession.hpp"
#include "app/LevelPacer.hpp"
#include "app/StopSignal.hpp"

#include <chrono>
#include <memory>
#include <ostream>
#include <thread>

namespace zorbel {

int HeadlessRunner::Run(std::ostream& out, std::ostream& err) {
    std::unique_ptr<AutoplayBot> bot;
    // The bot draws from its own generator so that its choices do not shift the game's random sequence.
    if (options_.autoplay) bot = std::make_unique<AutoplayBot>(session_.seed() ^ 0x9e3779b97f4a7c15ull);
    LevelPacer pacer;
    const int firstLevel = session_.currentLevel();
    const auto start = std::chrono::steady_clock::now();
    for (long frame = 1;; ++frame) {
        if (bot) bot->Update(session_);
        pacer.Update(session_, true);
        session_.Step(step);
        if (options_.levels && session_.levelsFinished() >= *options_.levels) break;
        if (stop_.requested() || session_.world().application().quitRequested()) break;
        if (pacer.stuck()) {
            err << "zorbel: level " << session_.currentLevel() << " has not finished after "
                << LevelPacer::stuckAfter / 60 << " minutes of game time; stopping\n";
            return kExitFailure;
        }
        if (options_.speed)
            std::this_thread::sleep_until(start + std::chrono::duration<double>(frame * step / *options_.speed));
    }
    out << "Finished " << session_.levelsFinished() << " level(s), starting at level " << firstLevel << ", in "
        << session_.world().clock().time() << " s of game time; seed " << session_.seed() << "\n";
    return kExitOk;
}

}  // namespace zorbel
