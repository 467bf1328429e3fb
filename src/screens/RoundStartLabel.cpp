#include "screens/RoundStartLabel.hpp"

#include "game/Zorbel.hpp"
#include "game/ZorbelRound.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/Text.hpp"

#include <fmt/format.h>

namespace zorbel {

std::string RoundStartLabel::FormatRound(const std::string& format, const ZorbelRound& round) {
    try {
        return fmt::format(fmt::runtime(format), round.number(), round.duration());
    } catch (const fmt::format_error& e) {
        Log::Error("Round label format \"{0}\" is not usable: {1}", format, e.what());
        return format;
    }
}

void RoundStartLabel::AddListeners() {
    roundStarted_.Disconnect();
    Zorbel* controller = zorbel.get();
    if (!controller) {
        Log::Warning("{0}: no controller to listen to", gameObject().name());
        return;
    }
    roundStarted_ = controller->OnBeforeRoundStarted.Subscribe([this] { OnRoundStarted(); });
}

void RoundStartLabel::OnRoundStarted() {
    Zorbel* controller = zorbel.get();
    ZorbelRound* round = controller ? controller->currentRound() : nullptr;
    if (!round || !label) return;
    label->SetText(FormatRound(format, *round));
}

void RoundStartLabel::OnDestroy() { roundStarted_.Disconnect(); }

}  // namespace zorbel
