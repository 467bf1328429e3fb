#pragma once
// One rule of the sound-alike code: the characters it matches at the start of
// the remaining text, where it may fire, and what it outputs or puts back.
#include <cstdint>
#include <string>

#include "words/ConditionTable.hpp"

namespace zorbel {

struct PhoneticRule {
    ConditionTable Condition;
    std::int32_t ConditionCount = 0;
    bool BeginningOnly = false;
    bool EndOnly = false;
    bool ReplaceMode = false;
    std::int32_t ConsumeCount = 0;
    std::int32_t Priority = 0;
    std::string ReplaceString;
};

}  // namespace zorbel
