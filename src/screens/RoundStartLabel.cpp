/*
 * Drives a label and its chip from four controller events: the text is written before a round
 * starts, the chip appears once the round has begun, and the end of a match or of the game clears
 * both. The subscriptions belong to the controller held when AddListeners ran, so it must be
 * called again after zorbel changes.
 */
#include "screens/RoundStartLabel.hpp"

#include "game/Zorbel.hpp"
#include "game/ZorbelRound.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/GameObject.hpp"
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
    // Dropped before the controller check, so that even without a new controller the former one no
    // longer reaches this label.
    roundStarted_.Disconnect();
    roundBegun_.Disconnect();
    matchFinished_.Disconnect();
    gameEnded_.Disconnect();
    Zorbel* controller = zorbel.get();
    if (!controller) {
        Log::Warning("{0}: no controller to listen to", gameObject().name());
        return;
    }
    roundStarted_ = controller->OnBeforeRoundStarted.Subscribe([this] { OnRoundStarted(); });
    // The chip comes up with the round's first turn: while the round opens, the rule line
    // announces it, and the two would say the same thing at once.
    roundBegun_ = controller->OnRoundStarted.Subscribe([this] { SetShown(chip, label && !label->text().empty()); });
    matchFinished_ = controller->OnTournamentRoundFinished.Subscribe([this] { Clear(); });
    gameEnded_ = controller->OnGameEnd.Subscribe([this] { Clear(); });
}

void RoundStartLabel::Clear() {
    if (label) label->SetText("");
    SetShown(chip, false);
}

void RoundStartLabel::OnRoundStarted() {
    Zorbel* controller = zorbel.get();
    ZorbelRound* round = controller ? controller->currentRound() : nullptr;
    if (!round || !label) return;
    label->SetText(FormatRound(format, *round));
    // The chip may still be up from the round before; it stays hidden until roundBegun_ fires.
    SetShown(chip, false);
}

void RoundStartLabel::OnDestroy() { roundStarted_.Disconnect(); }

}  // namespace zorbel
