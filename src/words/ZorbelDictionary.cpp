#include "words/ZorbelDictionary.hpp"

#include "platform/files/Files.hpp"
#include "platform/files/Resources.hpp"
#include "platform/core/Log.hpp"
#include "platform/random/Random.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "words/LongestWord.hpp"
#include "words/Utf8.hpp"

#include <charconv>
#include <climits>
#include <cstdint>

namespace zorbel {
namespace {

struct AdjacentRow {
    char32_t key;
    std::u32string_view neighbours;
};

// The QWERTY neighbours a computer opponent's finger slips to. Some rows are
// not what a keyboard shows (i has l and not o, m has l): the typos players
// are used to come from these rows, so they stay.
constexpr AdjacentRow kKeyboardAdjacent[] = {
    {U'q', U"wa"},      {U'w', U"qase"},    {U'e', U"wsdr"},    {U'r', U"edft"},    {U't', U"rfgy"},
    {U'y', U"tghu"},    {U'u', U"yhji"},    {U'i', U"ujkl"},    {U'o', U"iklp"},    {U'p', U"ol"},
    {U'a', U"qwsz"},    {U's', U"qweadzx"}, {U'd', U"wersfxc"}, {U'f', U"ertdgcv"}, {U'g', U"rtyfhvb"},
    {U'h', U"tyugjbn"}, {U'j', U"yuihknm"}, {U'k', U"uiojlnm"}, {U'l', U"opkm"},    {U'z', U"asx"},
    {U'x', U"sdzc"},    {U'c', U"dfxv"},    {U'v', U"fgcb"},    {U'b', U"ghvn"},    {U'n', U"hjbm"},
    {U'm', U"kln"},
};

// A version of two to four dot-separated non-negative numbers; absent parts are -1,
// which orders "1.3" below "1.3.0". Nullopt for anything else.
std::optional<std::array<long long, 4>> ParseVersion(std::string_view text) {
    std::array<long long, 4> parts = {-1, -1, -1, -1};
    int count = 0;
    while (true) {
        const std::size_t dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        if (count == 4 || part.empty()) return std::nullopt;
        long long value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error != std::errc() || end != part.data() + part.size() || value < 0 || value > INT_MAX)
            return std::nullopt;
        parts[count++] = value;
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    if (count < 2) return std::nullopt;
    return parts;
}

}  // namespace

ZorbelDictionary::ZorbelDictionary(KeyValueStore& store) : store_(store) {}

std::filesystem::path ZorbelDictionary::finalDictionaryPath() { return finalDictionaryPath(languages[0]); }

std::filesystem::path ZorbelDictionary::finalWordListPath() { return finalWordListPath(languages[0]); }

std::filesystem::path ZorbelDictionary::finalDictionaryPath(const Language& language) {
    return Files::DataPath() / "Dictionary" /
           (std::string(language.dictionaryFileName) + std::string(dictionaryFileExtension));
}

std::filesystem::path ZorbelDictionary::finalWordListPath(const Language& language) {
    return Files::DataPath() / "Dictionary" / (std::string(language.wordListFileName) + std::string(wordListFileExtension));
}

const ZorbelDictionary::Language* ZorbelDictionary::FindLanguage(std::string_view code) {
    for (const Language& l : languages)
        if (l.code == code) return &l;
    return nullptr;
}

void ZorbelDictionary::ChooseLanguage() {
    const std::string chosen = language.empty() ? store_.GetString(languagePPKey) : language;
    const Language* found = FindLanguage(chosen);
    // A value the game never stores (a newer game's language, a damaged store) is no reason not to play.
    if (!found && !chosen.empty()) Log::Warning("No word files for the language {0}; playing in en-US", chosen);
    if (found && found != &languages[0] && !builtIn(found->dictionaryFileName)) {
        if (fetchLanguage) {
            Log::Info("The word files of {0} are fetched; playing in {1} until they come", found->code, languages[0].code);
            fetchLanguage(*found);
        } else {
            Log::Warning("No word files for the language {0} here; playing in {1}", found->code, languages[0].code);
        }
        found = nullptr;
    }
    language_ = found ? found : &languages[0];
}

void ZorbelDictionary::Start() { Reload(); }

void ZorbelDictionary::Reload() {
    wordDictionary_.reset();
    wordList_.reset();
    loadFailures_.clear();
    ChooseLanguage();
    InitFullDictionary();
    InitWordList();
    if (wordDictionary_) wordDictionary_->SetCommonWordList(wordList_.get());
    longestWordLength_ = LongestWord::Length(wordDictionary_.get(), wordList_.get());
}

void ZorbelDictionary::InitFullDictionary() {
    const auto path = finalDictionaryPath(*language_);
    const CopyCheck copy = CheckCopy(path, builtIn(language_->dictionaryFileName));
    if (copy.state == CopyCheck::State::Missing)
        CopyDictionary();
    else if (copy.state == CopyCheck::State::Damaged && KeepAside(path, copy.problem))
        CopyDictionary();
    auto dictionary = std::make_unique<WordDictionary>(path);
    try {
        dictionary->Initialize();
        wordDictionary_ = std::move(dictionary);
    } catch (const std::exception& e) {
        // A half-loaded dictionary would answer some words and not others; none is safer.
        wordDictionary_.reset();
        loadFailures_.push_back({path, e.what()});
        Log::Error("Could not load the dictionary {0}: {1}", path.string(), e.what());
    }
}

ZorbelDictionary::CopyCheck ZorbelDictionary::CheckCopy(const std::filesystem::path& copy,
                                                        std::optional<std::string_view> builtInBytes) {
    std::string problem;
    // The copy is read whole once more than the load reads it; at well under a megabyte
    // that is cheaper than a hash kept beside it, and nothing can fall out of step.
    const std::optional<std::string> bytes = Files::ReadRegularFile(copy, kMaxCopyBytes, problem);
    if (!problem.empty()) return {CopyCheck::State::Damaged, problem};
    if (!bytes) return {CopyCheck::State::Missing, {}};
    if (builtInBytes && *bytes != *builtInBytes) return {CopyCheck::State::Damaged, "it differs from the built-in one"};
    return {CopyCheck::State::Sound, {}};
}

std::unique_ptr<WordList> ZorbelDictionary::LoadWordList(std::string& problem) {
    auto list = std::make_unique<WordList>(finalWordListPath(*language_),
                                           std::vector<char32_t>(ignoredCharacters.begin(), ignoredCharacters.end()));
    try {
        list->Initialize();
    } catch (const std::exception& e) {
        problem = e.what();
        return nullptr;
    }
    // Without a word there is no letter to ask for and no word for an opponent to
    // type: the game cannot be played on it, so it is a failure like a missing file.
    if (list->Count() == 0) {
        problem = "it holds no words";
        return nullptr;
    }
    if (!list->HoldsAPlayableWord()) {
        problem = "it holds no word made of letters only";
        return nullptr;
    }
    return list;
}

void ZorbelDictionary::InitWordList() {
    const auto path = finalWordListPath(*language_);
    // Only the list's own version is compared with the built-in list: a newer one, copied by
    // a newer game, is kept. The version is not read when the file is missing.
    CopyCheck copy = CheckCopy(path, std::nullopt);
    bool copied = false;
    if (copy.state == CopyCheck::State::Missing) {
        CopyWordList();
        copied = true;
    } else if (copy.state == CopyCheck::State::Sound && WordListVersionSmaller()) {
        CopyWordList();
        copied = true;
    } else if (copy.state == CopyCheck::State::Sound && WordListVersionSame()) {
        copy = CheckCopy(path, builtIn(language_->wordListFileName));
    }
    if (copy.state == CopyCheck::State::Damaged && KeepAside(path, copy.problem)) {
        CopyWordList();
        copied = true;
    }
    std::string problem;
    wordList_ = LoadWordList(problem);
    // A copy made just now is the built-in list itself: copying it again would change nothing.
    if (!wordList_ && !copied && Files::Exists(path) && KeepAside(path, problem)) {
        CopyWordList();
        problem.clear();
        wordList_ = LoadWordList(problem);
    }
    if (wordList_) return;
    // A file error names the file itself.
    loadFailures_.push_back({path, problem.starts_with(path.string()) ? problem : path.string() + ": " + problem});
    Log::Error("Could not load the word list {0}: {1}", path.string(), problem);
}

bool ZorbelDictionary::KeepAside(const std::filesystem::path& copy, const std::string& problem) {
    std::string error;
    const std::filesystem::path aside = Files::KeepAside(copy, error);
    if (aside.empty()) {
        Log::Error("The word file {0} is damaged ({1}) and could not be kept aside ({2}); it is used as it is",
                   copy.string(), problem, error);
        return false;
    }
    Log::Error("The word file {0} is damaged ({1}); kept it as {2} and copied the built-in one again",
               copy.string(), problem, aside.string());
    return true;
}

bool ZorbelDictionary::WordListVersionSmaller() const {
    const std::string stored = store_.GetString(language_->versionKey);
    if (!stored.empty() && !ParseVersion(stored))
        Log::Warning("Stored word list version {0} is not a version number; copying the word list again", stored);
    return VersionSmaller(stored);
}

bool ZorbelDictionary::WordListVersionSame() const {
    const auto stored = ParseVersion(store_.GetString(language_->versionKey));
    return stored && *stored == *ParseVersion(wordListVersion);
}

bool ZorbelDictionary::VersionSmaller(std::string_view stored) {
    if (stored.empty()) return true;
    const auto ours = ParseVersion(wordListVersion);
    const auto theirs = ParseVersion(stored);
    return !theirs || *theirs < *ours;
}

bool ZorbelDictionary::CopyResource(std::string_view name, const std::filesystem::path& destination,
                                    const char* missingLine) {
    const auto bytes = builtIn(name);
    if (!bytes) {
        Log::Write(LogLevel::Error, missingLine);
        return false;
    }
    try {
        Files::CreateDirectory(destination.parent_path());
        Log::Info("Copy {0} to {1}", name, destination.string());
        Files::WriteAllBytes(destination, *bytes);
        return true;
    } catch (const FileError& e) {
        // The load that follows reports a missing file; an old copy still there is
        // better than none, and the next start tries again.
        Log::Error("Could not copy {0} to {1}: {2}", name, destination.string(), e.what());
        return false;
    }
}

void ZorbelDictionary::CopyDictionary() {
    CopyResource(language_->dictionaryFileName, finalDictionaryPath(*language_), "Could not load resource dictionary!");
}

void ZorbelDictionary::CopyWordList() {
    if (!CopyResource(language_->wordListFileName, finalWordListPath(*language_), "Could not load resource word list!")) return;
    store_.SetString(language_->versionKey, wordListVersion);
    // Durable now rather than at quit, so a crash does not cost a second copy.
    store_.Save();
}

bool ZorbelDictionary::CheckWord(std::string_view word, std::vector<std::string>& possibles) {
    possibles.clear();
    if (wordList_ && wordList_->Contains(word)) return true;
    if (!wordDictionary_) return false;
    const bool known = wordDictionary_->Contains(word);
    for (std::string_view candidate : wordDictionary_->PossibleBaseWords()) possibles.emplace_back(candidate);
    return known;
}

std::vector<std::string> ZorbelDictionary::Suggest(std::string_view word, std::size_t max,
                                                    std::optional<char32_t> startingWith) {
    if (!wordDictionary_) return {};
    if (!startingWith) return wordDictionary_->Suggest(word, max);
    // The ranking is over every candidate, so the letter is a filter over all of them.
    std::vector<std::string> kept;
    for (std::string& s : wordDictionary_->Suggest(word, SIZE_MAX)) {
        std::size_t pos = 0;
        if (kept.size() == max) break;
        if (utf8::Next(s, pos) == *startingWith) kept.push_back(std::move(s));
    }
    return kept;
}

std::optional<std::string> ZorbelDictionary::GetRandom(char32_t c) {
    if (!wordDictionary_) return std::nullopt;
    return wordDictionary_->GetRandomWordStartingWith(c, false);
}

std::optional<std::string> ZorbelDictionary::GetRandomWord(char32_t c, int minLength, int maxLength) const {
    if (!wordList_) return std::nullopt;
    return wordList_->GetRandomWordStartingWith(c, minLength, maxLength);
}

std::vector<char32_t> ZorbelDictionary::GetValidLetters() const {
    return wordList_ ? wordList_->ValidLetters() : std::vector<char32_t>{};
}

char32_t ZorbelDictionary::GetRandomAdjacentLetter(char32_t c) const {
    for (const auto& row : kKeyboardAdjacent)
        if (row.key == c) return row.neighbours[static_cast<std::size_t>(Random::Range(0, static_cast<int>(row.neighbours.size())))];
    return U'z';
}

}  // namespace zorbel
