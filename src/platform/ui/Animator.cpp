/*
 * Keeps the pending triggers free of duplicates while the history takes every call: setting "Open"
 * twice leaves one pending entry and two in the history.
 */
#include "platform/ui/Animator.hpp"

#include <algorithm>

namespace zorbel {

void Animator::SetTrigger(const std::string& name) {
    if (!IsTriggerSet(name)) pending_.push_back(name);
    history_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) { std::erase(pending_, name); }

bool Animator::IsTriggerSet(const std::string& name) const {
    return std::find(pending_.begin(), pending_.end(), name) != pending_.end();
}

}  // namespace zorbel
