#pragma once
// The indexed form of a dictionary's affix rules that word lookup walks.
// Taking a suffix off can only give a new string when the word ends with the
// entry's added text, so the suffix entries are bucketed by the last byte of
// that text (and the prefix entries by its first byte). A lookup walks just
// the bucket of the word's last (first) byte, which holds the entries in the
// same order as the rule tables, so every answer and every recorded
// candidate, in order, is what a walk over all the rules would give.
// Built once after loading; it points into the rule tables, which are not
// changed after that.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "words/AffixRuleCollection.hpp"
#include "words/CandidateList.hpp"
#include "words/WordTable.hpp"

namespace zorbel {

class AffixLookup {
public:
    /// How a lookup ended.
    enum class Hit { None, BaseWord, Suffix, Prefix };
    struct Result {
        Hit hit = Hit::None;
        std::string_view baseWord;  // the base word found (valid until the next lookup)
        std::string_view key;       // the key of the rule whose form it was
    };

    /// Indexes the rules in their tables' order.
    void Build(const AffixRuleCollection& prefixRules, const AffixRuleCollection& suffixRules);
    /// Looks the word up and records the tried candidates in `possible` (emptied first).
    Result Contains(std::string_view word, const WordTable& baseWords, CandidateList& possible);

private:
    struct Compiled {
        std::string_view add;
        std::string_view strip;
        std::string_view key;  // the first character of the rule's name
        const ConditionTable* condition;
        std::int64_t addLength;    // in characters
        std::int64_t stripLength;  // in characters
        std::int32_t conditionCount;
        bool combine;
        bool stripAscii;
    };
    // Entries bucketed by one byte of their added text, in table order.
    struct Buckets {
        std::vector<Compiled> entries;
        std::vector<std::uint32_t> order;
        std::uint32_t starts[257] = {};
        void Build(const AffixRuleCollection& rules, bool byLastByte);
        std::span<const std::uint32_t> For(unsigned char byte) const {
            return {order.data() + starts[byte], order.data() + starts[byte + 1]};
        }
    };

    bool Found(const WordTable& baseWords, std::string_view key) const;

    Buckets suffixes_;
    Buckets prefixes_;
    // Reused between lookups so that a lookup allocates nothing once warm.
    std::string candidate_;
    CandidateList combinable_;
    std::vector<std::int64_t> combinableLengths_;
};

}  // namespace zorbel
