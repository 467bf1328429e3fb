#pragma once
// The rules of the current turn, held on the level's controller object. The
// controller replaces the whole set whenever the letter changes; the seats
// validate submitted words against it and the rule label shows the active rule.
#include "game/WordRule.hpp"
#include "platform/scene/Behaviour.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorbel {

class ZorbelRules : public Behaviour {
public:
    /// Replaces the set with these rules, sorted by ascending priority; the old rules are dropped.
    void InitRules(std::vector<std::shared_ptr<WordRule>> rules);
    /// Runs the rules in order; the first refusal's message comes back, empty when all pass.
    bool Validate(const std::string& word, std::string& message) const;
    /// The highest-priority rule; nullptr before the first InitRules or for an empty set.
    std::shared_ptr<WordRule> GetActiveRule() const;

    /// The current rules in ascending priority; absent until the first InitRules.
    const std::optional<std::vector<std::shared_ptr<WordRule>>>& rules() const { return rules_; }

private:
    std::optional<std::vector<std::shared_ptr<WordRule>>> rules_;
};

}  // namespace zorbel
