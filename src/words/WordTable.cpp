/*
 * An open-addressing hash table over one text buffer. Each record lies in the buffer as text,
 * affix keys and phonetic code with one byte between them, and a slot holds just its offset and
 * lengths. Reset takes the buffer and sizes the arrays, then Add hashes and places each record;
 * slotOf_ maps the order of adding to slots, so indices survive growth. Lookups go through Probe,
 * which asks a small bit filter before it walks the slots. The views handed out point into the
 * buffer and end with the next Reset.
 */
#include "words/WordTable.hpp"

#include <bit>
#include <cstring>

namespace zorbel {
namespace {

// Short texts are the rule here; a call to memcmp costs more than the compare.
inline bool SameBytes(const char* a, const char* b, std::size_t n) {
    // The first and last 8 bytes may overlap, which covers up to 16 bytes without a loop: for n =
    // 11 they are bytes 0-7 and 3-10. For n = 20 the memcmp checks the 4 bytes left between them.
    if (n >= 8) {
        std::uint64_t x, y, u, v;
        std::memcpy(&x, a, 8);
        std::memcpy(&y, b, 8);
        std::memcpy(&u, a + n - 8, 8);
        std::memcpy(&v, b + n - 8, 8);
        if (((x ^ y) | (u ^ v)) != 0) return false;
        return n <= 16 || std::memcmp(a + 8, b + 8, n - 16) == 0;
    }
    // The same overlap with 4 bytes: n = 6 compares bytes 0-3 and 2-5.
    if (n >= 4) {
        std::uint32_t x, y, u, v;
        std::memcpy(&x, a, 4);
        std::memcpy(&y, b, 4);
        std::memcpy(&u, a + n - 4, 4);
        std::memcpy(&v, b + n - 4, 4);
        return ((x ^ y) | (u ^ v)) == 0;
    }
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// The shifts fold the high half into the low bits, which matter most because the slot is picked by
// the low bits of the hash.
inline std::uint64_t Mix(std::uint64_t h) {
    h ^= h >> 32;
    h *= 0xd6e8feb86659fd93ULL;
    h ^= h >> 32;
    return h;
}

}  // namespace

std::uint64_t WordTable::Hash(std::string_view text) {
    // Fixed-size loads only: a memcpy of a variable length would be a call.
    const char* p = text.data();
    const std::size_t length = text.size();
    std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ (length * 0xff51afd7ed558ccdULL);
    std::uint64_t v = 0;
    if (length >= 8) {
        std::size_t n = length;
        // Stops with 1 to 8 bytes left, which the load after it takes from the end of the text.
        // For 20 bytes the loads start at 0, 8 and 12.
        while (n > 8) {
            std::memcpy(&v, p, 8);
            h = Mix(h ^ v) * 0x9E3779B97F4A7C15ULL;
            p += 8;
            n -= 8;
        }
        std::memcpy(&v, text.data() + length - 8, 8);
    } else if (length >= 4) {
        std::uint32_t a, b;
        std::memcpy(&a, p, 4);
        std::memcpy(&b, p + length - 4, 4);
        v = (static_cast<std::uint64_t>(a) << 32) | b;
    } else if (length > 0) {
        // First, middle and last byte cover every byte of a text of 1 to 3. "a" and "aa" give the
        // same v and differ through the length mixed into h.
        v = (static_cast<std::uint64_t>(static_cast<unsigned char>(p[0])) << 16) |
            (static_cast<std::uint64_t>(static_cast<unsigned char>(p[length >> 1])) << 8) |
            static_cast<unsigned char>(p[length - 1]);
    }
    return Mix(h ^ v ^ (static_cast<std::uint64_t>(length) << 59));
}

void WordTable::Reset(std::string storage, std::size_t expectedCount) {
    storage_ = std::move(storage);
    slotOf_.clear();
    slotOf_.shrink_to_fit();
    slotOf_.reserve(expectedCount);
    codeLength_.clear();
    codeLength_.shrink_to_fit();
    codeLength_.reserve(expectedCount);
    longs_.clear();
    // At most half full, so a miss ends at an empty slot after a step or two.
    const std::size_t slots = std::bit_ceil(std::max<std::size_t>(16, expectedCount * 2));
    slots_.assign(slots, Slot{});
    slots_.shrink_to_fit();
    mask_ = slots - 1;
    filter_.assign(slots / 8, 0);
    filter_.shrink_to_fit();
    filterMask_ = filter_.size() - 1;
}

WordTable::Lengths WordTable::LengthsOf(const Slot& s) const {
    // AddHashed marks all three lengths as kLong when one is too long, and the real ones are then
    // in longs_ under the record's index.
    if (s.textLength == kLong || s.keysLength == kLong || codeLength_[s.index] == kLong) return longs_.at(s.index);
    return {s.textLength, s.keysLength, codeLength_[s.index]};
}

// Does not look for duplicates and needs a free slot, or the loop would not end; AddHashed sees to
// both. Tag 0 means an empty slot.
std::size_t WordTable::Place(std::uint64_t hash, const Slot& slot) {
    std::uint64_t i = hash & mask_;
    while (slots_[i].tag != 0) i = (i + 1) & mask_;
    slots_[i] = slot;
    FilterWord(hash) |= FilterBits(hash);
    return i;
}

void WordTable::Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    mask_ = slots_.size() - 1;
    filter_.assign(slots_.size() / 8, 0);
    filterMask_ = filter_.size() - 1;
    // Slots move but indices do not, as slotOf_ is updated in place. The text is hashed again
    // because a slot keeps only a tag of its hash, and the filter is refilled by Place since its
    // mask changed too.
    for (std::uint32_t& at : slotOf_) {
        const Slot& s = old[at];
        const std::string_view text(storage_.data() + s.offset, LengthsOf(s).text);
        at = static_cast<std::uint32_t>(Place(Hash(text), s));
    }
}

bool WordTable::Add(std::uint32_t offset, std::uint32_t textLength, std::uint32_t keysLength, std::uint32_t codeLength) {
    return AddHashed(Hash(std::string_view(storage_.data() + offset, textLength)), offset, textLength, keysLength,
                     codeLength);
}

// The hash must be the one Hash gives for this text, since Grow and the lookups compute it anew. A
// text already present returns false and changes nothing.
bool WordTable::AddHashed(std::uint64_t hash, std::uint32_t offset, std::uint32_t textLength, std::uint32_t keysLength,
                          std::uint32_t codeLength) {
    const std::string_view text(storage_.data() + offset, textLength);
    if (Probe(text, hash) != nullptr) return false;
    // Counts the new record: 16 slots take 8 records, and the ninth doubles them first. Staying
    // half empty is what lets Probe end.
    if ((slotOf_.size() + 1) * 2 > slots_.size()) Grow();
    const auto index = static_cast<std::uint32_t>(slotOf_.size());
    // kLong itself is the marker, so a length equal to it must count as long too.
    const bool isLong = textLength >= kLong || keysLength >= kLong || codeLength >= kLong;
    if (isLong) longs_[index] = {textLength, keysLength, codeLength};
    const auto clip = [isLong](std::uint32_t n) { return static_cast<std::uint16_t>(isLong ? kLong : n); };
    slotOf_.push_back(static_cast<std::uint32_t>(
        Place(hash, Slot{Tag(hash), offset, index, clip(textLength), clip(keysLength)})));
    codeLength_.push_back(clip(codeLength));
    return true;
}

const WordTable::Slot* WordTable::Probe(std::string_view text, std::uint64_t hash) const {
    if (slots_.empty()) return nullptr;
    const std::uint64_t bits = FilterBits(hash);
    // A missing bit proves the text was never added. All bits set proves nothing, as other texts
    // may have set them, so the slots decide.
    if ((FilterWord(hash) & bits) != bits) return nullptr;
    const std::uint32_t tag = Tag(hash);
    for (std::uint64_t i = hash & mask_;; i = (i + 1) & mask_) {
        const Slot& slot = slots_[i];
        if (slot.tag == 0) return nullptr;
        // A differing tag skips the slot without reading the buffer; an equal one still needs the
        // length and byte comparison.
        if (slot.tag != tag) continue;
        const std::size_t length = slot.textLength == kLong ? longs_.at(slot.index).text : slot.textLength;
        if (length == text.size() && SameBytes(storage_.data() + slot.offset, text.data(), text.size())) return &slot;
    }
}

std::int32_t WordTable::Find(std::string_view text) const {
    const Slot* slot = Probe(text, Hash(text));
    return slot == nullptr ? -1 : static_cast<std::int32_t>(slot->index);
}

bool WordTable::FindKeys(std::string_view text, std::string_view& keys) const {
    const Slot* slot = Probe(text, Hash(text));
    if (slot == nullptr) return false;
    const std::size_t length = slot->keysLength == kLong ? longs_.at(slot->index).keys : slot->keysLength;
    // The + 1 steps over the byte after the text. A word without keys gives true with an empty
    // view; for an unknown word `keys` is left as it was.
    keys = length ? std::string_view(storage_.data() + slot->offset + text.size() + 1, length) : std::string_view();
    return true;
}

WordTable::Record WordTable::At(std::size_t index) const {
    const Slot& s = slots_[slotOf_[index]];
    const Lengths n = LengthsOf(s);
    const char* base = storage_.data();
    // With offset 10, a text of 4 and keys of 2, the keys start at 15 and the code at 18. The byte
    // between parts is counted even when the keys are empty. The index is not checked and must be
    // below the number of records.
    const std::size_t keys = s.offset + n.text + 1;
    const std::size_t code = keys + n.keys + 1;
    return {std::string_view(base + s.offset, n.text), n.keys ? std::string_view(base + keys, n.keys) : std::string_view(),
            n.code ? std::string_view(base + code, n.code) : std::string_view()};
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
