#pragma once
// A multicast event: a list of callbacks raised in subscription order.
// Raising with no subscribers does nothing. Raise works on a copy of the list,
// so a listener may unsubscribe itself or others, or subscribe new ones, while
// it is called: those removed are not called afterwards, those added are
// called from the next raise on. A subscription ends when its Connection is
// dropped, or when the owner it was bound to is destroyed.
#include "platform/core/Lifetime.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zorbel {

/// Ends one subscription when it is reset or destroyed; safe if the event died first.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    Connection(Connection&& other) noexcept : disconnect_(std::move(other.disconnect_)) { other.disconnect_ = {}; }
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            disconnect_ = std::move(other.disconnect_);
            other.disconnect_ = {};
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (disconnect_) {
            auto d = std::move(disconnect_);
            disconnect_ = {};
            d();
        }
    }
    /// Keeps the subscription for the event's whole life.
    void Release() { disconnect_ = {}; }

private:
    std::function<void()> disconnect_;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Subscribes for as long as the returned connection is held.
    [[nodiscard]] Connection Subscribe(Handler handler) {
        const Id id = Add(std::move(handler), LifeToken{}, false);
        std::weak_ptr<State> weak = state_;
        return Connection([weak, id] {
            if (auto s = weak.lock()) Remove(*s, id);
        });
    }

    /// Subscribes until the owner is destroyed or Unsubscribe(id) is called.
    Id Subscribe(const LifeToken& owner, Handler handler) { return Add(std::move(handler), owner, true); }

    void Unsubscribe(Id id) { Remove(*state_, id); }

    /// Calls every live subscriber with the arguments.
    void Raise(Args... args) const {
        if (state_->slots.empty()) return;
        const auto slots = state_->slots;  // shared_ptr copies: see the class comment
        for (const auto& slot : slots) {
            if (!slot->active) continue;
            if (slot->bound && !slot->owner.Alive()) {
                slot->active = false;
                continue;
            }
            slot->handler(args...);
        }
        Prune(*state_);
    }

    /// Number of subscriptions that would be called now.
    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& s : state_->slots) n += s->active && (!s->bound || s->owner.Alive());
        return n;
    }

    void Clear() {
        for (auto& s : state_->slots) s->active = false;
        state_->slots.clear();
    }

private:
    struct Slot {
        Id id;
        Handler handler;
        LifeToken owner;
        bool bound;
        bool active = true;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        Id nextId = 1;
    };

    Id Add(Handler handler, LifeToken owner, bool bound) {
        const Id id = state_->nextId++;
        state_->slots.push_back(std::make_shared<Slot>(Slot{id, std::move(handler), std::move(owner), bound}));
        return id;
    }
    static void Remove(State& s, Id id) {
        for (auto& slot : s.slots)
            if (slot->id == id) slot->active = false;
        Prune(s);
    }
    static void Prune(State& s) {
        std::erase_if(s.slots, [](const std::shared_ptr<Slot>& slot) {
            return !slot->active || (slot->bound && !slot->owner.Alive());
        });
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace zorbel
