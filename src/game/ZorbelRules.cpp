/*
 * Keeps the turn's rules sorted by priority, so that checking runs from the lowest up and the last
 * one is the active rule.
 */
#include "game/ZorbelRules.hpp"

#include <algorithm>

namespace zorbel {

void ZorbelRules::InitRules(std::vector<std::shared_ptr<WordRule>> rules) {
    // A missing rule would only fail later, on the player's first word.
    std::erase(rules, nullptr);
    // Stable: among equal priorities the given order stays, and the last of the highest becomes
    // active.
    std::stable_sort(rules.begin(), rules.end(),
                     [](const auto& a, const auto& b) { return a->GetPriority() < b->GetPriority(); });
    rules_ = std::move(rules);
}

bool ZorbelRules::Validate(const std::string& word, std::string& message) const {
    if (rules_)
        for (const auto& rule : *rules_)
            if (!rule->IsValid(word, message)) return false;
    // Also reached with no rules set, when the word simply passes.
    message.clear();
    return true;
}

std::shared_ptr<WordRule> ZorbelRules::GetActiveRule() const {
    if (!rules_ || rules_->empty()) return nullptr;
    return rules_->back();
}

}  // namespace zorbel
