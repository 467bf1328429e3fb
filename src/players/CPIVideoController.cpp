#include "players/CPIVideoController.hpp"

#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"

#include <utility>

namespace zorbel {

void CPIVideoController::Awake() {
    // Recordings are made from development builds only; a shipped scene that still carries one plays normally.
    if (!world().application().isDebugBuild()) return;
    RegisterService();
}

std::string CPIVideoController::GetNextWord() {
    if (wordIndex + 1 >= static_cast<int>(wordOrder.size())) {
        if (!std::exchange(wordsRanOut_, true)) Log::Warning("Demo script has no word after {0}", wordOrder.size());
        return "";
    }
    return wordOrder[++wordIndex];
}

float CPIVideoController::GetNextAIWaitTime() {
    if (aiWaitIndex + 1 >= static_cast<int>(aiWait.size())) {
        if (!std::exchange(waitsRanOut_, true))
            Log::Warning("Demo script has no thinking time after {0}", aiWait.size());
        return aiWait.back();
    }
    return aiWait[++aiWaitIndex];
}

}  // namespace zorbel
