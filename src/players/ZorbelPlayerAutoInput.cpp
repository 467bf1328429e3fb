#include "players/ZorbelPlayerAutoInput.hpp"

#include "platform/scene/World.hpp"
#include "players/CPIVideoController.hpp"
#include "players/KeyboardInput.hpp"

namespace zorbel {

void ZorbelPlayerAutoInput::DoPlayerMove() {
    CPIVideoController* script = CPIVideoController::Instance();
    if (!script) return;
    // Past the script's end nothing is tapped: the turn's timer runs out and the recording ends there.
    const std::string word = script->GetNextWord();
    KeyboardInput* keyboard = world().FindObjectOfType<KeyboardInput>();
    if (!word.empty() && keyboard) keyboard->SimulateTap(word);
}

Routine ZorbelPlayerAutoInput::DoAIMove() { co_return; }

}  // namespace zorbel
