/*
 * Turns single events of play into lifetime records in the store and reads them back as one
 * summary. Nothing is held between calls: each recording reads the stored value, compares or adds,
 * and writes the result. Losses by letter are kept as one text, which ReadCounts parses for both
 * the recording and the summary, while the fastest time and its word are two keys that count only
 * together.
 */
#include "flow/PlayerStats.hpp"

#include "platform/core/Log.hpp"
#include "words/Utf8.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace zorbel {
namespace {

using Counts = std::map<char32_t, int>;

// A part that fails to parse is warned about and skipped, so the rest still counts; a letter
// listed twice has its counts added. From "q=3,x,z=1" come q 3 and z 1, and the next lost turn
// rewrites the text without the x.
Counts ReadCounts(const KeyValueStore& store) {
    Counts counts;
    const std::string text = store.GetString(PlayerStats::lostLettersKey);
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view part = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        const std::size_t eq = part.find('=');
        const std::u32string letter = utf8::Decode(part.substr(0, eq == std::string_view::npos ? 0 : eq));
        int count = 0;
        const std::string_view number = eq == std::string_view::npos ? std::string_view{} : part.substr(eq + 1);
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), count);
        // from_chars stops without an error at the first non-digit, so the end check is what
        // refuses "q=3b".
        if (letter.size() != 1 || ec != std::errc() || end != number.data() + number.size() || count <= 0) {
            Log::Warning("Stored lost letters hold \"{0}\", which is no letter=count; it is left out", std::string(part));
            continue;
        }
        counts[letter[0]] += count;
    }
    return counts;
}

}  // namespace

void PlayerStats::RecordWord(KeyValueStore& store, std::string_view word, double seconds) {
    store.SetInt(wordsPlayedKey, std::max(0, store.GetInt(wordsPlayedKey)) + 1);
    if (utf8::Length(word) > utf8::Length(store.GetString(longestWordKey)))
        store.SetString(longestWordKey, std::string(word));
    const int millis = static_cast<int>(std::lround(std::max(0.0, seconds) * 1000));
    const int fastest = store.GetInt(fastestMillisKey, -1);
    // A time without its word is no record, so the new word replaces it; an equal time keeps the
    // earlier word.
    if (fastest < 0 || millis < fastest || store.GetString(fastestWordKey).empty()) {
        store.SetInt(fastestMillisKey, millis);
        store.SetString(fastestWordKey, std::string(word));
    }
}

void PlayerStats::RecordLostTurn(KeyValueStore& store, char32_t letter) {
    Counts counts = ReadCounts(store);
    counts[letter] += 1;
    std::string text;
    for (const auto& [l, n] : counts) {
        if (!text.empty()) text += ',';
        utf8::Append(text, l);
        text += '=' + std::to_string(n);
    }
    store.SetString(lostLettersKey, text);
}

PlayerStats::Lifetime PlayerStats::Read(const KeyValueStore& store) {
    Lifetime life;
    life.wordsPlayed = std::max(0, store.GetInt(wordsPlayedKey));
    life.longestWord = store.GetString(longestWordKey);
    life.fastestWord = store.GetString(fastestWordKey);
    if (const int millis = store.GetInt(fastestMillisKey, -1); millis >= 0 && !life.fastestWord.empty())
        life.fastestSeconds = millis / 1000.0;
    const Counts counts = ReadCounts(store);
    life.lostByLetter.assign(counts.begin(), counts.end());
    // The map hands the letters over in code point order, and the stable sort keeps that order
    // among equal counts.
    std::stable_sort(life.lostByLetter.begin(), life.lostByLetter.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return life;
}

}  // namespace zorbel
