#pragma once
// One way a rule derives a form: strip characters off the word's end (suffix)
// or start (prefix), add others, when the word's last or first characters
// meet the condition.
#include <cstdint>
#include <string>

#include "words/ConditionTable.hpp"

namespace zorbel {

struct AffixEntry {
    std::string StripCharacters;
    std::string AddCharacters;
    ConditionTable Condition;
    std::int32_t ConditionCount = 0;
};

}  // namespace zorbel
