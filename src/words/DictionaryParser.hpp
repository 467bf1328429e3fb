#pragma once
// Reads a dictionary file's text into a WordDictionary: lines, sections, rule
// and entry lines, phonetic lines and word lines. The text becomes the base
// word table's storage, so a word costs no copy of its own.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

class WordDictionary;
struct AffixRule;
class AffixRuleCollection;

class DictionaryParser {
public:
    DictionaryParser(WordDictionary& dictionary, const std::filesystem::path& path)
        : dictionary_(dictionary), path_(path) {}

    /// The built-in dictionary is under a megabyte; a file far larger is none, and the word
    /// table's offsets are 32 bits.
    static constexpr std::size_t kMaxFileBytes = 32u << 20;

    /// Reads the whole file at the path; throws FileError when it cannot, or when it is no
    /// regular file of at most kMaxFileBytes (a link at its name is not followed).
    static std::string ReadFile(const std::filesystem::path& path);
    /// Parses the file's text into the (emptied) dictionary. Throws
    /// DuplicateKeyError at the first word or rule name given twice.
    void Parse(std::string text);

private:
    enum class Section { None, Copyright, Try, Replace, Prefix, Suffix, Phonetic, Words };

    static bool Header(std::string_view line, Section& section);
    void Content(std::string_view line);
    void RuleLine(AffixRuleCollection& rules);
    void PhoneticLine();
    void WordLine(std::string_view line);
    void AddPendingWords(std::size_t keep);
    void Tokenize(std::string_view line);

    WordDictionary& dictionary_;
    const std::filesystem::path& path_;
    Section section_ = Section::None;
    AffixRule* openRule_ = nullptr;
    int lineNumber_ = 0;
    // The last line when nothing ends it: where a file cut short stops.
    int unterminatedLine_ = -1;
    const char* base_ = nullptr;
    std::vector<std::string_view> tokens_;
    // Word lines hashed but not added yet: their slots are being fetched.
    struct PendingWord {
        std::uint64_t hash;
        std::uint32_t offset, textLength, keysLength, codeLength;
        int line;
    };
    static constexpr std::size_t kAhead = 8;
    PendingWord pending_[kAhead];
    std::size_t pendingStart_ = 0;
    std::size_t pendingCount_ = 0;
};

}  // namespace zorbel
