#pragma once
// The base of a component that is the one of its kind in its world (the
// settings, the score, the level loader ...). It registers itself with the
// world when it wakes, under its own type and under each of the `Also` types
// it serves as, and leaves when it is destroyed; Instance() finds it in the
// world that is running now. A service that must register at another moment
// (later, or only in some builds) overrides Awake and calls RegisterService
// itself.
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/World.hpp"

namespace zorbel {

template <class T, class... Also>
class Service : public Behaviour {
public:
    /// The one registered in the current world; null when there is no world or it has none.
    static T* Instance() { return CurrentService<T>(); }

protected:
    void Awake() override { RegisterService(); }
    void OnDestroy() override { UnregisterService(); }

    /// Makes this the one of its kind for as long as it lives (a later one replaces it).
    void RegisterService() {
        T& self = static_cast<T&>(*this);
        world().services().template Register<T>(self, token());
        (world().services().template Register<Also>(static_cast<Also&>(self), token()), ...);
    }
    /// Leaves the world's services, unless a newer one of its kind has taken the place.
    void UnregisterService() {
        const T* self = static_cast<const T*>(this);
        world().services().template Unregister<T>(self);
        (world().services().template Unregister<Also>(static_cast<const Also*>(self)), ...);
    }
};

}  // namespace zorbel
