#pragma once
// A component with a lifecycle, called by the world:
//   Awake      once, when the component first becomes active in the hierarchy
//              (after the whole scene or template it belongs to is built);
//   OnEnable   each time it becomes enabled and active;
//   Start      once, before its first Update, in the first frame after it was enabled;
//   Update     every frame; then the routine and tween phases; then
//   LateUpdate every frame, after all updates;
//   OnDisable  each time it stops being enabled and active (also before destruction);
//   OnDestroy  once, when it is destroyed at the end of a frame.
// Deactivating its object stops the behaviour's routines; disabling it does not.
#include "platform/routine/Routine.hpp"
#include "platform/scene/Component.hpp"

namespace zorbel {

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    /// Calls OnEnable or OnDisable at once when the state changes while the object is active.
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    /// Runs the routine now up to its first wait; it then belongs to this behaviour.
    /// Not started (a warning line) while the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    /// Ends every routine of this behaviour at once; one running right now ends at its next wait.
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class GameObject;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;
    bool destroyCalled_ = false;
};

}  // namespace zorbel
