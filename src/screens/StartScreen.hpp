#pragma once
// The start panel's face: the level about to be played, the play button that
// breathes while it waits, and a row of further buttons under it. The level
// waits behind this screen until the player taps it (see the level wiring's
// StartOnTap); the tap itself is the start panel's button and touch area.
//
// The row lays out whatever buttons are put in it side by side, centred, in
// child order, so another screen's button only has to be made under it.
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/tween/Tween.hpp"

#include <string>

namespace zorbel {

class Text;
class Transform;

class StartScreen : public Behaviour {
public:
    /// Shows the level number; "{0}" is the number.
    Ref<Text> levelLabel;
    std::string levelFormat = "LEVEL {0}";
    /// What kind of level it is: "A TABLE OF {0}" or "A TOURNAMENT OF {0}"; may be absent.
    Ref<Text> kindLabel;
    std::string tableFormat = "A TABLE OF {0}";
    std::string tournamentFormat = "A TOURNAMENT OF {0}";
    /// The play button's holder, which breathes (scales up and down) while the screen is up.
    Ref<Transform> playButton;
    /// The row of further buttons; its active children stand side by side, `rowSpacing` apart.
    Ref<Transform> buttonRow;
    float rowSpacing = 36;

    /// Places the row's buttons now; also done every frame after the updates.
    void LayoutRow();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override { LayoutRow(); }

private:
    Tween breathe_;
};

}  // namespace zorbel
