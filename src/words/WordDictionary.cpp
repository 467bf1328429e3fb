/*
 * Loads a dictionary file into base words, affix rules and phonetic rules, then answers lookups,
 * expansions, random picks and suggestions from them. Initialize empties the tables, hands this
 * object to DictionaryParser and ends in FinishLoad, which rebuilds the affix lookup and the
 * phonetic coder from the rules. Both are derived from the rule tables, so a change to the rules
 * has to be followed by a rebuild. Base words are also grouped by first letter, as indexes into
 * the base word table, for picks and listings by letter.
 */
#include "words/WordDictionary.hpp"

#include "platform/core/Log.hpp"
#include "platform/random/Random.hpp"
#include "words/AffixUtility.hpp"
#include "words/DictionaryParser.hpp"
#include "words/PhoneticUtility.hpp"
#include "words/Utf8.hpp"

namespace zorbel {

WordDictionary::WordDictionary(std::filesystem::path dictionaryPath) : _dictionaryFile(std::move(dictionaryPath)) {}

void WordDictionary::Initialize() {
    _baseWords.Clear();
    _baseWordsByLetter.clear();
    // It points at a group the clear above has just destroyed.
    _lastGroup = nullptr;
    _replaceCharacters.clear();
    _prefixRules.Clear();
    _suffixRules.Clear();
    _phoneticRules.Clear();
    _tryCharacters.clear();
    // A reload must not append the file's notice a second time.
    _copyright.clear();
    // The tables are empty now, so the flag must not claim otherwise if this load fails.
    _initialized = false;
    // The file is read outside the try block, so a failure there skips FinishLoad. Rebuilding on
    // the empty tables now keeps the lookup and the coder from holding on to the old rules; the
    // coder's lists are indexes into the rule list.
    _lookup.Build(_prefixRules, _suffixRules);
    _phoneticCoder = PhoneticCoder(_phoneticRules);
    _suggester.Reset();
    Log(LogLevel::Debug, "Loading Dictionary:{0}", _dictionaryFile.string());

    std::string text = DictionaryParser::ReadFile(_dictionaryFile);
    try {
        DictionaryParser(*this, _dictionaryFile).Parse(std::move(text));
    } catch (...) {
        // What was read up to the bad line stays, and stays safe to look up.
        FinishLoad();
        throw;
    }
    FinishLoad();
    Log(LogLevel::Debug, "Dictionary Loaded BaseWords:{0}; PrefixRules:{1}; SuffixRules:{2}; PhoneticRules:{3}",
        _baseWords.Count(), _prefixRules.Count(), _suffixRules.Count(), _phoneticRules.Count());
    // Reached only when the whole file was parsed; the rethrow above leaves the flag false.
    _initialized = true;
}

// The text must not be empty, as its first byte is read at once. Letters are grouped as written,
// without folding case, and words that start with a stray byte share the group of utf8::kInvalid.
void WordDictionary::AddToLetterGroup(std::uint32_t index, std::string_view text) {
    const auto first = static_cast<unsigned char>(text.front());
    char32_t letter = first;
    if (first >= 0x80) {
        std::size_t pos = 0;
        letter = utf8::Next(text, pos);
    }
    // Dictionaries come sorted, so the previous word's group is nearly always the one.
    if (_lastGroup == nullptr || letter != _lastLetter) {
        // Creates the group for a letter not met before. The pointer is kept across calls, so the
        // map must leave its values in place as it grows.
        _lastGroup = &_baseWordsByLetter[letter];
        _lastLetter = letter;
    }
    _lastGroup->push_back(index);
}

// Runs after a full load and after a failed parse alike. The coder sorts the rules by first
// character when it is built, so it has to be built once they are all in.
void WordDictionary::FinishLoad() {
    for (auto& [letter, group] : _baseWordsByLetter) group.shrink_to_fit();
    _lastGroup = nullptr;
    _lookup.Build(_prefixRules, _suffixRules);
    _phoneticCoder = PhoneticCoder(_phoneticRules);
}

// The result holds views, not copies, so it must not be used after Initialize clears the base
// words. An unknown letter gives an empty list.
std::vector<std::string_view> WordDictionary::BaseWordsStartingWith(char32_t letter) const {
    std::vector<std::string_view> texts;
    if (auto it = _baseWordsByLetter.find(letter); it != _baseWordsByLetter.end())
        for (std::uint32_t i : it->second) texts.push_back(_baseWords.At(i).Text);
    return texts;
}

bool WordDictionary::VerifyAffixKey(std::string_view word, std::string_view affixKey) const {
    const std::int32_t index = _baseWords.Find(word);
    // A negative index means the word is no base word; derived forms have no keys of their own
    // here.
    return index >= 0 && utf8::ContainsCharacter(_baseWords.At(static_cast<std::size_t>(index)).AffixKeys, affixKey);
}

bool WordDictionary::Contains(std::string_view word) {
    const AffixLookup::Result r = _lookup.Contains(word, _baseWords, _possibleBaseWords);
    if (!debug) return r.hit != AffixLookup::Hit::None;
    switch (r.hit) {
        case AffixLookup::Hit::BaseWord: Log(LogLevel::Debug, "Word Found in Base Words: {0}", word); return true;
        case AffixLookup::Hit::Suffix:
            Log(LogLevel::Debug, "Word Found With Base Words: {0}; Suffix Key: {1}", r.baseWord, r.key);
            return true;
        case AffixLookup::Hit::Prefix:
            Log(LogLevel::Debug, "Word Found With Base Words: {0}; Prefix Key: {1}", r.baseWord, r.key);
            return true;
        case AffixLookup::Hit::None: break;
    }
    Log(LogLevel::Debug, "Possible Base Words: {0}", _possibleBaseWords.Count());
    return false;
}

// Suffixes are applied first and prefix keys set aside, so the order of the keys doesn't decide
// which forms combine. With one combinable suffix and one prefix, both changing the text, there
// are four forms: the word, the suffixed word and each of them prefixed. If the suffix doesn't
// combine there are three.
std::vector<std::string> WordDictionary::ExpandWord(const Word& word) {
    const std::string& text = word.Text();
    std::vector<std::string> combinable{text};
    std::vector<std::string> result;
    std::vector<std::string> prefixKeys;
    const std::string_view keys = word.AffixKeys();
    for (std::size_t pos = 0; pos < keys.size();) {
        const std::size_t start = pos;
        utf8::Next(keys, pos);
        const std::string key(keys.substr(start, pos - start));
        // A key found in both tables counts as a suffix.
        if (const AffixRule* rule = _suffixRules.Get(key)) {
            std::string form = AffixUtility::AddSuffix(text, *rule);
            if (form != text) (rule->AllowCombine ? combinable : result).push_back(std::move(form));
        } else if (_prefixRules.Contains(key)) {
            prefixKeys.push_back(key);
        }
    }
    for (const std::string& key : prefixKeys) {
        const AffixRule& rule = *_prefixRules.Get(key);
        for (const std::string& s : combinable)
            if (std::string form = AffixUtility::AddPrefix(s, rule); form != s) result.push_back(std::move(form));
    }
    // `combinable` starts with the word itself, so the result is never empty;
    // GetRandomWordStartingWith indexes into it without a check.
    result.insert(result.end(), combinable.begin(), combinable.end());
    Log(LogLevel::Debug, "Word Expanded: {0}; Child Words: {1}", text, result.size());
    return result;
}

// The base word is drawn first and one of its forms second, so having many forms makes a base word
// no likelier. A prefixed form may start with another letter than the one asked for.
std::optional<std::string> WordDictionary::GetRandomWordStartingWith(char32_t startingLetter, bool includeExpanded) {
    const auto it = _baseWordsByLetter.find(startingLetter);
    if (it == _baseWordsByLetter.end() || it->second.empty()) return std::nullopt;
    const std::vector<std::uint32_t>& group = it->second;
    // The size is passed as the upper bound and the result used as an index, so Range must leave
    // that bound out.
    const int i = Random::Range(0, static_cast<int>(group.size()));
    const Word word = _baseWords.WordAt(group[static_cast<std::size_t>(i)]);
    if (!includeExpanded) return word.Text();
    const std::vector<std::string> forms = ExpandWord(word);
    return forms[static_cast<std::size_t>(Random::Range(0, static_cast<int>(forms.size())))];
}

std::string WordDictionary::PhoneticCode(std::string_view word) const {
    return _phoneticCoder.Code(word);
}

std::vector<std::string> WordDictionary::Suggest(std::string_view word, std::size_t max) {
    // The members are filled by position, so this order must follow the declaration of Sources.
    const WordSuggester::Sources sources{_baseWords,     _lookup,        _prefixRules,       _suffixRules,
                                         _phoneticCoder, _tryCharacters, _replaceCharacters, _commonWords};
    return _suggester.Suggest(sources, word, max);
}

void WordDictionary::Log(LogLevel level, const std::string& message) const {
    if (!debug) return;
    switch (level) {
        // Inside this class the plain name Log means the method, hence the full qualification. The
        // message goes in as an argument, so braces in a logged word are not read as placeholders.
        case LogLevel::Debug: ::zorbel::Log::Info("{0}", message); break;
        case LogLevel::Warning: ::zorbel::Log::Warning("{0}", message); break;
        case LogLevel::Error: ::zorbel::Log::Error("{0}", message); break;
    }
}

}  // namespace zorbel
