#pragma once
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"

namespace zorbel {

class Image;
class Text;

/// The level number at the top of the screen, refreshed every frame from the
/// level loader, so it counts on past the last level scene (the fourth level
/// of a game with three scenes reads 4). Its bar is kept empty.
class UILevelProgressBar : public Behaviour {
public:
    Ref<Image> fill;
    /// The level's player transform, handed over by the level wiring for every level.
    Ref<Transform> player;
    Ref<Text> levelLabel;

protected:
    void Update() override;
};

}  // namespace zorbel
