/*
 * Walks the text once, line by line, with the current section deciding what each line means. Word
 * lines are hashed and held in a small ring while their table slots are fetched, then added in
 * file order; other non-empty lines first empty that ring. Everything kept about a word is an
 * offset into the table's storage, so the text must be handed over before any line is read.
 */
#include "words/DictionaryParser.hpp"

#include <bit>
#include <cstring>
#include <limits>
#include <optional>

#include "platform/files/Files.hpp"
#include "words/AffixUtility.hpp"
#include "words/DuplicateKeyError.hpp"
#include "words/PhoneticUtility.hpp"
#include "words/Utf8.hpp"
#include "words/WordDictionary.hpp"

namespace zorbel {
namespace {

// ASCII lines with nothing to trim are nearly all of a dictionary; they skip the decoder.
std::string_view TrimLine(std::string_view line) {
    if (line.empty()) return line;
    const auto first = static_cast<unsigned char>(line.front());
    const auto last = static_cast<unsigned char>(line.back());
    // Both end bytes must be visible ASCII; a space, control character or multi-byte character at
    // either end goes to the full trim.
    if (first > 0x20 && first < 0x80 && last > 0x20 && last < 0x80) return line;
    return utf8::Trim(line);
}

// The number of LF bytes, eight at a time: a guess at the word count that
// sizes the word table once.
std::size_t CountLines(std::string_view text) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
    // Starts at 1 so that a last line without an LF is counted too.
    std::size_t lines = 1;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t v;
        std::memcpy(&v, text.data() + i, 8);
        // Adding 0x7F to a byte's low seven bits raises its high bit unless they are all zero, and
        // it cannot carry into the next byte. Or-ing x back in covers bytes whose own high bit was
        // set.
        const std::uint64_t x = v ^ (kOnes * '\n');
        // A byte of x is zero exactly where v held LF; this marks those bytes' high bits.
        lines += static_cast<std::size_t>(std::popcount(((((x & ~kHighs) + ~kHighs) | x) & kHighs) ^ kHighs));
    }
    for (; i < text.size(); ++i) lines += text[i] == '\n';
    return lines;
}

}  // namespace

std::string DictionaryParser::ReadFile(const std::filesystem::path& path) {
    std::string problem;
    std::optional<std::string> bytes = Files::ReadRegularFile(path, kMaxFileBytes, problem);
    // A failure without a stated problem is reported as a missing file.
    if (!bytes) throw FileError(path, problem.empty() ? "cannot open for reading: no such file" : problem);
    return std::move(*bytes);
}

void DictionaryParser::Parse(std::string text) {
    // Must be counted before the text is moved into the table on the next line.
    const std::size_t expected = CountLines(text);
    dictionary_._baseWords.Reset(std::move(text), expected);
    const std::string& storage = dictionary_._baseWords.Storage();
    // Taken from the storage after the move, because the offsets of words are measured from here.
    base_ = storage.data();
    const std::size_t size = storage.size();
    // Skips a UTF-8 byte order mark, which would otherwise become part of the first line and hide
    // a header there.
    std::size_t pos = (size >= 3 && std::memcmp(base_, "\xEF\xBB\xBF", 3) == 0) ? 3 : 0;
    while (pos < size) {
        std::size_t end = pos;
        while (end < size && base_[end] != '\n' && base_[end] != '\r') ++end;
        // Blank lines are counted as well, so that the numbers in errors match the file.
        ++lineNumber_;
        if (end == size) unterminatedLine_ = lineNumber_;
        const std::string_view line = TrimLine(std::string_view(base_ + pos, end - pos));
        // CR LF counts as one line end, a lone CR or LF as one too. In "ab\r\ncd" the first line
        // ends at 2 and the next starts at 4.
        pos = end + ((end + 1 < size && base_[end] == '\r' && base_[end + 1] == '\n') ? 2 : 1);
        if (line.empty()) continue;
        // A line starting with "[" takes the slow way because it may be a header; if it is none,
        // Content still passes it to WordLine.
        if (section_ == Section::Words && line.front() != '[') {
            WordLine(line);
            continue;
        }
        // Anything but a word line may throw or change the section: the words
        // before it go in first, so errors come in line order.
        AddPendingWords(0);
        if (!Header(line, section_)) Content(line);
    }
    // Up to eight words are still waiting when the text ends.
    AddPendingWords(0);
}

// Adds the oldest waiting words until `keep` are left; 0 empties the ring.
void DictionaryParser::AddPendingWords(std::size_t keep) {
    WordTable& words = dictionary_._baseWords;
    while (pendingCount_ > keep) {
        const PendingWord& w = pending_[pendingStart_];
        pendingStart_ = (pendingStart_ + 1) % kAhead;
        --pendingCount_;
        if (!words.AddHashed(w.hash, w.offset, w.textLength, w.keysLength, w.codeLength))
            throw DuplicateKeyError(std::string(base_ + w.offset, w.textLength), path_, w.line,
                                    w.line == unterminatedLine_);
        // The letter group refers to the word by its index, which is the table's last one only
        // right after the add.
        dictionary_.AddToLetterGroup(static_cast<std::uint32_t>(words.Count() - 1),
                                     std::string_view(base_ + w.offset, w.textLength));
    }
}

