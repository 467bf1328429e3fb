#pragma once
// Keeps a count label over every chest at the table, on the screen layer, so
// that a count is never hidden by a figure or the table: one label per chest,
// made when the chest's seat is set up, moved after all per-frame updates to
// where the chest's mouth stands on the screen, and removed in the frame
// after its chest is gone.
#include "platform/camera/Camera.hpp"
#include "platform/core/Ref.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/scene/Service.hpp"

#include <glm/vec2.hpp>

#include <utility>
#include <vector>

namespace zorbel {

class ChestCoinCountLabel;
class CoinToChestAnimator;

class ChestCoinCountSpawner : public Service<ChestCoinCountSpawner> {
public:
    /// Builds an object that carries a ChestCoinCountLabel.
    Prefab chestLabelTemplate;
    Ref<Camera> uiCamera;
    glm::vec2 offset{0, 100};

    /// Gives `chest` a label that follows its count; a chest that has one keeps it.
    void SpawnChestUI(CoinToChestAnimator& chest);
    /// The label kept over `chest`; nullptr when it has none.
    ChestCoinCountLabel* LabelOf(const CoinToChestAnimator& chest) const;

protected:
    void LateUpdate() override;

private:
    std::vector<std::pair<Ref<CoinToChestAnimator>, Ref<ChestCoinCountLabel>>> activeObjects_;
};

}  // namespace zorbel
