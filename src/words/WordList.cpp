#include "words/WordList.hpp"

#include "platform/files/Files.hpp"
#include "platform/core/Log.hpp"
#include "words/Utf8.hpp"

#include <algorithm>
#include <iterator>

namespace zorbel {
WordList::WordList(std::filesystem::path dictionaryPath) : dictionaryFile_(std::move(dictionaryPath)) {}

WordList::WordList(std::filesystem::path dictionaryPath, std::vector<char32_t> ignoredCharacterList)
    : dictionaryFile_(std::move(dictionaryPath)), ignoredCharacters_(std::vector<std::string>{}) {
    for (char32_t c : ignoredCharacterList) {
        std::string bytes;
        utf8::Append(bytes, c);
        ignoredCharacters_->push_back(std::move(bytes));
    }
}

void WordList::Initialize() {
    baseWords_.clear();
    groupedDictionary_ = GroupedDictionary();
    LineReader reader(dictionaryFile_);
    std::string line;
    while (reader.ReadLine(line)) AddLine(line);
    Log::Info("Loaded word list, count={0}", baseWords_.size());
}

void WordList::AddLine(std::string_view rawLine) {
    const std::string_view line = utf8::Trim(rawLine);
    if (line.empty()) return;
    if (line.size() >= 2 && line.starts_with("//")) return;
    const std::string_view word = line.substr(0, line.find(' '));
    if (HasIgnoredCharacters(word)) {
        Log::Info("Ignoring {0} because of special characters!", word);
        return;
    }
    std::size_t pos = 0;
    if (!utf8::IsLetter(utf8::Next(word, pos))) {
        Log::Warning("Word does not start with letter on line {0}", line);
        return;
    }
    if (baseWords_.contains(word)) {
        Log::Warning("{0} already exists!", word);
        return;
    }
    baseWords_.emplace(word);
    groupedDictionary_.Add(std::string(word));
}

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
