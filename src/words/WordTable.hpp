#pragma once
// The base words of a dictionary: text -> (affix keys, phonetic code), exact
// and case-sensitive. It is the one big table of the game, so it is built for
// a phone: the loaded file's bytes are the storage (a record is four numbers
// into them), and an open-addressing index of 8-byte slots, each holding part
// of the text's hash, answers a miss mostly without touching the text at all.
// Records keep insertion order; a Word is made only when a caller asks for one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "words/Word.hpp"

namespace zorbel {

class WordTable {
public:
    /// The fields of one record, as views into the table's storage.
    struct Record {
        std::string_view Text;
        std::string_view AffixKeys;
        std::string_view PhoneticCode;
    };

    /// Empties the table and takes `storage` as the bytes that later records
    /// point into; `expectedCount` sizes the index ahead of time.
    void Reset(std::string storage, std::size_t expectedCount);
    /// Empties the table and drops its storage.
    void Clear() { Reset({}, 0); }
    const std::string& Storage() const { return storage_; }

    /// Adds the record whose text starts at `offset` in the storage, with the
    /// affix keys and the phonetic code following it, each after one separator
    /// byte. False, and nothing added, when the text is there already.
    bool Add(std::uint32_t offset, std::uint32_t textLength, std::uint32_t keysLength, std::uint32_t codeLength);
    /// The same, with the text's Hash() computed already.
    bool AddHashed(std::uint64_t hash, std::uint32_t offset, std::uint32_t textLength, std::uint32_t keysLength,
                   std::uint32_t codeLength);
    /// Starts fetching the memory an Add of a text with this hash will touch, so
    /// a loader that hashes a few words ahead does not wait for each slot.
    void Prefetch(std::uint64_t hash) const {
        if (slots_.empty()) return;
        __builtin_prefetch(&slots_[hash & mask_], 1);
        __builtin_prefetch(&filter_[(hash >> 20) & filterMask_], 1);
    }

    /// The record index of the text, or -1.
    std::int32_t Find(std::string_view text) const;
    bool Contains(std::string_view text) const { return Find(text) >= 0; }
    /// True when the text is there, with its affix keys in `keys`; the lookup's
    /// probe, which reads the index slot and the text and nothing else.
    bool FindKeys(std::string_view text, std::string_view& keys) const;
    /// The record at an index below Count().
    Record At(std::size_t index) const;
    /// A Word with the record's text, keys and code.
    Word WordAt(std::size_t index) const;
    /// The Word of the text, or none.
    std::optional<Word> Get(std::string_view text) const;
    std::size_t Count() const { return slotOf_.size(); }

    /// Lengths at and above this are kept outside the slot (only a hostile file has them).
    static constexpr std::uint32_t kLong = 0xFFFF;

    /// The hash the index uses.
    static std::uint64_t Hash(std::string_view text);

private:
    // Everything a probe needs is in its slot, so a hit costs the slot and the text.
    struct Slot {
        std::uint32_t tag;  // high half of the hash, low bit set; 0 = empty
        std::uint32_t offset;
        std::uint32_t index;
        std::uint16_t textLength;  // kLong: see longs_
        std::uint16_t keysLength;  // kLong: see longs_
    };
    struct Lengths {
        std::uint32_t text, keys, code;
    };

    static std::uint32_t Tag(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32) | 1u; }
    const Slot* Probe(std::string_view text, std::uint64_t hash) const;
    Lengths LengthsOf(const Slot& slot) const;
    std::size_t Place(std::uint64_t hash, const Slot& slot);
    void Grow();
    // Two bits of one filter word per text: most candidates a lookup makes are
    // no word at all, and this answers them from a table an eighth of the
    // index's size, without touching the index.
    static std::uint64_t FilterBits(std::uint64_t hash) {
        return (std::uint64_t{1} << ((hash >> 8) & 63)) | (std::uint64_t{1} << ((hash >> 14) & 63));
    }
    std::uint64_t& FilterWord(std::uint64_t hash) { return filter_[(hash >> 20) & filterMask_]; }
    std::uint64_t FilterWord(std::uint64_t hash) const { return filter_[(hash >> 20) & filterMask_]; }

    std::string storage_;
    std::vector<Slot> slots_;
    std::uint64_t mask_ = 0;
    std::vector<std::uint64_t> filter_;
    std::uint64_t filterMask_ = 0;
    // Per record, in insertion order: its slot and its phonetic code's length.
    std::vector<std::uint32_t> slotOf_;
    std::vector<std::uint16_t> codeLength_;
    std::unordered_map<std::uint32_t, Lengths> longs_;
};

}  // namespace zorbel
