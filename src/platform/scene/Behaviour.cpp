/*
 * Links a behaviour to its world: changes of the enabled flag reach the lifecycle calls, and
 * routines go to the world's runner.
 */
#include "platform/scene/Behaviour.hpp"

#include "platform/core/Log.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/World.hpp"

namespace zorbel {

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && !destroyed() && gameObject().activeInHierarchy();
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Before waking, or under an inactive object, only the flag changes.
    if (!awoken_ || destroyed() || !gameObject().activeInHierarchy()) return;
    if (value)
        world().EnableBehaviour(*this);
    else
        world().DisableBehaviour(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (destroyed() || !gameObject().activeInHierarchy()) {
        Log::Warning("Routine not started: {0} is inactive", gameObject().name());
        return {};
    }
    // The token lets the runner end the routine once this component is gone; the address is the
    // key StopAllRoutines matches.
    return world().routines().Start(std::move(routine), token(), this);
}

void Behaviour::StopRoutine(const RoutineHandle& handle) { world().routines().Stop(handle); }

void Behaviour::StopAllRoutines() { world().routines().StopAll(this); }

}  // namespace zorbel
