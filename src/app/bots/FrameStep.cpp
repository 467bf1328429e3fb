#include "app/bots/FrameStep.hpp"

#include "app/bots/AutoplayBot.hpp"
#include "app/session/GameOptions.hpp"
#include "app/session/GameSession.hpp"
#include "app/session/ScriptedInput.hpp"
#include "app/session/StopSignal.hpp"

namespace zorbel {

FrameStep::FrameStep(GameSession& session, const GameOptions& options) : session_(session), options_(options) {
    // The bot draws from its own generator so that its choices do not shift the game's random sequence.
    if (options.autoplay) bot_ = std::make_unique<AutoplayBot>(session.seed() ^ 0x9e3779b97f4a7c15ull);
}

FrameStep::~FrameStep() = default;

void FrameStep::Run(bool pressButtons) {
    if (ScriptedInput* script = session_.input()) script->Update(session_, pacer_);
    if (bot_) bot_->Update(session_);
    pacer_.Update(session_, pressButtons);
    session_.Step(seconds);
}

bool FrameStep::Over(const StopSignal& stop) const {
    if (options_.levels && session_.levelsFinished() >= *options_.levels) return true;
    return stop.requested() || session_.world().application().quitRequested();
}

}  // namespace zorbel
