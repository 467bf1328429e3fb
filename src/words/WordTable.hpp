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

    /// The record index of the text, or -1.
    std::int32_t Find(std::string_view text) const;
    /// The same with the text's Hash() computed already.
    std::int32_t FindHashed(std::string_view text, std::uint64_t hash) const;
    bool Contains(std::string_view text) const { return Find(text) >= 0; }
    /// The record at an index below Count().
    Record At(std::size_t index) const;
    /// A Word with the record's text, keys and code.
    Word WordAt(std::size_t index) const;
    /// The Word of the text, or none.
    std::optional<Word> Get(std::string_view text) const;
    std::size_t Count() const { return entries_.size(); }

    /// The hash the index uses.
    static std::uint64_t Hash(std::string_view text);

private:
    struct Entry {
        std::uint32_t offset;
        std::uint32_t textLength;
        std::uint32_t keysLength;
        std::uint32_t codeLength;
    };

    std::string_view TextOf(const Entry& e) const { return {storage_.data() + e.offset, e.textLength}; }
    void Grow();
    void Place(std::uint64_t hash, std::uint32_t index);

    std::string storage_;
    std::vector<Entry> entries_;
    // Each slot: the high 32 bits of the hash, then the record index + 1 (0 = empty).
    std::vector<std::uint64_t> slots_;
    std::uint64_t mask_ = 0;
};

}  // namespace zorbel
