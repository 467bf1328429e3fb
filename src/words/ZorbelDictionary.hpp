#pragma once
// The one component through which the game uses words. It lives in the main
// scene; when the scene starts it, it makes sure that the full dictionary and
// the word list are in the data folder's "Dictionary" folder, copying them from
// the embedded resources when missing (the word list also when the stored copy
// is of an older version), and loads both. Then it answers whether a typed word
// is known (word list first, then the full dictionary), hands out random words
// and the letters words start with, and the keyboard neighbours of a letter
// for a computer opponent's typos.
//
// A word file that cannot be copied or loaded (missing, unreadable, a repeated
// entry, or a word list without a single word) does not end the start step
// with an exception out of the frame loop: that source stays unloaded, an
// error line is written, and the failure is kept in LoadFailures() for the
// game to report (Loaded() is false). An unloaded source knows no words and no
// letters, so every question still gets a safe answer.
//
// A damaged copy is never used for ever: a dictionary copy that differs from the
// built-in one, a word list of the built-in list's version that differs from it,
// a word list that does not load or holds no word a player could type, and
// anything at a copy's name that is not a regular file of a sane size (a link,
// which is never followed, a folder, a pipe, a device) are kept aside under a
// new name with an error line and copied again. A word list of a newer version
// than the game's is otherwise kept.
#include "platform/files/Resources.hpp"
#include "platform/scene/Behaviour.hpp"
#include "words/WordDictionary.hpp"
#include "words/WordList.hpp"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

class KeyValueStore;

class ZorbelDictionary : public Behaviour {
public:
    static constexpr std::string_view wordListVersionPPKey = "wordListVersion";
    // 1.4: every letter the list deals starts at least 40 words a computer can type.
    // A copy stored under 1.3 is the thinner list, so it is copied again.
    static constexpr std::string_view wordListVersion = "1.4";
    static constexpr std::string_view dictionaryFileName = "en-US";
    static constexpr std::string_view dictionaryFileExtension = ".dic";
    static constexpr std::string_view wordListFileName = "oxford5000";
    static constexpr std::string_view wordListFileExtension = ".txt";

    /// Words of the word list that contain one of these are skipped: à è ù é.
    static constexpr std::array<char32_t, 4> ignoredCharacters = {U'\u00E0', U'\u00E8', U'\u00F9', U'\u00E9'};

    /// The store's key for the language the player chose ("en-US" when absent).
    static constexpr std::string_view languagePPKey = "wordsLanguage";

    /// One language's word files: its built-in resources, which are also the names of the
    /// copies in the data folder, and the store's key for its copied list's version.
    struct Language {
        std::string_view code;
        std::string_view dictionaryFileName;
        std::string_view wordListFileName;
        std::string_view versionKey;
    };
    /// The languages the game carries, American English first (the default).
    static constexpr std::array<Language, 2> languages = {{
        {"en-US", dictionaryFileName, wordListFileName, wordListVersionPPKey},
        {"en-GB", "en-GB", "oxford5000-en-GB", "wordListVersion-en-GB"},
    }};
    /// The language of that code, or null.
    static const Language* FindLanguage(std::string_view code);

    /// Set before the start step, the language to load in place of the stored choice
    /// (`zorbel words --words`); empty, the stored choice, else American English.
    std::string language;

    /// A word file that the start step could not copy or load.
    struct LoadFailure {
        std::filesystem::path file;
        std::string message;
    };

    /// The store keeps the copied word list's version; it must outlive the component.
    explicit ZorbelDictionary(KeyValueStore& store);

    /// Where the built-in word files come from, by resource name: the embedded resources.
    /// Tests put small files in their place before the start step.
    std::function<std::optional<std::string_view>(std::string_view name)> builtIn = &Resources::Find;

    /// Whether the word list or the full dictionary knows the word (exactly, so callers
    /// pass it in lower case). `possibles` becomes a new list: empty when the word list
    /// knows the word, else the full dictionary's possible base words of this lookup.
    bool CheckWord(std::string_view word, std::vector<std::string>& possibles);
    /// Where a language whose word files are not built in comes from (the browser fetches the
    /// second language when it is chosen): asked with the language at each load that chose it,
    /// while the first language plays; whoever answers puts the files where builtIn finds them
    /// and calls Reload. Unset, such a choice plays the first language with a warning.
    std::function<void(const Language&)> fetchLanguage;

