/*
 * Makes variants of a word, keeps those the affix lookup accepts, and ranks them. Suggest first
 * has Prepare build the try characters and the sound index, once until Reset. Then OneEdit,
 * Replacements and SoundsAlike each pass their candidates to Offer, which gathers accepted ones in
 * found_ with the lowest edit count seen. Suggest then fills in the other ranking fields, sorts
 * and cuts the list. The sound index holds positions in the base word table, so Reset has to
 * follow any reload of that table.
 */
#include "words/WordSuggester.hpp"

#include <algorithm>
#include <numeric>
#include <unordered_set>

#include "words/Utf8.hpp"
#include "words/WordList.hpp"

namespace zorbel {
namespace {

// Edits between two words, by character: insertions, deletions, replacements and
// swaps of two neighbours, each one edit (the restricted Damerau-Levenshtein distance).
int EditsBetween(std::string_view a, std::string_view b) {
    const std::u32string s = utf8::Decode(a), t = utf8::Decode(b);
    const std::size_t n = s.size(), m = t.size();
    // Three rows of the edit table are enough: `previous` is row i-1 and `before` row i-2, which
    // only the swap case reads.
    std::vector<int> before(m + 1), previous(m + 1), current(m + 1);
    std::iota(previous.begin(), previous.end(), 0);
    for (std::size_t i = 1; i <= n; ++i) {
        current[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= m; ++j) {
            const int cost = s[i - 1] == t[j - 1] ? 0 : 1;
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
            // A swap continues from the row two back. For "hte" and "the" at i = 2, j = 2 the
            // letters cross, so the cell becomes before[0] + 1 = 1, where replacing both would
            // cost 2.
            if (i > 1 && j > 1 && s[i - 1] == t[j - 2] && s[i - 2] == t[j - 1])
                current[j] = std::min(current[j], before[j - 2] + 1);
        }
        before.swap(previous);
        previous.swap(current);
    }
    // The last swap moved the finished row into `previous`. With an empty first word the loop
    // never runs, and the starting row gives m insertions.
    return previous[m];
}

// The byte offset where each character starts, and the end.
std::vector<std::size_t> Boundaries(std::string_view word) {
    // "né" gives 0, 1, 3, as the second letter takes two bytes. An empty word gives just 0, so
    // there is always one entry more than there are characters.
    std::vector<std::size_t> at;
    for (std::size_t pos = 0; pos < word.size(); utf8::Next(word, pos)) at.push_back(pos);
    at.push_back(word.size());
    return at;
}

}  // namespace

// Clearing prepared_ makes the next Suggest build again; found_ can stay, since each Suggest
// clears it before use.
void WordSuggester::Reset() {
    prepared_ = false;
    tryCharacters_.clear();
    byPhoneticCode_.clear();
    byPhoneticCode_.shrink_to_fit();
}

void WordSuggester::Prepare(const Sources& sources) {
    if (prepared_) return;
    prepared_ = true;
    // A lookup only ever takes off affix texts, so a candidate with a character that is
    // in no base word and no added text can never be accepted: such try characters
    // (capitals, accents the word filter dropped) would only cost lookups.
    std::unordered_set<char32_t> seen;
    auto collect = [&seen](std::string_view text) {
        for (std::size_t pos = 0; pos < text.size();) seen.insert(utf8::Next(text, pos));
    };
    for (std::size_t i = 0; i < sources.baseWords.Count(); ++i) collect(sources.baseWords.At(i).Text);
    for (const AffixRuleCollection* rules : {&sources.prefixRules, &sources.suffixRules})
        for (const auto& [name, rule] : *rules)
            for (const AffixEntry& e : rule.AffixEntries) collect(e.AddCharacters);
    std::unordered_set<char32_t> taken;
    for (std::size_t pos = 0; pos < sources.tryCharacters.size();) {
        const std::size_t start = pos;
        const char32_t c = utf8::Next(sources.tryCharacters, pos);
        // Try characters keep their given order, and a repeated one is taken once, so OneEdit does
        // not build the same candidates twice.
        if (seen.contains(c) && taken.insert(c).second)
            tryCharacters_.emplace_back(sources.tryCharacters.substr(start, pos - start));
    }
    BuildPhoneticIndex(sources);
}

void WordSuggester::BuildPhoneticIndex(const Sources& sources) {
    const std::size_t count = sources.baseWords.Count();
    // Every code once, packed in one buffer while sorting; only the order is kept.
    std::string codes;
    // ends[i] is where code i stops and code i+1 starts. Codes "AB", "" and "C" give 2, 2, 3, so
    // codeOf(1) is empty and codeOf(2) is the one byte at 2.
    std::vector<std::uint32_t> ends(count);
    for (std::size_t i = 0; i < count; ++i) {
        codes += sources.phonetic.Code(sources.baseWords.At(i).Text);
        ends[i] = static_cast<std::uint32_t>(codes.size());
    }
    auto codeOf = [&](std::uint32_t i) {
        const std::uint32_t begin = i == 0 ? 0 : ends[i - 1];
        return std::string_view(codes).substr(begin, ends[i] - begin);
    };
    byPhoneticCode_.resize(count);
    std::iota(byPhoneticCode_.begin(), byPhoneticCode_.end(), 0u);
    // SoundsAlike searches this order by halves, so it must compare codes with the same `<` as
    // here. Words of equal code stay in table order.
    std::stable_sort(byPhoneticCode_.begin(), byPhoneticCode_.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return codeOf(a) < codeOf(b); });
}

