#pragma once
// The game's full spell-checking dictionary: base words, each naming the affix
// rules that apply to it, prefix and suffix rules that derive the other forms,
// phonetic rules for a sound-alike code, and the file's try, replace and
// copyright data. It is loaded once from a file and then only read, on the
// main thread; derived forms are never stored, a lookup takes affixes off.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "words/AffixLookup.hpp"
#include "words/AffixRuleCollection.hpp"
#include "words/PhoneticCoder.hpp"
#include "words/CandidateList.hpp"
#include "words/PhoneticRuleCollection.hpp"
#include "words/Word.hpp"
#include "words/WordSuggester.hpp"
#include "words/WordTable.hpp"

namespace zorbel {

class DictionaryParser;
class WordList;

class WordDictionary {
public:
    /// The levels of the dictionary's own log lines (Debug goes out at info level).
    enum class LogLevel { Debug = 0, Warning = 1, Error = 2 };

    /// An empty, uninitialized dictionary over the file at the path; reads nothing yet.
    explicit WordDictionary(std::filesystem::path dictionaryPath);
    // The lookup indexes and the coder point into the dictionary's own rule tables.
    WordDictionary(const WordDictionary&) = delete;
    WordDictionary& operator=(const WordDictionary&) = delete;

    /// Loads the file, replacing what an earlier load gave. Throws the platform's
    /// FileError when the file cannot be read (nothing is loaded), and
    /// DuplicateKeyError, naming file and line, for a word or rule name given
    /// twice (loading stops there). Only a load that ends sets Initialized.
    void Initialize();

    /// True for a base word, or a base word with one suffix, one prefix, or a
    /// combinable suffix and a prefix, whose rules its keys name. Exact, with case.
    /// Rewrites PossibleBaseWords.
    bool Contains(std::string_view word);
    /// Every form of the base word: non-combinable suffix forms, prefixed forms,
    /// the word itself, then combinable suffix forms.
    std::vector<std::string> ExpandWord(const Word& word);
    /// A random base word starting with the letter (exact case), or a random form
    /// of one when includeExpanded; none when no base word starts with it.
    std::optional<std::string> GetRandomWordStartingWith(char32_t startingLetter, bool includeExpanded);
    /// The sound-alike code of the word under the phonetic rules; changes nothing.
    std::string PhoneticCode(std::string_view word) const;
    /// Up to `max` words the dictionary accepts near `word`, best first, never `word`
    /// itself: one edit away with the try characters, one replacement pair away, or a
    /// base word with the same phonetic code; ranked by fewest edits, then the same
    /// phonetic code, then words of the common-word list, then alphabetically (see
    /// WordSuggester). Exact, with case. Leaves PossibleBaseWords as it was. The first
    /// call after a load sorts the base words by sound, which later calls reuse.
    std::vector<std::string> Suggest(std::string_view word, std::size_t max);
    /// The list whose words Suggest ranks above others; it must outlive the dictionary,
    /// or be replaced first. None (the default) ranks no word as common.
    void SetCommonWordList(const WordList* list) { _commonWords = list; }

    const WordTable& BaseWords() const { return _baseWords; }
    const AffixRuleCollection& PrefixRules() const { return _prefixRules; }
    const AffixRuleCollection& SuffixRules() const { return _suffixRules; }
    const PhoneticRuleCollection& PhoneticRules() const { return _phoneticRules; }
    const std::string& TryCharacters() const { return _tryCharacters; }
    void SetTryCharacters(std::string text) {
        _tryCharacters = std::move(text);
        _suggester.Reset();
    }
    const std::vector<std::string>& ReplaceCharacters() const { return _replaceCharacters; }
    const std::string& Copyright() const { return _copyright; }
    void SetCopyright(std::string text) { _copyright = std::move(text); }
    /// The candidates the last Contains tried, in order; views valid until the next call.
    const CandidateList& PossibleBaseWords() const { return _possibleBaseWords; }
    bool Initialized() const { return _initialized; }
    const std::filesystem::path& DictionaryFile() const { return _dictionaryFile; }
    /// The texts of the base words that start with the letter, in load order.
    std::vector<std::string_view> BaseWordsStartingWith(char32_t letter) const;

    /// Turns the dictionary's own log lines on; nothing in the game does.
    bool debug = false;

private:
    friend class DictionaryParser;

    bool VerifyAffixKey(std::string_view word, std::string_view affixKey) const;
    void AddToLetterGroup(std::uint32_t index, std::string_view text);
    void FinishLoad();

    void Log(LogLevel level, const std::string& message) const;
    template <class... Args>
    void Log(LogLevel level, std::string_view format, const Args&... args) const {
        if (debug) Log(level, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    std::filesystem::path _dictionaryFile;
    WordTable _baseWords;
    // First character -> indices into _baseWords, in load order.
    std::unordered_map<char32_t, std::vector<std::uint32_t>> _baseWordsByLetter;
    AffixRuleCollection _prefixRules;
    AffixRuleCollection _suffixRules;
    PhoneticRuleCollection _phoneticRules;
    PhoneticCoder _phoneticCoder{_phoneticRules};
    std::string _tryCharacters;
    std::vector<std::string> _replaceCharacters;
    std::string _copyright;
    CandidateList _possibleBaseWords;
    bool _initialized = false;
    AffixLookup _lookup;
    WordSuggester _suggester;
    const WordList* _commonWords = nullptr;
    std::vector<std::uint32_t>* _lastGroup = nullptr;
    char32_t _lastLetter = 0;
};

}  // namespace zorbel