bool DictionaryParser::Header(std::string_view line, Section& section) {
    // Needs a non-empty line, which Parse ensures by skipping blank ones.
    if (line.front() != '[' || line.back() != ']') return false;
    static constexpr std::pair<std::string_view, Section> kHeaders[] = {
        {"[Copyright]", Section::Copyright}, {"[Try]", Section::Try},           {"[Replace]", Section::Replace},
        {"[Prefix]", Section::Prefix},       {"[Suffix]", Section::Suffix},     {"[Phonetic]", Section::Phonetic},
        {"[Words]", Section::Words}};
    for (const auto& [text, s] : kHeaders)
        if (line == text) {
            section = s;
            return true;
        }
    return false;
}

void DictionaryParser::Content(std::string_view line) {
    WordDictionary& d = dictionary_;
    switch (section_) {
        case Section::None: break;
        case Section::Copyright: d._copyright.append(line).append("\r\n"); break;
        case Section::Try: d._tryCharacters.append(line); break;
        case Section::Replace: d._replaceCharacters.emplace_back(line); break;
        case Section::Prefix: Tokenize(line); RuleLine(d._prefixRules); break;
        case Section::Suffix: Tokenize(line); RuleLine(d._suffixRules); break;
        case Section::Phonetic: Tokenize(line); PhoneticLine(); break;
        case Section::Words: WordLine(line); break;
    }
}

void DictionaryParser::Tokenize(std::string_view line) {
    tokens_.clear();
    std::size_t pos = 0;
    std::size_t start = std::string_view::npos;
    while (pos < line.size()) {
        // Next moves pos past the character, so its starting offset is saved to end a token before
        // the space.
        const std::size_t here = pos;
        const bool space = utf8::IsWhiteSpace(utf8::Next(line, pos));
        if (space && start != std::string_view::npos) {
            tokens_.push_back(line.substr(start, here - start));
            start = std::string_view::npos;
        } else if (!space && start == std::string_view::npos) {
            start = here;
        }
    }
    if (start != std::string_view::npos) tokens_.push_back(line.substr(start));
}

void DictionaryParser::RuleLine(AffixRuleCollection& rules) {
    // The token count tells the lines apart: three open a rule, four give an entry, and other
    // counts are ignored.
    if (tokens_.size() == 3) {
        const std::string name(tokens_[0]);
        if (rules.Contains(name)) throw DuplicateKeyError(name, path_, lineNumber_, lineNumber_ == unterminatedLine_);
        AffixRule rule;
        rule.Name = name;
        rule.AllowCombine = tokens_[1] == "Y";
        // Points at the rule inside the collection, so the entry lines that follow fill the stored
        // rule.
        openRule_ = &rules.Add(name, std::move(rule));
    } else if (tokens_.size() == 4) {
        // An entry belongs to the rule opened last, in either section; one
        // under another name, or before any rule, is dropped.
        if (openRule_ == nullptr || tokens_[0] != openRule_->Name) return;
        AffixEntry entry;
        // "0" stands for stripping nothing; taken literally, it would count as one character to
        // remove.
        if (tokens_[1] != "0") entry.StripCharacters = tokens_[1];
        entry.AddCharacters = tokens_[2];
        AffixUtility::EncodeConditions(tokens_[3], entry);
        openRule_->AffixEntries.Add(std::move(entry));
    }
}

void DictionaryParser::PhoneticLine() {
    if (tokens_.size() < 2) return;
    PhoneticRule rule;
    PhoneticUtility::EncodeRule(tokens_[0], rule);
    rule.ReplaceString = tokens_[1];
    dictionary_._phoneticRules.Add(std::move(rule));
}

void DictionaryParser::WordLine(std::string_view line) {
    // The first three fields: ends[0] ends the text, ends[1] the keys, ends[2] the code.
    std::size_t ends[3] = {line.size(), line.size(), line.size()};
    for (std::size_t i = 0, field = 0; i < line.size() && field < 3; ++i)
        if (line[i] == '/') ends[field++] = i;
    // For "walk/DG/WLK" the ends are 4, 7 and 11, giving lengths 4, 2 and 3. For plain "walk" all
    // three ends are 4, so both other lengths are 0.
    const std::size_t textEnd = ends[0];
    const std::size_t keysLength = textEnd < line.size() ? ends[1] - textEnd - 1 : 0;
    const std::size_t codeLength = ends[1] < line.size() ? ends[2] - ends[1] - 1 : 0;
    // A line that starts with "/" names no word anyone could type or group by letter.
    if (textEnd == 0) return;
    const std::uint64_t hash = WordTable::Hash(line.substr(0, textEnd));
    dictionary_._baseWords.Prefetch(hash);
    // Leaves at most seven waiting, so the ring of eight has a free place; otherwise the write
    // below would replace the oldest word before it was added.
    AddPendingWords(kAhead - 1);
    // The line is a view into the storage, which makes the pointer difference a valid offset.
    pending_[(pendingStart_ + pendingCount_) % kAhead] = {
        hash, static_cast<std::uint32_t>(line.data() - base_), static_cast<std::uint32_t>(textEnd),
        static_cast<std::uint32_t>(keysLength), static_cast<std::uint32_t>(codeLength), lineNumber_};
    ++pendingCount_;
}

}  // namespace zorbel