    /// Up to `max` known words near `word`, best first (WordDictionary::Suggest, the word
    /// list's words ranked as common), and with `startingWith` only those that start with
    /// that letter. Empty when the full dictionary did not load.
    std::vector<std::string> Suggest(std::string_view word, std::size_t max,
                                     std::optional<char32_t> startingWith = std::nullopt);
    /// A random base word of the full dictionary that starts with the letter; none when none does.
    std::optional<std::string> GetRandom(char32_t c);
    /// A random word of the word list of the letter and a length in [minLength, maxLength].
    std::optional<std::string> GetRandomWord(char32_t c, int minLength, int maxLength) const;
    /// The first letters of the word list's words, in the list's order.
    std::vector<char32_t> GetValidLetters() const;
    /// A QWERTY neighbour of the lower-case letter, each with the same chance; 'z' for
    /// any other character.
    char32_t GetRandomAdjacentLetter(char32_t c) const;

    /// Loads the chosen language's files in place of those loaded (the player chose another);
    /// what the start step does, again. Callers holding the old dictionary or list must not
    /// keep them past this call.
    void Reload();

    /// True once the start step has loaded both files.
    bool Loaded() const { return wordDictionary_ != nullptr && wordList_ != nullptr; }
    /// What the start step could not copy or load, in the order it happened.
    const std::vector<LoadFailure>& LoadFailures() const { return loadFailures_; }
    /// The loaded full dictionary, or nullptr before the start step or after it failed.
    WordDictionary* wordDictionary() { return wordDictionary_.get(); }
    /// The loaded word list, or nullptr before the start step or after it failed.
    const WordList* wordList() const { return wordList_.get(); }
    /// The characters of the longest word either file holds (every derived form counted);
    /// 0 before the start step or when neither loaded.
    std::size_t longestWordLength() const { return longestWordLength_; }

    /// Data folder / "Dictionary" / "en-US.dic", computed on each call.
    static std::filesystem::path finalDictionaryPath();
    /// Data folder / "Dictionary" / "oxford5000.txt", computed on each call.
    static std::filesystem::path finalWordListPath();
    /// The same for a language: data folder / "Dictionary" / its files.
    static std::filesystem::path finalDictionaryPath(const Language& language);
    static std::filesystem::path finalWordListPath(const Language& language);
    /// The language the start step loaded (American English before it).
    const Language& loadedLanguage() const { return *language_; }
    /// Whether `stored` is lower than wordListVersion as a version of two to four numbers; also
    /// true for an empty or malformed one, so that the list is copied again.
    static bool VersionSmaller(std::string_view stored);

protected:
    /// The start step: InitFullDictionary, then InitWordList.
    void Start() override;

private:
    // Either copy is far below this; a file larger than it is not one of them.
    static constexpr std::size_t kMaxCopyBytes = 32u << 20;

    struct CopyCheck {
        enum class State { Missing, Sound, Damaged };
        State state;
        std::string problem;  // why it is damaged
    };
    /// What is at a copy's name: nothing, a regular file of a sane size (that holds the
    /// built-in bytes, when those are given), or something damaged.
    static CopyCheck CheckCopy(const std::filesystem::path& copy, std::optional<std::string_view> builtInBytes);

    void InitFullDictionary();
    void InitWordList();
    bool WordListVersionSmaller() const;
    bool WordListVersionSame() const;
    void CopyDictionary();
    void CopyWordList();
    bool CopyResource(std::string_view name, const std::filesystem::path& destination, const char* missingLine);
    bool KeepAside(const std::filesystem::path& copy, const std::string& problem);
    std::unique_ptr<WordList> LoadWordList(std::string& problem);

    void ChooseLanguage();

    KeyValueStore& store_;
    const Language* language_ = &languages[0];
    std::unique_ptr<WordDictionary> wordDictionary_;
    std::unique_ptr<WordList> wordList_;
    std::vector<LoadFailure> loadFailures_;
    std::size_t longestWordLength_ = 0;
};

}  // namespace zorbel
