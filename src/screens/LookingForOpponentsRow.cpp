/*
 * Draws one bracket row and keeps the values behind it in plain fields for the accessors.
 * Initialize comes first and resets the row to a participant still in the game; ShowLoss and
 * ShowScore then change that state, so calling Initialize after them would undo their work.
 */
#include "screens/LookingForOpponentsRow.hpp"

#include "platform/core/Log.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiTweens.hpp"

#include <fmt/format.h>

namespace zorbel {
namespace {

constexpr double lossTweenDuration = 0.5;

}  // namespace

std::string LookingForOpponentsRow::FormatRank(int rank) const {
    // The format comes from the layout; a broken one shows the bare number rather than stopping the screen.
    try {
        // fmt::runtime leaves checking the format to this call, which throws on a bad one. The
        // default "{0}." turns rank 3 into "3.".
        return fmt::format(fmt::runtime(rankFormat), rank);
    } catch (const fmt::format_error& e) {
        Log::Error("Bad rank format \"{0}\": {1}", rankFormat, e.what());
        return std::to_string(rank);
    }
}

void LookingForOpponentsRow::Initialize(const PlayerDetails& playerDetails, int rank, bool showScore) {
    name_ = playerDetails.name;
    human_ = !playerDetails.isAi;
    rank_ = rank;
    rankShown_ = showScore;
    score_ = playerDetails.currentScore;
    scoreShown_ = showScore;
    lost_ = false;
    SetShown(lossIndicator, false);
    if (border) border->gameObject().SetActive(false);
    if (rankLabel) {
        rankLabel->SetText(FormatRank(rank));
        rankLabel->gameObject().SetActive(showScore);
    }
    if (nameLabel) {
        nameLabel->SetText(playerDetails.name);
        // Other participants keep the colour the label already has.
        if (!playerDetails.isAi) nameLabel->SetColor(playerColor);
    }
    if (flag) {
        flag->gameObject().SetActive(!playerDetails.flag.empty());
        if (!playerDetails.flag.empty()) flag->SetSprite(playerDetails.flag);
    }
    if (score) score->SetText(std::to_string(playerDetails.currentScore));
    SetShown(scoreContainer, showScore);
}

void LookingForOpponentsRow::ShowLoss(bool animated, float delay) {
    lost_ = true;
    if (strikeThrough) strikeThrough->SetFillAmount(0);
    SetShown(lossIndicator, true);
    if (lossGfx.empty()) return;
    for (const Ref<Graphic>& graphic : lossGfx) {
        if (!graphic) continue;
        if (animated) UiTweens::Tint(*graphic, lossGfxColor, lossTweenDuration);
        else graphic->SetColor(lossGfxColor);
    }
    if (!strikeThrough) return;
    // Only the line waits for the delay; the tint starts at once. With a delay of 0.25 seconds the
    // greying ends at 0.5 and the line at 0.75.
    if (animated) UiTweens::Fill(*strikeThrough, 1, lossTweenDuration).SetDelay(delay);
    else strikeThrough->SetFillAmount(1);
}

float LookingForOpponentsRow::struck() const {
    if (!lost_) return 0;
    return strikeThrough ? strikeThrough->fillAmount() : 1;
}

void LookingForOpponentsRow::ShowScore() {
    // Replaces the score Initialize stored, so that shownScore() agrees with the label.
    score_ = 0;
    scoreShown_ = true;
    if (score) score->SetText("0");
    SetShown(scoreContainer, true);
}

}  // namespace zorbel
