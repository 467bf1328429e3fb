#pragma once
// The animation controller of a model: the game only fires named triggers at
// it ("Open", "Death"). A set trigger stays pending until it is reset; the
// headless backend plays no animation and keeps the pending triggers and
// every trigger set, in order, for tests to read.
#include "platform/scene/Behaviour.hpp"

#include <string>
#include <vector>

namespace zorbel {

class Animator : public Behaviour {
public:
    /// Marks the trigger pending and records it.
    void SetTrigger(const std::string& name);
    /// Clears the pending trigger; nothing happens if it was not set.
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;

    /// Every trigger set so far, oldest first.
    const std::vector<std::string>& triggerHistory() const { return history_; }
    /// The last trigger set; empty when none has been.
    std::string lastTrigger() const { return history_.empty() ? std::string() : history_.back(); }

private:
    std::vector<std::string> pending_;
    std::vector<std::string> history_;
};

}  // namespace zorbel
