#pragma once
// The single instances a game has (its settings, its score, its screens, the
// name tables ...), kept by the world that runs the game instead of in
// globals, so two worlds never share one and none outlives its world.
//
// A component that is the one of its kind registers itself with its own life
// token: it reads as absent as soon as it is destroyed, whoever forgot to
// unregister it. A plain object the world should own is made on first use.
#include "platform/core/Lifetime.hpp"

#include <cstddef>
#include <memory>
#include <vector>

namespace zorbel {

class Services {
public:
    Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// Makes `service` the one of its kind while `token` is alive; a later Register replaces it.
    template <class T>
    void Register(T& service, LifeToken token) {
        Slot& s = SlotFor<T>();
        s.target = &service;
        s.token = std::move(token);
        s.bound = true;
    }
    /// Makes `service`, which is no component, the one of its kind until it is unregistered;
    /// it must outlive its registration.
    template <class T>
    void Register(T& service) {
        Slot& s = SlotFor<T>();
        s.target = &service;
        s.token = LifeToken{};
        s.bound = false;
    }
    /// Forgets the registered one, but only if it is still `service` (a newer one stays).
    template <class T>
    void Unregister(const T* service) {
        Slot& s = SlotFor<T>();
        if (s.target == service && !s.owned) s = Slot{};
    }
    /// The registered one of its kind, or nullptr when none is registered or it is gone.
    template <class T>
    T* Find() const {
        const std::size_t id = TypeId<T>();
        if (id >= slots_.size()) return nullptr;
        const Slot& s = slots_[id];
        if (!s.target || (s.bound && !s.token.Alive())) return nullptr;
        return static_cast<T*>(s.target);
    }
    /// The world's own one of its kind, made with T's default constructor on first use.
    template <class T>
    T& Own() {
        Slot& s = SlotFor<T>();
        if (!s.owned) {
            auto made = std::make_shared<T>();
            s.target = made.get();
            s.owned = std::move(made);
            s.bound = false;
        }
        return *static_cast<T*>(s.target);
    }

private:
    struct Slot {
        void* target = nullptr;
        LifeToken token;
        bool bound = false;
        std::shared_ptr<void> owned;
    };

    static std::size_t NextTypeId();
    template <class T>
    static std::size_t TypeId() {
        static const std::size_t id = NextTypeId();
        return id;
    }
    template <class T>
    Slot& SlotFor() {
        const std::size_t id = TypeId<T>();
        if (id >= slots_.size()) slots_.resize(id + 1);
        return slots_[id];
    }

    std::vector<Slot> slots_;
};

}  // namespace zorbel
