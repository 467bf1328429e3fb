/*
 * Pairs chests with the labels made for them. SpawnChestUI adds a pair, and LateUpdate first drops
 * the pairs whose chest has gone, then places the remaining labels by projecting each chest's
 * position onto this object's rectangle.
 */
#include "screens/ChestCoinCountSpawner.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/RectTransform.hpp"
#include "screens/ChestCoinCountLabel.hpp"
#include "screens/CoinToChestAnimator.hpp"

#include <algorithm>

namespace zorbel {

void ChestCoinCountSpawner::SpawnChestUI(CoinToChestAnimator& chest) {
    // A seat set up again (the next match) keeps its label rather than leaving the old one behind.
    if (LabelOf(chest)) return;
    if (!chestLabelTemplate.valid()) return;
    GameObject& object = chestLabelTemplate.Instantiate(world(), &transform());
    auto* label = object.GetComponent<ChestCoinCountLabel>();
    if (!label) return;
    label->AddListerners(chest);
    activeObjects_.emplace_back(Ref<CoinToChestAnimator>(chest), Ref<ChestCoinCountLabel>(*label));
}

// Compares addresses, so a Ref whose chest has gone yields null and can't match.
ChestCoinCountLabel* ChestCoinCountSpawner::LabelOf(const CoinToChestAnimator& chest) const {
    for (const auto& [c, label] : activeObjects_)
        if (c.get() == &chest) return label.get();
    return nullptr;
}

void ChestCoinCountSpawner::LateUpdate() {
    // A chest queued for destruction counts as gone although its Ref still resolves. This pass
    // must come before the placing loop, which dereferences each chest without a test.
    std::erase_if(activeObjects_, [this](const auto& pair) {
        if (pair.first && !pair.first->gameObject().destroyQueued()) return false;
        if (ChestCoinCountLabel* label = pair.second.get()) world().Destroy(label->gameObject());
        return true;
    });
    const Camera* main = Camera::Main(world());
    const auto* own = GetComponent<RectTransform>();
    if (!main || !own) return;
    for (const auto& [chest, label] : activeObjects_) {
        auto* rect = label ? label->GetComponent<RectTransform>() : nullptr;
        if (!rect || !chest->chestPosition) continue;
        // World to screen goes through the main camera, screen to local through the UI camera. A
        // local point of (40, -20) with the default offset puts the label at (40, 80).
        const glm::vec3 screen = main->WorldToScreenPoint(chest->chestPosition->position());
        glm::vec2 local{0};
        if (own->ScreenPointToLocalPoint(glm::vec2(screen), uiCamera.get(), local))
            rect->SetAnchoredPosition(local + offset);
    }
}

}  // namespace zorbel
