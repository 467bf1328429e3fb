#pragma once
// Which characters may stand at each position of an affix or phonetic
// condition. Conceptually it is 256 masks, one per character code 0-255, where
// bit p of a character's mask (p taken mod 32) lets the character stand at
// position p. We keep one 256-bit set per position actually used instead: a
// few thousand affix entries would otherwise cost a kilobyte each, and the
// test of a position then reads one word of one set.
#include <array>
#include <cstdint>
#include <vector>

namespace zorbel {

class ConditionTable {
public:
    /// The number of character codes that have a mask.
    static constexpr int kCodes = 256;

    /// Clears every mask.
    void Clear() { positions_.clear(); }
    /// The mask of a character code (0 for codes outside 0-255).
    std::uint32_t Mask(char32_t code) const;
    std::uint32_t operator[](char32_t code) const { return Mask(code); }
    /// Sets bit p of the mask of one code (no effect for codes above 255).
    void Set(char32_t code, int position);
    /// Clears bit p of the mask of one code.
    void Reset(char32_t code, int position);
    /// Sets bit p in all 256 masks.
    void SetAll(int position);
    /// True when the character may stand at the position.
    bool Allows(char32_t code, int position) const {
        if (code >= kCodes) return false;
        const unsigned slot = static_cast<unsigned>(position) % 32u;
        if (slot >= positions_.size()) return false;
        return (positions_[slot][code >> 6] >> (code & 63)) & 1u;
    }
    bool operator==(const ConditionTable& other) const;

private:
    using Bits = std::array<std::uint64_t, 4>;
    Bits& Slot(int position);

    std::vector<Bits> positions_;
};

}  // namespace zorbel
