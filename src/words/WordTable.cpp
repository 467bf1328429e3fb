#include "words/WordTable.hpp"

#include <bit>
#include <cstring>

namespace zorbel {
namespace {

inline std::uint64_t Mix(std::uint64_t h) {
    h ^= h >> 32;
    h *= 0xd6e8feb86659fd93ULL;
    h ^= h >> 32;
    return h;
}

}  // namespace

std::uint64_t WordTable::Hash(std::string_view text) {
    const char* p = text.data();
    std::size_t n = text.size();
    std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ (n * 0xff51afd7ed558ccdULL);
    while (n >= 8) {
        std::uint64_t v;
        std::memcpy(&v, p, 8);
        h = Mix(h ^ v) * 0x9E3779B97F4A7C15ULL;
        p += 8;
        n -= 8;
    }
    std::uint64_t v = 0;
    if (n != 0) std::memcpy(&v, p, n);
    return Mix(h ^ v ^ (static_cast<std::uint64_t>(n) << 59));
}

void WordTable::Reset(std::string storage, std::size_t expectedCount) {
    storage_ = std::move(storage);
    entries_.clear();
    entries_.shrink_to_fit();
    entries_.reserve(expectedCount);
    // At most half full, so a miss ends at an empty slot after a step or two.
    const std::size_t slots = std::bit_ceil(std::max<std::size_t>(16, expectedCount * 2));
    slots_.assign(slots, 0);
    slots_.shrink_to_fit();
    mask_ = slots - 1;
}

void WordTable::Place(std::uint64_t hash, std::uint32_t index) {
    std::uint64_t i = hash & mask_;
    while (slots_[i] != 0) i = (i + 1) & mask_;
    slots_[i] = (hash & 0xFFFFFFFF00000000ULL) | (static_cast<std::uint64_t>(index) + 1);
}

void WordTable::Grow() {
    std::vector<std::uint64_t> old;
    old.swap(slots_);
    slots_.assign(old.size() * 2, 0);
    mask_ = slots_.size() - 1;
    for (std::uint64_t slot : old)
        if (slot != 0) {
            const auto index = static_cast<std::uint32_t>(slot & 0xFFFFFFFFu) - 1;
            Place(Hash(TextOf(entries_[index])), index);
        }
}

bool WordTable::Add(std::uint32_t offset, std::uint32_t textLength, std::uint32_t keysLength, std::uint32_t codeLength) {
    const std::string_view text(storage_.data() + offset, textLength);
    const std::uint64_t hash = Hash(text);
    if (FindHashed(text, hash) >= 0) return false;
    if ((entries_.size() + 1) * 2 > slots_.size()) Grow();
    entries_.push_back({offset, textLength, keysLength, codeLength});
    Place(hash, static_cast<std::uint32_t>(entries_.size() - 1));
    return true;
}

std::int32_t WordTable::Find(std::string_view text) const { return FindHashed(text, Hash(text)); }

std::int32_t WordTable::FindHashed(std::string_view text, std::uint64_t hash) const {
    if (slots_.empty()) return -1;
    const std::uint64_t tag = hash & 0xFFFFFFFF00000000ULL;
    for (std::uint64_t i = hash & mask_;; i = (i + 1) & mask_) {
        const std::uint64_t slot = slots_[i];
        if (slot == 0) return -1;
        if ((slot & 0xFFFFFFFF00000000ULL) != tag) continue;
        const auto index = static_cast<std::uint32_t>(slot & 0xFFFFFFFFu) - 1;
        const Entry& e = entries_[index];
        if (e.textLength == text.size() &&
            (text.empty() || std::memcmp(storage_.data() + e.offset, text.data(), text.size()) == 0))
            return static_cast<std::int32_t>(index);
    }
}

WordTable::Record WordTable::At(std::size_t index) const {
    const Entry& e = entries_[index];
    const char* base = storage_.data();
    const std::size_t keys = e.offset + e.textLength + 1;
    const std::size_t code = keys + e.keysLength + 1;
    return {std::string_view(base + e.offset, e.textLength),
            e.keysLength ? std::string_view(base + keys, e.keysLength) : std::string_view(),
            e.codeLength ? std::string_view(base + code, e.codeLength) : std::string_view()};
}

Word WordTable::WordAt(std::size_t index) const {
    const Record r = At(index);
    return Word(std::string(r.Text), std::string(r.AffixKeys), std::string(r.PhoneticCode));
}

std::optional<Word> WordTable::Get(std::string_view text) const {
    const std::int32_t index = Find(text);
    if (index < 0) return std::nullopt;
    return WordAt(static_cast<std::size_t>(index));
}

}  // namespace zorbel
