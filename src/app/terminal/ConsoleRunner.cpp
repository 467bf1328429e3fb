#include "app/terminal/ConsoleRunner.hpp"
#include "app/session/TableQueries.hpp"

#include "app/session/ExitCodes.hpp"
#include "app/terminal/ConsoleFront.hpp"
#include "app/bots/FrameStep.hpp"
#include "app/session/GameOptions.hpp"
#include "app/session/GameSession.hpp"
#include "app/terminal/KeySource.hpp"
#include "app/terminal/NoKeySource.hpp"
#include "app/session/StopSignal.hpp"
#include "game/StartsWithLetterRule.hpp"
#include "game/Zorbel.hpp"
#include "game/ZorbelRules.hpp"
#include "platform/ui/Button.hpp"
#include "players/KeyboardButtonController.hpp"
#include "players/KeyboardController.hpp"
#include "players/ZorbelPlayer.hpp"

#include <chrono>

namespace zorbel {
namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

ConsoleRunner::ConsoleRunner(GameSession& session, const GameOptions& options, const StopSignal& stop, Clock clock)
    : session_(session), options_(options), stop_(stop), clock_(clock ? std::move(clock) : Clock(&SteadySeconds)) {}

void ConsoleRunner::DeleteToLetter(ConsoleFront& front) {
    Zorbel* z = session_.controller();
    KeyboardController* keyboard = session_.keyboard();
    ZorbelPlayer* human = z ? AsPlayer(z->actualPlayer()) : nullptr;
    if (!keyboard || !human || z->currentPlayer() != human || z->currentState() != Zorbel::State::WaitingForInput)
        return;
    // The rule's letter is shown before anything is typed and comes back when the word is deleted
    // to nothing, so deleting everything the seat shows leaves exactly that letter.
    for (int n = human->displayedLength(); n > 0; --n) TapKey(*keyboard, KeyboardController::deleteLabel);
    if (const char32_t letter = RuleLetter(*z)) front.LetterKept(session_, letter);
}

void ConsoleRunner::HandleKey(const Key& key, FrameStep& frame, ConsoleFront& front) {
    switch (front.TakeKey(key, session_)) {
        case ConsoleFront::Taken::Quit: quit_ = true; return;
        case ConsoleFront::Taken::Yes: return;
        case ConsoleFront::Taken::No: break;
    }
    LevelPacer& pacer = frame.pacer();
    if (key.kind == Key::Kind::Escape) {
        quit_ = true;
        return;
    }
    if (key.kind == Key::Kind::Enter && pacer.PressEnter(session_)) return;
    // The button that plays the level again: the tournament end's, under the next-level one in
    // the window, or a lost table's TRY AGAIN beside it.
    if (key.kind == Key::Kind::Letter && key.letter == 'r' && pacer.waitingOnFinish())
        if (Button* again = session_.playAgainButton(); again && again->Click()) return;
    KeyboardController* keyboard = session_.keyboard();
    if (!keyboard || options_.autoplay) return;
    switch (key.kind) {
        case Key::Kind::Letter: TapKey(*keyboard, std::string(1, key.letter)); break;
        case Key::Kind::Delete: TapKey(*keyboard, KeyboardController::deleteLabel); break;
        case Key::Kind::Enter: TapKey(*keyboard, KeyboardController::enterLabel); break;
        case Key::Kind::ClearWord:
        case Key::Kind::DeleteWord: DeleteToLetter(front); break;
        default: break;
    }
}

int ConsoleRunner::Run(KeySource& keyboard, ConsoleFront& front) {
    FrameStep frame(session_, options_);
    NoKeySource silence;
    front.Begin(session_);
    const double speed = options_.speed.value_or(1.0);
    double last = clock_();
    double owed = 0;
    while (!quit_ && !frame.Over(stop_)) {
        // An input script plays on after the keyboard has gone quiet for good.
        KeySource& keys = keyboard.ended() && session_.input() ? silence : keyboard;
        for (const Key& key : keys.Wait(FrameStep::seconds / speed)) {
            HandleKey(key, frame, front);
            if (quit_) break;
            front.Update(session_);
        }
        // Nobody is left to type, nor to answer a question: the run ends as a quit does.
        if (keys.ended() && !session_.input()) break;
        const double now = clock_();
        if (front.holding()) {
            // The game stands still while the front waits on the player; the time is not owed afterwards.
            last = now;
            owed = 0;
            continue;
        }
        owed += (now - last) * speed;
        last = now;
        // A slow frame is caught up in whole steps, so the game keeps the clock's pace.
        for (int n = 0; !quit_ && owed >= FrameStep::seconds && n < 10; ++n, owed -= FrameStep::seconds) {
            frame.Run(options_.autoplay);
            front.Update(session_);
            if (frame.Over(stop_)) break;
        }
        if (owed > FrameStep::seconds) owed = 0;
    }
    front.End(session_);
    return kExitOk;
}

}  // namespace zorbel
