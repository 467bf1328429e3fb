/*
 * Plays a session in a terminal in real time. Each turn of the loop waits briefly for keys, turns
 * the bytes into key labels and acts on them, then runs as many fixed game steps as the clock has
 * earned; within a step the bot, the pacer, the session and the reporter are updated in that
 * order. Under autoplay the player's keys are dropped, apart from Escape and an Enter that the
 * pacer accepts.
 */
#include "app/ConsoleRunner.hpp"

#include "app/AutoplayBot.hpp"
#include "app/CommandLine.hpp"
#include "app/ConsoleReporter.hpp"
#include "app/GameSession.hpp"
#include "app/LevelPacer.hpp"
#include "app/StopSignal.hpp"
#include "app/TerminalMode.hpp"
#include "platform/log/Log.hpp"
#include "platform/ui/Button.hpp"
#include "players/KeyboardButtonController.hpp"
#include "players/KeyboardController.hpp"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <ostream>

namespace zorbel {
namespace {

constexpr double kStep = 1.0 / 60.0;

// A missing key, a missing Button or a refused click falls through to PressKey; an accepted click
// returns first, so one key press is not delivered twice.
void Tap(KeyboardController& keyboard, const std::string& key) {
    if (KeyboardButtonController* button = keyboard.FindKey(key))
        if (Button* b = button->GetComponent<Button>(); b && b->Click()) return;
    keyboard.PressKey(key);
}

// Waits for a key for at most `seconds`; the bytes read go to `bytes`.
std::string ReadKeys(double seconds) {
    struct pollfd fd {STDIN_FILENO, POLLIN, 0};
    // Cut to whole milliseconds: a wait of 1/60 s becomes 16 ms.
    const int ms = seconds > 0 ? static_cast<int>(seconds * 1000) : 0;
    std::string bytes;
    // A timeout and an error, such as a signal interrupting the wait, both count as no key, so the
    // loop in Run comes round and looks at the stop signal.
    if (poll(&fd, 1, ms) <= 0 || !(fd.revents & POLLIN)) return bytes;
    char buffer[64];
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n > 0) bytes.assign(buffer, static_cast<std::size_t>(n));
    return bytes;
}

}  // namespace

std::string ConsoleRunner::KeyFor(unsigned char byte) {
    if (byte >= 'a' && byte <= 'z') return std::string(1, static_cast<char>(byte));
    if (byte >= 'A' && byte <= 'Z') return std::string(1, static_cast<char>(byte - 'A' + 'a'));
    // Terminals send either 127 or 8 for Backspace, depending on their settings.
    if (byte == 127 || byte == 8) return KeyboardController::deleteLabel;
    if (byte == '\r' || byte == '\n') return KeyboardController::enterLabel;
    if (byte == 27) return "Escape";
    return {};
}

bool ConsoleRunner::HandleKey(const std::string& key) {
    if (key == "Escape") return quit_ = true;
    if (key.empty()) return false;
    KeyboardController* keyboard = session_.keyboard();
    if (keyboard && !options_.autoplay) Tap(*keyboard, key);
    return true;
}

int ConsoleRunner::Run(std::istream&, std::ostream& out, std::ostream& err) {
    TerminalMode terminal;
    std::unique_ptr<AutoplayBot> bot;
    // Derived from the session's seed, so equal seeds give the bot equal numbers, yet never the
    // session's own number.
    if (options_.autoplay) bot = std::make_unique<AutoplayBot>(session_.seed() ^ 0x9e3779b97f4a7c15ull);
    ConsoleReporter reporter(out);
    LevelPacer pacer;
    out << "Zorbel: type a word that starts with the rule's letter before the bomb goes off.\n"
           "Letters type, Backspace deletes, Enter submits. Esc or Ctrl-C quits.\n";
    const double speed = options_.speed.value_or(1.0);
    auto last = std::chrono::steady_clock::now();
    double owed = 0;
    while (!quit_ && !stop_.requested() && !session_.world().application().quitRequested()) {
        for (unsigned char byte : ReadKeys(kStep / speed)) {
            const std::string key = KeyFor(byte);
            // Enter is offered to the finish panel, then to PressContinue, and reaches the
            // keyboard only when neither takes it, so one press does one thing.
            if (key == KeyboardController::enterLabel && pacer.waitingOnFinish() && pacer.PressNext(session_)) continue;
            if (key == KeyboardController::enterLabel && pacer.PressContinue(session_)) continue;
            HandleKey(key);
        }
        const auto now = std::chrono::steady_clock::now();
        // Real time is scaled before it is counted: at speed 2, 1/60 s on the clock owes about two
        // steps.
        owed += std::chrono::duration<double>(now - last).count() * speed;
        last = now;
        // A slow frame is caught up in whole steps, so the game keeps the clock's pace.
        for (int n = 0; owed >= kStep && n < 10; ++n, owed -= kStep) {
            if (bot) bot->Update(session_);
            pacer.Update(session_, options_.autoplay);
            session_.Step(kStep);
            reporter.Update(session_, !options_.autoplay);
        }
        // After ten steps the remaining backlog is dropped: a one-second stall at speed 1 owes
        // about 60 steps, of which 10 are played and the rest forgotten.
        if (owed > kStep) owed = 0;
        if (options_.levels && session_.levelsFinished() >= *options_.levels) break;
    }
    Log::SetMinimumLevel(LogLevel::Info);
    out << "\nBye. You reached level " << session_.currentLevel() << ".\n";
    (void)err;
    return kExitOk;
}

}  // namespace zorbel
