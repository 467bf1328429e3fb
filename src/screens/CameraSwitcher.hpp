#pragma once
#include "platform/scene/Service.hpp"
#include "platform/core/Ref.hpp"
#include "screens/CameraSet.hpp"

#include <string>
#include <vector>

namespace zorbel {

class GameObject;
class Transform;

/// Chooses which of the main scene's camera sets films the level, points the
/// sets' table shots at the level's camera targets, and switches between the
/// table shot and a player shot by turning the cameras' objects on and off;
/// the camera brain films through whichever is live and blends by its own
/// settings. One instance lives in the main scene; the static operations act
/// on it and do nothing while there is none.
class CameraSwitcher : public Service<CameraSwitcher> {
public:
    std::vector<CameraSet> cameraSets;
    /// While true, SwitchToDefault leaves the cameras alone.
    bool isAtFinish = false;
    int currentCameraSetIndex = 0;

    /// Makes the first set named exactly `name` current; no such set changes nothing.
    static void SetCameraSet(const std::string& name);
    /// Turns on the set's container and every other set's off; an index out of range changes nothing.
    static void SetCameraSet(int index);
    /// Every set's table shot follows `target` and looks at `lookAtTarget`; player shots are left alone.
    static void SetTarget(Transform* target, Transform* lookAtTarget);
    /// Turns the current set's table shot on, unless at the finish.
    static void SwitchToDefault();
    /// Leaves the player shot for the current set's table shot.
    static void SwitchToZoomOut();
    /// Films `player` with the current set's player shot instead of the table shot.
    static void ZoomInOnPlayer(GameObject& player);
    /// Clears the finish and goes back to the table shot.
    static void ResetForLevel();

protected:

private:
    CameraSet* CurrentSet();
};

}  // namespace zorbel
