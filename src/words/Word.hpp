#pragma once
// One entry of a word source: the text as written, the keys of the affix rules
// that apply to it, and the phonetic code its file gave. Words order by edit
// distance, so a list of suggestions sorts nearest first.
#include <cstdint>
#include <string>

namespace zorbel {

class WordDictionary;

class Word {
public:
    Word() = default;
    explicit Word(std::string text) : text_(std::move(text)) {}
    Word(std::string text, std::string affixKeys) : text_(std::move(text)), affixKeys_(std::move(affixKeys)) {}
    Word(std::string text, std::string affixKeys, std::string phoneticCode)
        : text_(std::move(text)), affixKeys_(std::move(affixKeys)), phoneticCode_(std::move(phoneticCode)) {}

    /// The word as written in its file.
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    /// One character per affix rule that applies to the word.
    const std::string& AffixKeys() const { return affixKeys_; }
    void SetAffixKeys(std::string keys) { affixKeys_ = std::move(keys); }
    /// The phonetic code the file gave; nothing reads it.
    const std::string& PhoneticCode() const { return phoneticCode_; }
    void SetPhoneticCode(std::string code) { phoneticCode_ = std::move(code); }
    /// The ordering key of CompareTo.
    std::int32_t EditDistance() const { return editDistance_; }
    void SetEditDistance(std::int32_t distance) { editDistance_ = distance; }
    std::int32_t Index() const { return index_; }
    void SetIndex(std::int32_t index) { index_ = index; }
    std::int32_t Height() const { return height_; }
    void SetHeight(std::int32_t height) { height_ = height; }

    /// -1, 0 or 1 as this word's edit distance is below, equal to or above the other's.
    int CompareTo(const Word& other) const {
        return editDistance_ < other.editDistance_ ? -1 : (editDistance_ > other.editDistance_ ? 1 : 0);
    }
    bool operator<(const Word& other) const { return CompareTo(other) < 0; }
    /// The text.
    const std::string& ToString() const { return text_; }

private:
    friend class WordDictionary;
    // For the dictionary's own suggestion bookkeeping only.
    Word(std::string text, std::int32_t index, std::int32_t height)
        : text_(std::move(text)), index_(index), height_(height) {}
    Word(std::string text, std::int32_t editDistance) : text_(std::move(text)), editDistance_(editDistance) {}

    std::string text_;
    std::string affixKeys_;
    std::string phoneticCode_;
    std::int32_t editDistance_ = 0;
    std::int32_t index_ = 0;
    std::int32_t height_ = 0;
};

}  // namespace zorbel
