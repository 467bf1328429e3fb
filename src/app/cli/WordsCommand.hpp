#pragma once
// `zorbel words`: answers "is this a word?" the way the game does, for players
// and level designers. It starts the game's own dictionary service on the data
// folder (copying the embedded word files there when they are missing, as a
// first start of the game would) and asks it each word in lower case: the word
// list first, then the full dictionary.
#include <cstddef>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

class ZorbelDictionary;

class WordsCommand {
public:
    WordsCommand(std::istream& in, std::ostream& out, std::ostream& err) : in_(in), out_(out), err_(err) {}

    /// Words longer than this, in characters, are answered "unknown" without a lookup.
    static constexpr std::size_t kLongestWord = 256;
    /// The most of a line of standard input that is kept: enough for kLongestWord characters
    /// of four bytes and the one after, so a line cut there is longer than any word.
    static constexpr std::size_t kLongestLineBytes = 4 * (kLongestWord + 1);
    /// The most suggestions --suggest prints for a word.
    static constexpr std::size_t kSuggestions = 5;

    /// Runs with the arguments after "words". Exit code: 0 when every word is known, 1
    /// when some word is not, 2 for a usage error, 3 when the word files cannot be loaded,
    /// 4 when the answers could not be written.
    int Run(std::span<const std::string_view> args);

private:
    void Answer(ZorbelDictionary& dictionary, std::string_view word, std::string& buffer);
    /// "unknown" for a word past kLongestWord, shown as its first kLongestWord characters and "…".
    void AnswerOverlong(std::string_view word, std::string& buffer);

    std::istream& in_;
    std::ostream& out_;
    std::ostream& err_;
    bool phonetic_ = false;
    bool bases_ = false;
    bool suggest_ = false;
    std::vector<std::string> possibles_;
    bool anyUnknown_ = false;
};

}  // namespace zorbel