std::vector<std::string> WordSuggester::Suggest(const Sources& sources, std::string_view word, std::size_t max) {
    if (word.empty() || max == 0) return {};
    Prepare(sources);
    found_.clear();
    OneEdit(sources, word);
    Replacements(sources, word);
    // The code is made once here and shared by the sound search and the ranking below.
    const std::string code = sources.phonetic.Code(word);
    SoundsAlike(sources, word, code);

    std::vector<std::pair<std::string, Candidate>> ranked(found_.begin(), found_.end());
    for (auto& [text, c] : ranked) {
        // An empty code matches nothing, or two words without any sound would count as sounding
        // alike.
        c.samePhonetic = !code.empty() && sources.phonetic.Code(text) == code;
        c.common = sources.commonWords && sources.commonWords->Contains(text);
    }
    // Texts are unique as keys of found_, so the final comparison settles every tie and the map's
    // arbitrary order never shows in the result.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        if (a.second.edits != b.second.edits) return a.second.edits < b.second.edits;
        if (a.second.samePhonetic != b.second.samePhonetic) return a.second.samePhonetic;
        if (a.second.common != b.second.common) return a.second.common;
        return a.first < b.first;
    });
    std::vector<std::string> best;
    for (std::size_t i = 0; i < ranked.size() && i < max; ++i) best.push_back(std::move(ranked[i].first));
    return best;
}

// The same candidate can come from several sources. One found by a replacement pair at 1 edit and
// again by sound at 3 keeps the 1. Known candidates are checked before the lookup to spare a
// second one; rejected ones are not remembered and are looked up again.
void WordSuggester::Offer(const Sources& sources, std::string_view word, std::string_view candidate, int edits) {
    if (candidate == word) return;
    if (auto it = found_.find(std::string(candidate)); it != found_.end()) {
        it->second.edits = std::min(it->second.edits, edits);
        return;
    }
    // The lookup writes the forms it tries into scratch_, the suggester's own list, so the
    // dictionary's list from its last Contains is left alone.
    if (sources.lookup.Contains(candidate, sources.baseWords, scratch_).hit == AffixLookup::Hit::None) return;
    found_.emplace(std::string(candidate), Candidate{edits, false, false});
}

