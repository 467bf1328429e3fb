#include "players/ZorbelPlayerAutoInput.hpp"

#include "players/CPIVideoController.hpp"

namespace zorbel {

void ZorbelPlayerAutoInput::DoPlayerMove() {
    CPIVideoController* script = CPIVideoController::Instance();
    if (!script) return;
    // The taps go through the scene's on-screen keyboard, which arrives with the keyboard itself;
    // the word is still taken so that the script stays in step with the computer seats.
    (void)script->GetNextWord();
}

Routine ZorbelPlayerAutoInput::DoAIMove() { co_return; }

}  // namespace zorbel
