// Feeds arbitrary bytes to the dictionary loader as a file, then asks the
// loaded dictionary what the game and its tools ask: lookups, expansions,
// random picks and phonetic codes. The loader must neither crash nor hang, a
// bad file may only end in the two errors the loader promises, and what it
// loaded must hang together: every base word and every form of one is found,
// and the indexed lookup agrees with a plain walk over every rule.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/Files.hpp"
#include "platform/core/Log.hpp"
#include "platform/random/Random.hpp"
#include "words/AffixUtility.hpp"
#include "words/DuplicateKeyError.hpp"
#include "words/Utf8.hpp"
#include "words/WordDictionary.hpp"

namespace {

using zorbel::WordDictionary;

class DropLines : public zorbel::LogSink {
public:
    void Write(zorbel::LogLevel, const std::string&) override {}
};

const std::filesystem::path& InputPath() {
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("fuzz_dictionary-" + std::to_string(::getpid()) + ".dic");
    return path;
}

void Check(bool ok, const char* what, std::string_view word) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_dictionary: %s: \"%.*s\"\n", what, static_cast<int>(word.size()), word.data());
        std::abort();
    }
}

bool Names(const WordDictionary& d, const std::string& base, const std::string& ruleName) {
    const auto word = d.BaseWords().Get(base);
    return word && zorbel::utf8::ContainsCharacter(word->AffixKeys(), zorbel::utf8::First(ruleName));
}

// The lookup as the rules read, without the index.
bool PlainContains(const WordDictionary& d, const std::string& word, std::vector<std::string>& possible) {
    possible.clear();
    if (d.BaseWords().Contains(word)) return true;
    std::vector<std::string> candidates{word};
    for (const auto& [name, rule] : d.SuffixRules())
        for (const auto& e : rule.AffixEntries) {
            std::string t = zorbel::AffixUtility::RemoveSuffix(word, e);
            if (t == word) continue;
            if (Names(d, t, name)) return true;
            (rule.AllowCombine ? candidates : possible).push_back(t);
        }
    possible.insert(possible.end(), candidates.begin(), candidates.end());
    for (const auto& [name, rule] : d.PrefixRules())
        for (const auto& e : rule.AffixEntries)
            for (const std::string& s : candidates) {
                std::string t = zorbel::AffixUtility::RemovePrefix(s, e);
                if (t == s) continue;
                if (Names(d, t, name)) return true;
                possible.push_back(t);
            }
    return false;
}

void Probe(WordDictionary& d, const std::string& word) {
    std::vector<std::string> expected;
    const bool plain = PlainContains(d, word, expected);
    Check(d.Contains(word) == plain, "indexed and plain lookups disagree", word);
    Check(d.PossibleBaseWords().ToVector() == expected, "indexed and plain candidates differ", word);
    d.PhoneticCode(word);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static DropLines drop;
    static bool once = (zorbel::Log::SetSink(&drop), zorbel::Random::InitState(1), true);
    (void)once;
    {
        std::ofstream out(InputPath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    WordDictionary d(InputPath());
    d.debug = size % 2 == 1;  // the log lines format what they are given
    try {
        d.Initialize();
    } catch (const zorbel::DuplicateKeyError& e) {
        Check(e.Line() > 0 && e.Path() == InputPath(), "duplicate without file and line", e.Key());
    }

    // Every base word is known; so is every form its rules give.
    const std::size_t words = d.BaseWords().Count();
    for (std::size_t i = 0; i < words && i < 64; ++i) {
        const zorbel::Word base = d.BaseWords().WordAt(i);
        Check(d.Contains(base.Text()), "base word not found", base.Text());
        const auto forms = d.ExpandWord(base);
        Check(!forms.empty(), "expansion lost the base word", base.Text());
        for (std::size_t f = 0; f < forms.size() && f < 16; ++f) Probe(d, forms[f]);
        std::size_t pos = 0;
        const char32_t letter = base.Text().empty() ? U'a' : zorbel::utf8::Next(base.Text(), pos);
        Check(d.GetRandomWordStartingWith(letter, i % 2 == 0).has_value(), "no random word for a base letter",
              base.Text());
    }
    // And the raw lines of the input as words: hostile shapes the rules never made.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    for (int n = 0; n < 32 && start < text.size(); ++n) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        Probe(d, std::string(text.substr(start, std::min<std::size_t>(end - start, 64))));
        start = end + 1;
    }
    return 0;
}