// With 5 characters and 26 try characters this offers 6 * 26 insertions, 5 deletions, up to 5 * 26
// replacements and 4 swaps, at most 295 candidates. Working on character boundaries keeps a
// multi-byte character from being split.
void WordSuggester::OneEdit(const Sources& sources, std::string_view word) {
    const std::vector<std::size_t> at = Boundaries(word);
    const std::size_t characters = at.size() - 1;
    // Joins the word up to `cut`, the middle, and the word from `resume` on. `middle` and `word`
    // must not point into buffer_, which is overwritten first.
    auto make = [&](std::size_t cut, std::string_view middle, std::size_t resume) {
        buffer_.assign(word.substr(0, cut));
        buffer_ += middle;
        buffer_ += word.substr(resume);
        Offer(sources, word, buffer_, 1);
    };
    for (std::size_t i = 0; i <= characters; ++i)
        for (const std::string& c : tryCharacters_) make(at[i], c, at[i]);
    for (std::size_t i = 0; i < characters; ++i) {
        make(at[i], {}, at[i + 1]);
        const std::string_view own = word.substr(at[i], at[i + 1] - at[i]);
        for (const std::string& c : tryCharacters_)
            if (c != own) make(at[i], c, at[i + 1]);
    }
    // The bound is written as i + 1 so that it cannot wrap for short words. Swapping two equal
    // neighbours gives the word itself, which Offer drops.
    for (std::size_t i = 0; i + 1 < characters; ++i) {
        const std::string next(word.substr(at[i + 1], at[i + 2] - at[i + 1]));
        make(at[i], next + std::string(word.substr(at[i], at[i + 1] - at[i])), at[i + 2]);
    }
}

void WordSuggester::Replacements(const Sources& sources, std::string_view word) {
    for (const std::string& line : sources.replaceCharacters) {
        // "from to": "^" and "$" tie the first text to the word's start or end, and
        // "_" in the second stands for a space, as spell checkers write them.
        const std::size_t space = line.find(' ');
        // A line needs some text before its single space. Text after it may be empty, in which
        // case the pair deletes the first text.
        if (space == std::string::npos || space == 0) continue;
        std::string_view from = std::string_view(line).substr(0, space);
        std::string to = line.substr(space + 1);
        if (to.find(' ') != std::string::npos) continue;
        std::replace(to.begin(), to.end(), '_', ' ');
        const bool atStart = from.starts_with('^');
        if (atStart) from.remove_prefix(1);
        // A lone "$" stays an ordinary character because of the size test, whereas a lone "^"
        // leaves nothing and is skipped below, as an empty text would match at every position.
        const bool atEnd = from.size() > 1 && from.ends_with('$');
        if (atEnd) from.remove_suffix(1);
        if (from.empty()) continue;
        // Each occurrence is replaced on its own, never several together. Stepping by one byte
        // also finds overlaps: "aa" in "aaa" matches at 0 and 1.
        for (std::size_t pos = word.find(from); pos != std::string_view::npos; pos = word.find(from, pos + 1)) {
            if ((atStart && pos != 0) || (atEnd && pos + from.size() != word.size())) continue;
            buffer_.assign(word.substr(0, pos));
            buffer_ += to;
            buffer_ += word.substr(pos + from.size());
            // A pair counts as one edit whatever its lengths, so "f" to "ph" ranks level with a
            // single changed letter.
            Offer(sources, word, buffer_, 1);
        }
    }
}

void WordSuggester::SoundsAlike(const Sources& sources, std::string_view word, const std::string& code) {
    // A word that makes no sound under the rules sounds like nothing in particular.
    if (code.empty()) return;
    auto codeOf = [&](std::uint32_t i) { return sources.phonetic.Code(sources.baseWords.At(i).Text); };
    // Equal codes stand together in the index, so the search finds the first one and the loop ends
    // at the first code that differs.
    const auto first = std::partition_point(byPhoneticCode_.begin(), byPhoneticCode_.end(),
                                            [&](std::uint32_t i) { return codeOf(i) < code; });
    for (auto it = first; it != byPhoneticCode_.end(); ++it) {
        const std::string_view text = sources.baseWords.At(*it).Text;
        if (codeOf(*it) != code) break;
        if (text != word) Offer(sources, word, text, EditsBetween(word, text));
    }
}

}  // namespace zorbel
