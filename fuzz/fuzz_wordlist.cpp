// Feeds arbitrary bytes to the word-list loader as a file, then asks the loaded
// list everything the game asks. The loader must neither crash nor hang, and
// what it loaded must hang together: every word it holds is found by its letter.
#include "platform/core/Log.hpp"
#include "platform/random/Random.hpp"
#include "words/Utf8.hpp"
#include "words/WordList.hpp"

#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

class DropLines : public zorbel::LogSink {
public:
    void Write(zorbel::LogLevel, const std::string&) override {}
};

// The loader reads a file, so each input goes through one; it is removed at exit.
struct InputFile {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("fuzz_wordlist-" + std::to_string(::getpid()) + ".txt");
    ~InputFile() {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
};

const std::filesystem::path& InputPath() {
    static const InputFile file;
    return file.path;
}

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_wordlist: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static DropLines sink;
    static const bool once = (zorbel::Log::SetSink(&sink), zorbel::Random::InitState(1), true);
    (void)once;
    {
        std::ofstream out(InputPath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const std::vector<char32_t> ignored = {U'\u00E0', U'\u00E8', U'\u00F9', U'\u00E9'};
    zorbel::WordList list(InputPath(), ignored);
    list.Initialize();

    std::size_t grouped = 0;
    for (char32_t letter : list.ValidLetters()) {
        const auto* group = list.groupedDictionary().Find(letter);
        Check(group != nullptr, "a valid letter has no group");
        for (const auto& [length, words] : group->groups()) {
            grouped += words.size();
            for (const std::string& w : words.words()) {
                Check(list.Contains(w), "a grouped word is not in the list");
                Check(static_cast<int>(zorbel::utf8::Length(w)) == length, "a word in the wrong length group");
            }
        }
        const auto any = list.GetRandomWordStartingWith(letter, INT_MIN, INT_MAX);
        Check(any.has_value() && list.Contains(*any), "no word for a valid letter");
        Check(!list.GetRandomWordStartingWith(letter, INT_MAX, INT_MIN).has_value(), "a word for an empty range");
    }
    Check(grouped == list.Count(), "the groups and the list disagree on the count");

    // Probe with the input's own bytes as a word and as a letter.
    const std::string asWord(reinterpret_cast<const char*>(data), size < 32 ? size : 32);
    (void)list.Contains(asWord);
    if (size >= 3) {
        const int lo = static_cast<std::int8_t>(data[1]);
        const int hi = static_cast<std::int8_t>(data[2]);
        (void)list.GetRandomWordStartingWith(static_cast<char32_t>(data[0]), lo, hi);
    }
    return 0;
}
