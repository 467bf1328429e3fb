/*
 * Both directions rest on the same condition test, but it is applied to different strings: adding
 * an affix tests the word as given, while removing one tests the rebuilt candidate, since a
 * condition describes the base word. EncodeConditions must have filled an entry first, numbering
 * its positions from 0 at the left. Lengths are compared in characters, whereas cuts are made at
 * byte offsets so that multi-byte characters stay whole.
 */
#include "words/AffixUtility.hpp"

#include <cstdint>

namespace zorbel {

std::string AffixUtility::AddSuffix(std::string_view word, const AffixRule& rule) {
    const std::size_t length = utf8::Length(word);
    for (const AffixEntry& entry : rule.AffixEntries) {
        // The cast keeps the comparison signed, and the early skip spares decoding a word that is
        // shorter than the condition.
        if (static_cast<std::int64_t>(length) < entry.ConditionCount) continue;
        if (!MeetsSuffixCondition(word, entry.Condition, entry.ConditionCount)) continue;
        // A strip longer than the word comes from no rule we load; such an
        // entry cannot have produced the word, so it does not apply.
        const std::size_t strip = utf8::Length(entry.StripCharacters);
        if (strip > length) continue;
        // Only the number of strip characters matters here; the condition has already checked the
        // ending. With strip "y", add "ied" and condition "[^aeiou]y", "carry" keeps "carr" and
        // becomes "carried".
        std::string form(word.substr(0, word.size() - utf8::SuffixBytes(word, strip)));
        return form += entry.AddCharacters;
    }
    return std::string(word);
}

std::string AffixUtility::AddPrefix(std::string_view word, const AffixRule& rule) {
    const std::size_t length = utf8::Length(word);
    for (const AffixEntry& entry : rule.AffixEntries) {
        if (static_cast<std::int64_t>(length) < entry.ConditionCount) continue;
        if (!MeetsPrefixCondition(word, entry.Condition, entry.ConditionCount)) continue;
        const std::size_t strip = utf8::Length(entry.StripCharacters);
        if (strip > length) continue;
        // PrefixBytes turns the character count into the byte offset where the kept part starts.
        return entry.AddCharacters + std::string(word.substr(utf8::PrefixBytes(word, strip)));
    }
    return std::string(word);
}

std::string AffixUtility::RemoveSuffix(std::string_view word, const AffixEntry& entry) {
    // Signed, because the affix can be longer than the word: 2 characters less 4 must give -2, not
    // a huge unsigned number.
    const auto stem = static_cast<std::int64_t>(utf8::Length(word)) - static_cast<std::int64_t>(utf8::Length(entry.AddCharacters));
    if (stem <= 0) return std::string(word);
    // Stem plus strip is the candidate's length, so a hopeless entry is rejected before any string
    // is built.
    if (stem + static_cast<std::int64_t>(utf8::Length(entry.StripCharacters)) < entry.ConditionCount) return std::string(word);
    if (!word.ends_with(entry.AddCharacters)) return std::string(word);
    std::string candidate(word.substr(0, word.size() - entry.AddCharacters.size()));
    candidate += entry.StripCharacters;
    // For "carried" and the entry "y", "ied", "[^aeiou]y", the stem is 4, the candidate is
    // "carry", and its last two characters pass.
    if (MeetsSuffixCondition(candidate, entry.Condition, entry.ConditionCount)) return candidate;
    return std::string(word);
}

std::string AffixUtility::RemovePrefix(std::string_view word, const AffixEntry& entry) {
    const auto stem = static_cast<std::int64_t>(utf8::Length(word)) - static_cast<std::int64_t>(utf8::Length(entry.AddCharacters));
    if (stem <= 0) return std::string(word);
    if (stem + static_cast<std::int64_t>(utf8::Length(entry.StripCharacters)) < entry.ConditionCount) return std::string(word);
    if (!word.starts_with(entry.AddCharacters)) return std::string(word);
    std::string candidate = entry.StripCharacters;
    candidate += word.substr(entry.AddCharacters.size());
    if (MeetsPrefixCondition(candidate, entry.Condition, entry.ConditionCount)) return candidate;
    return std::string(word);
}

void AffixUtility::EncodeConditions(std::string_view text, AffixEntry& entry) {
    entry.Condition.Clear();
    // A lone "." asks for no positions at all, so even characters outside the table's codes pass.
    if (text == ".") {
        entry.ConditionCount = 0;
        return;
    }
    int p = 0;
    bool inGroup = false;
    bool negated = false;
    std::u32string group;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t ch = utf8::Next(text, pos);
        if (ch == '[') {
            inGroup = true;
        } else if (inGroup && ch == '^') {
            negated = true;
        } else if (inGroup && ch == ']') {
            if (negated) {
                // The whole position is opened first and the listed characters are then taken out,
                // so the order matters. "[^aeiou]y" opens position 0 except for five vowels,
                // allows "y" at position 1, and gives a count of 2.
                entry.Condition.SetAll(p);
                for (char32_t c : group) entry.Condition.Reset(c, p);
            } else {
                for (char32_t c : group) entry.Condition.Set(c, p);
            }
            group.clear();
            negated = false;
            inGroup = false;
            ++p;
        } else if (inGroup) {
            group.push_back(ch);
        } else if (ch == '.') {
            entry.Condition.SetAll(p);
            ++p;
        } else {
            entry.Condition.Set(ch, p);
            ++p;
        }
    }
    entry.ConditionCount = p;
}

}  // namespace zorbel
