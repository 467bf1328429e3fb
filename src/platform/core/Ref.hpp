#pragma once
// A reference to a scene object or component that reads as absent once its
// target is destroyed: the one safe way to keep hold of something across
// frames (labels that outlive a level, seats destroyed between matches).
#include "platform/core/Lifetime.hpp"

#include <cassert>

namespace zorbel {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), token_(target ? target->token() : LifeToken{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// The target, or nullptr when none was set or it has been destroyed.
    T* get() const { return token_.Alive() ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        assert(get() && "Ref read after its target was destroyed; test it first");
        return get();
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { *this = Ref(); }

private:
    T* target_ = nullptr;
    LifeToken token_;
};

}  // namespace zorbel
