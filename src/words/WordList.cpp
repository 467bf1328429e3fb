/*
 * Reads a word file into two containers that are kept holding the same words. Initialize empties
 * both, reads the whole file and hands it line by line to AddLine, the one place that filters a
 * word and stores it in each. Membership is answered from the set and random picks from the
 * grouped copy, so a word stored in just one would be known but not picked, or the reverse.
 */
#include "words/WordList.hpp"

#include "platform/files/Files.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/LogBudget.hpp"
#include "words/Utf8.hpp"

#include <algorithm>
#include <iterator>

namespace zorbel {
WordList::WordList(std::filesystem::path dictionaryPath) : dictionaryFile_(std::move(dictionaryPath)) {}

WordList::WordList(std::filesystem::path dictionaryPath, std::vector<char32_t> ignoredCharacterList)
    : dictionaryFile_(std::move(dictionaryPath)), ignoredCharacters_(std::vector<std::string>{}) {
    // Each character is kept as its UTF-8 bytes, the form HasIgnoredCharacters searches for. An
    // empty list still sets the optional, and the search then excludes nothing.
    for (char32_t c : ignoredCharacterList) {
        std::string bytes;
        utf8::Append(bytes, c);
        ignoredCharacters_->push_back(std::move(bytes));
    }
}

void WordList::Initialize() {
    // Emptied before the read, so the throw below leaves an empty list and not the words of an
    // earlier load.
    baseWords_.clear();
    groupedDictionary_ = GroupedDictionary();
    std::string problem;
    const std::optional<std::string> text = Files::ReadRegularFile(dictionaryFile_, kMaxFileBytes, problem);
    if (!text) throw FileError(dictionaryFile_, problem.empty() ? "cannot open for reading: no such file" : problem);
    LineReader reader = LineReader::FromText(*text);
    // A file of random bytes would give a warning for nearly every line.
    LogBudget log("the word list " + dictionaryFile_.string());
    std::string line;
    while (reader.ReadLine(line)) AddLine(line, log);
    log.Finish();
    Log::Info("Loaded word list, count={0}", baseWords_.size());
}

void WordList::AddLine(std::string_view rawLine, LogBudget& log) {
    const std::string_view line = utf8::Trim(rawLine);
    if (line.empty()) return;
    if (line.size() >= 2 && line.starts_with("//")) return;
    // Text after the first space is dropped: "apple 12" gives "apple". Without a space, find gives
    // npos and the whole line is the word.
    const std::string_view word = line.substr(0, line.find(' '));
    if (HasIgnoredCharacters(word)) {
        log.Info("Ignoring {0} because of special characters!", word);
        return;
    }
    std::size_t pos = 0;
    if (!utf8::IsLetter(utf8::Next(word, pos))) {
        log.Warning("Word does not start with letter on line {0}", line);
        return;
    }
    // The set would refuse a repeat by itself, but the grouped copy is filled by a separate call,
    // so a repeat has to stop before both.
    if (baseWords_.contains(word)) {
        log.Warning("{0} already exists!", word);
        return;
    }
    baseWords_.emplace(word);
    groupedDictionary_.Add(std::string(word));
}

// An empty list gives false; one word of letters only is enough for true.
bool WordList::HoldsAPlayableWord() const {
    return std::any_of(baseWords_.begin(), baseWords_.end(), [](const std::string& word) {
        for (std::size_t pos = 0; pos < word.size();)
            if (!utf8::IsLetter(utf8::Next(word, pos))) return false;
        return true;
    });
}

bool WordList::HasIgnoredCharacters(std::string_view word) const {
    if (!ignoredCharacters_) return false;
    return std::any_of(ignoredCharacters_->begin(), ignoredCharacters_->end(),
                       [&](const std::string& ch) { return utf8::ContainsCharacter(word, ch); });
}

std::optional<std::string> WordList::GetRandomWordStartingWith(char32_t startingLetter, int minLength,
                                                               int maxLength) const {
    return groupedDictionary_.GetRandomWord(startingLetter, minLength, maxLength);
}

}  // namespace zorbel
