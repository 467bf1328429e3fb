#pragma once
// Fits the table shot to the level on the table: it widens or narrows the
// live table camera's view, easing, until the seats' names, figures and
// chests fill the play area above the keyboard's place, with every chest
// and name on the screen. Three seats are filmed closer than six; the aim
// stays the layout's, so only the zoom changes. It leaves a player shot, and
// a shot in the middle of a blend, alone.
#include "platform/core/Ref.hpp"
#include "platform/scene/Behaviour.hpp"

namespace zorbel {

class Camera;
class CameraBrain;
class SetLevelReferences;
class VirtualCamera;

class TableFraming : public Behaviour {
public:
    /// The view never opens wider than this or closes tighter than the other, in degrees.
    float widest = 75;
    float tightest = 30;
    /// Share of the way to the fitted view gone in a second.
    float rate = 5;

    /// The view, in degrees, that fits the seats now seen by the main camera; 0 when there is nothing to fit.
    float FittedFieldOfView() const;

protected:
    void LateUpdate() override;

private:
    // Found once and again only when gone (a new level brings its own references), not by a walk
    // over every object each frame.
    CameraBrain* Brain();
    SetLevelReferences* References() const;
    const Camera* Eye() const;

    Ref<CameraBrain> brain_;
    mutable Ref<Camera> eye_;
    mutable Ref<SetLevelReferences> references_;
};

}  // namespace zorbel
