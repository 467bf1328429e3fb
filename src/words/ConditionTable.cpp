/*
 * Keeps a bit set per position and grows the list only when a position is first written. A
 * position beyond the list therefore means the same as one with no bits set, and both reading and
 * comparing rely on that.
 */
#include "words/ConditionTable.hpp"

namespace zorbel {

// The reference lasts only until a later call grows the vector.
ConditionTable::Bits& ConditionTable::Slot(int position) {
    const unsigned slot = static_cast<unsigned>(position) % 32u;
    if (slot >= positions_.size()) positions_.resize(slot + 1, Bits{});
    return positions_[slot];
}

std::uint32_t ConditionTable::Mask(char32_t code) const {
    if (code >= kCodes) return 0;
    std::uint32_t mask = 0;
    for (std::size_t p = 0; p < positions_.size(); ++p)
        if ((positions_[p][code >> 6] >> (code & 63)) & 1u) mask |= 1u << p;
    return mask;
}

void ConditionTable::Set(char32_t code, int position) {
    if (code >= kCodes) return;
    // The upper bits of the code choose one of four words and the low six the bit: "a" is 97, so
    // word 1, bit 33.
    Slot(position)[code >> 6] |= std::uint64_t{1} << (code & 63);
}

void ConditionTable::Reset(char32_t code, int position) {
    if (code >= kCodes) return;
    Slot(position)[code >> 6] &= ~(std::uint64_t{1} << (code & 63));
}

void ConditionTable::SetAll(int position) { Slot(position).fill(~std::uint64_t{0}); }

bool ConditionTable::operator==(const ConditionTable& other) const {
    const std::size_t n = positions_.size() > other.positions_.size() ? positions_.size() : other.positions_.size();
    for (std::size_t p = 0; p < n; ++p) {
        const Bits zero{};
        const Bits& a = p < positions_.size() ? positions_[p] : zero;
        const Bits& b = p < other.positions_.size() ? other.positions_[p] : zero;
        if (a != b) return false;
    }
    return true;
}

}  // namespace zorbel
