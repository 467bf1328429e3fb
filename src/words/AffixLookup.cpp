/*
 * Finds the base word behind a form by undoing affix entries. Build flattens the rules into
 * buckets; Contains tries the word itself, then takes suffixes off it, then prefixes off the word
 * and off the suffix results that allow combining. Each attempt is put together in candidate_,
 * which Found looks up and a suffix or prefix Result points into, so lookups on one object must
 * not overlap. Lengths are compared in characters, while the text is cut in bytes.
 */
#include "words/AffixLookup.hpp"

#include "words/AffixUtility.hpp"
#include "words/Utf8.hpp"

namespace zorbel {

// A counting sort: count the entries per byte, turn the counts into start offsets, then drop each
// index into its bucket. Two entries adding "s" and one adding nothing give bucket 's' three
// indices and the other 255 buckets one each, 258 in all.
void AffixLookup::Buckets::Build(const AffixRuleCollection& rules, bool byLastByte) {
    entries.clear();
    for (const auto& [name, rule] : rules) {
        for (const AffixEntry& e : rule.AffixEntries) {
            entries.push_back({e.AddCharacters, e.StripCharacters, utf8::First(rule.Name), &e.Condition,
                               static_cast<std::int64_t>(utf8::Length(e.AddCharacters)),
                               static_cast<std::int64_t>(utf8::Length(e.StripCharacters)), e.ConditionCount,
                               rule.AllowCombine, utf8::IsAscii(e.StripCharacters)});
        }
    }
    // An entry that adds nothing may apply to any word, so it sits in every bucket.
    std::uint32_t counts[256] = {};
    std::uint32_t everywhere = 0;
    for (const Compiled& c : entries) {
        if (c.add.empty())
            ++everywhere;
        else
            ++counts[static_cast<unsigned char>(byLastByte ? c.add.back() : c.add.front())];
    }
    starts[0] = 0;
    for (int b = 0; b < 256; ++b) starts[b + 1] = starts[b] + counts[b] + everywhere;
    order.assign(starts[256], 0);
    std::uint32_t fill[256];
    for (int b = 0; b < 256; ++b) fill[b] = starts[b];
    // Going through the entries in table order keeps that order inside each bucket, with the
    // entries that add nothing in their proper places.
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        const Compiled& c = entries[i];
        if (c.add.empty()) {
            for (int b = 0; b < 256; ++b) order[fill[b]++] = i;
        } else {
            // Plain char may be signed, and a byte above 127 would then become a negative index.
            const auto b = static_cast<unsigned char>(byLastByte ? c.add.back() : c.add.front());
            order[fill[b]++] = i;
        }
    }
}

void AffixLookup::Build(const AffixRuleCollection& prefixRules, const AffixRuleCollection& suffixRules) {
    suffixes_.Build(suffixRules, true);
    prefixes_.Build(prefixRules, false);
}

// Expects the attempt in candidate_. Being a known word is not enough: its keys must also include
// the rule's key.
bool AffixLookup::Found(const WordTable& baseWords, std::string_view key) const {
    std::string_view keys;
    return baseWords.FindKeys(candidate_, keys) && utf8::ContainsCharacter(keys, key);
}

AffixLookup::Result AffixLookup::Contains(std::string_view word, const WordTable& baseWords, CandidateList& possible) {
    possible.Clear();
    // A direct hit leaves `possible` empty and the key blank.
    if (baseWords.Contains(word)) return {Hit::BaseWord, word, {}};

    const bool ascii = utf8::IsAscii(word);
    const auto wordLength = static_cast<std::int64_t>(ascii ? word.size() : utf8::Length(word));
    combinable_.Clear();
    combinableLengths_.clear();
    // The word itself comes first, so the prefix pass also tries it with no suffix removed. Both
    // lists must grow together, as they share an index.
    combinable_.Add(word);
    combinableLengths_.push_back(wordLength);
    // Must come before the bucket choice, because back() and front() are undefined on an empty
    // view.
    if (word.empty()) {
        possible.Add(word);
        return {};
    }

    for (std::uint32_t i : suffixes_.For(static_cast<unsigned char>(word.back()))) {
        const Compiled& e = suffixes_.entries[i];
        // Characters left once the added text is gone. For "cries" with "ies" added and "y"
        // stripped, 5 - 3 leaves 2, and the attempt is "cr" + "y" = "cry", 3 characters to hold
        // against the condition count.
        const std::int64_t stem = wordLength - e.addLength;
        // The number checks come first and spare building a string. At least one character must
        // remain, since the word cannot be all affix.
        if (stem <= 0 || stem + e.stripLength < e.conditionCount || !word.ends_with(e.add)) continue;
        candidate_.assign(word.data(), word.size() - e.add.size());
        candidate_ += e.strip;
        if (!AffixUtility::MeetsSuffixCondition(candidate_, *e.condition, e.conditionCount) || candidate_ == word)
            continue;
        // Returning here leaves in `possible` just the earlier misses that do not combine; the
        // combinable ones are added after the loop.
        if (Found(baseWords, e.key)) return {Hit::Suffix, candidate_, e.key};
        if (e.combine) {
            combinable_.Add(candidate_);
            // Only a hostile file cuts a character in two; then count afresh.
            combinableLengths_.push_back(ascii && e.stripAscii ? stem + e.stripLength
                                                               : static_cast<std::int64_t>(utf8::Length(candidate_)));
        } else {
            possible.Add(candidate_);
        }
    }
    for (std::string_view s : combinable_) possible.Add(s);

    // Every suffix candidate keeps the word's first byte, so one bucket serves them all.
    for (std::uint32_t i : prefixes_.For(static_cast<unsigned char>(word.front()))) {
        const Compiled& e = prefixes_.entries[i];
        // Entries are the outer loop, so an earlier entry wins over an earlier candidate.
        // "unlocked" can become "unlock" in the suffix pass and "lock" here.
        for (std::size_t j = 0; j < combinable_.Count(); ++j) {
            const std::string_view s = combinable_[j];
            const std::int64_t stem = combinableLengths_[j] - e.addLength;
            if (stem <= 0 || stem + e.stripLength < e.conditionCount || !s.starts_with(e.add)) continue;
            candidate_.assign(e.strip);
            candidate_.append(s.data() + e.add.size(), s.size() - e.add.size());
            // An attempt equal to its source, as when an entry strips what it adds, brings nothing
            // new and is not recorded.
            if (!AffixUtility::MeetsPrefixCondition(candidate_, *e.condition, e.conditionCount) || candidate_ == s)
                continue;
            if (Found(baseWords, e.key)) return {Hit::Prefix, candidate_, e.key};
            possible.Add(candidate_);
        }
    }
    return {};
}

}  // namespace zorbel
