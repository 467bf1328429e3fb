#pragma once
// Liveness of scene objects. Every object and component owns a Lifetime; the
// routines, tweens, subscriptions and references bound to it hold a LifeToken
// and check it before they touch their target, so nothing runs on, or reads,
// an object after it is destroyed.
#include <memory>

namespace zorbel {

/// A read-only view of a Lifetime. A default token is never alive.
class LifeToken {
public:
    LifeToken() = default;
    bool Alive() const { return alive_ && *alive_; }
    explicit operator bool() const { return Alive(); }
    /// True when both tokens watch the same lifetime.
    bool SameAs(const LifeToken& other) const { return alive_ == other.alive_; }

private:
    friend class Lifetime;
    explicit LifeToken(std::shared_ptr<const bool> alive) : alive_(std::move(alive)) {}
    std::shared_ptr<const bool> alive_;
};

/// Owned by whatever lives; ends when End() is called or it is destroyed.
class Lifetime {
public:
    Lifetime() : alive_(std::make_shared<bool>(true)) {}
    ~Lifetime() { End(); }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    LifeToken Token() const { return LifeToken(alive_); }
    bool Alive() const { return *alive_; }
    void End() { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_;
};

}  // namespace zorbel
