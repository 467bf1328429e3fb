#include "screens/StartScreen.hpp"

#include "flow/DailyTable.hpp"
#include "flow/LevelLoader.hpp"
#include "game/Zorbel.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/scene/TransformTweens.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

#include <fmt/format.h>

#include <vector>

namespace zorbel {

void StartScreen::OnEnable() {
    Update();
    // The level is loaded and wired behind the screen by the time it shows.
    if (const Zorbel* level = world().FindObjectOfType<Zorbel>(); level && kindLabel)
        kindLabel->SetText(fmt::format(fmt::runtime(level->isTournament ? tournamentFormat : tableFormat),
                                       level->isTournament ? level->tournamentPlayerCount : level->playerCount));
    if (!playButton) return;
    playButton->SetLocalScale(glm::vec3(1));
    if (breathe_.IsActive()) breathe_.Kill();
    // A slow pulse says "tap me" without a word more; it ends with the screen.
    breathe_ = TransformTweens::Scale(*playButton, glm::vec3(1.06f), 0.7).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void StartScreen::OnDisable() {
    if (breathe_.IsActive()) breathe_.Kill();
}

void StartScreen::Update() {
    if (!levelLabel) return;
    // The day's table is no level of the player's: the card names the day instead.
    if (const DailyTable* daily = world().services().Find<DailyTable>())
        levelLabel->SetText(daily->isToday() ? "TODAY'S TABLE" : "TABLE OF " + daily->day().ToString());
    else
        levelLabel->SetText(fmt::format(fmt::runtime(levelFormat), LevelLoader::GetCurrentLevel()));
}

void StartScreen::LayoutRow() {
    if (!buttonRow) return;
    std::vector<RectTransform*> buttons;
    float width = 0;
    for (Transform* child : buttonRow->children()) {
        GameObject& o = child->gameObject();
        auto* rect = o.GetComponent<RectTransform>();
        if (!rect || !o.activeSelf() || o.destroyQueued()) continue;
        if (!buttons.empty()) width += rowSpacing;
        width += rect->size().x;
        buttons.push_back(rect);
    }
    float left = -width / 2;
    for (RectTransform* rect : buttons) {
        rect->SetAnchoredPosition({left + rect->size().x / 2, 0});
        left += rect->size().x + rowSpacing;
    }
}

}  // namespace zorbel
