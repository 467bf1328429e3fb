#include "app/cli/WordsCommand.hpp"

#include "app/session/ExitCodes.hpp"
#include "platform/core/Printable.hpp"
#include "platform/files/Files.hpp"
#include "platform/files/FolderLock.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"
#include "platform/store/MemoryStore.hpp"
#include "platform/store/SqliteStore.hpp"
#include "words/Utf8.hpp"
#include "words/ZorbelDictionary.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <system_error>

namespace zorbel {
namespace {

constexpr std::string_view kHelp =
    "Usage: zorbel words [--phonetic] [--bases] [--words LANG] [--data-dir DIR] [--verbose]\n"
    "                    [WORD...]\n"
    "       zorbel words --suggest [--words LANG] [--data-dir DIR] [--verbose] [WORD...]\n"
    "\n"
    "Says whether the game knows each WORD, looking it up as the game does: in lower\n"
    "case (as the game lowers what is typed), in the common-word list first, then in\n"
    "the full dictionary. With no WORD it reads one word per line from standard input\n"
    "until its end (a byte-order mark is skipped; LF, CR and CR LF end a line); blank\n"
    "lines are skipped and spaces around a word are dropped. A word longer than 256\n"
    "characters is answered 'unknown' without a lookup, shown as its first 256 and '\u2026'.\n"
    "Control characters in a word are shown as \\xNN.\n"
    "\n"
    "One line per word: the word looked up, a tab, and 'list', 'dictionary' or 'unknown'.\n"
    "  --phonetic      then a tab and the word's phonetic code\n"
    "  --bases         then a tab and the base words the full dictionary tried for it,\n"
    "                  separated by spaces, in the order it tried them (empty for a base\n"
    "                  word, and a hit ends the list before the base that matched)\n"
    "  --suggest       instead: the word looked up, a tab, and up to five words the game\n"
    "                  knows near it, best first, separated by commas (empty when none\n"
    "                  is near): one edit away, one of the dictionary's usual slips away,\n"
    "                  or sounding the same; the word itself is never among them\n"
    "  --words LANG    ask the en-US (American) or en-GB (British) word files instead\n"
    "                  of those of the language the game was last played in\n"
    "  --data-dir DIR  use DIR as the data folder instead of $ZORBEL_DATA_DIR,\n"
    "                  $XDG_DATA_HOME/zorbel or ~/.local/share/zorbel\n"
    "  --verbose       also print the game's info log lines (file copies, counts)\n"
    "  --              treat every later argument as a word\n"
    "\n"
    "Like the game, it reads the word files in DIR/Dictionary/ and copies them there\n"
    "from the ones built in when they are missing, damaged or the list is out of date.\n"
    "While a game is playing on DIR it answers from the built-in word files and writes\n"
    "nothing there; once the files are loaded, a game may start on DIR while it answers.\n"
    "\n"
    "Exit status: 0 when every word is known, 1 when some word is not, 2 for a usage\n"
    "error, 3 when the word files cannot be loaded, 4 when the answers could not be\n"
    "written (a full disk, a closed output).\n";

// A folder under the system's temporary one, removed with what is in it; an empty path
// when it could not be made.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zorbel-words-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Restores the data folder and the log level when the command ends, so that an
// in-process run leaves the program as it found it.
class Settings {
public:
    ~Settings() {
        if (dataDirSet_) Files::SetDataPath({});
        Log::SetMinimumLevel(LogLevel::Info);
    }
    void SetDataDir(const std::filesystem::path& dir) {
        Files::SetDataPath(dir);
        dataDirSet_ = true;
    }

private:
    bool dataDirSet_ = false;
};

}  // namespace

int WordsCommand::Run(std::span<const std::string_view> args) {
    Settings settings;
    std::vector<std::string_view> words;
    bool verbose = false;
    std::string language;
    bool optionsDone = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (optionsDone || !a.starts_with("-") || a == "-") {
            // A blank line of input is skipped; a blank argument is a slip of the shell.
            if (utf8::Trim(a).empty()) {
                err_ << "zorbel words: an empty word was given\n";
                return kExitUsage;
            }
            words.push_back(a);
        } else if (a == "--") {
            optionsDone = true;
        } else if (a == "--help" || a == "-h") {
            out_ << kHelp;
            return kExitOk;
        } else if (a == "--phonetic") {
            phonetic_ = true;
        } else if (a == "--bases") {
            bases_ = true;
        } else if (a == "--suggest") {
            suggest_ = true;
        } else if (a == "--verbose") {
            verbose = true;
        } else if (a == "--words" || a.starts_with("--words=")) {
            std::string_view code = a.substr(std::string_view("--words").size());
            if (code.empty() && i + 1 < args.size()) code = args[++i];
            else if (!code.empty()) code.remove_prefix(1);
            if (!ZorbelDictionary::FindLanguage(code)) {
                err_ << "zorbel words: --words needs en-US or en-GB\n";
                return kExitUsage;
            }
            language = std::string(code);
        } else if (a == "--data-dir" || a.starts_with("--data-dir=")) {
            std::string_view dir = a.substr(std::string_view("--data-dir").size());
            if (dir.empty()) {
                if (i + 1 == args.size()) {
                    err_ << "zorbel words: --data-dir needs a folder\n";
                    return kExitUsage;
                }
                dir = args[++i];
            } else {
                dir.remove_prefix(1);
            }
            if (dir.empty()) {
                err_ << "zorbel words: --data-dir needs a folder\n";
                return kExitUsage;
            }
            settings.SetDataDir(std::filesystem::path(dir));
        } else {
            err_ << "zorbel words: unknown option '" << Printable(a) << "'. Run 'zorbel words --help'.\n";
            return kExitUsage;
        }
    }
    if (suggest_ && (phonetic_ || bases_)) {
        err_ << "zorbel words: --suggest prints lines of its own; leave out --phonetic and --bases\n";
        return kExitUsage;
    }
    if (!verbose) Log::SetMinimumLevel(LogLevel::Warning);

    // A game playing on the data folder owns it: the answers then come from the word files
    // built in, copied to a folder of this command's own, and nothing of the game's is touched.
    const std::filesystem::path data = Files::DataPath();
    FolderLock lock;
    std::string problem;
    std::optional<ScratchFolder> scratch;
    const FolderLock::Result locked = lock.Acquire(data, FolderLock::Mode::Shared, problem);
    // A lock that could not be taken may hide a game as well as a busy one.
    if (locked == FolderLock::Result::Busy || locked == FolderLock::Result::Failed) {
        scratch.emplace();
        if (scratch->path().empty()) {
            err_ << "zorbel words: another Zorbel is using " << Printable(data.string())
                 << ", and no folder of its own could be made for the built-in word files\n";
            return kExitFailure;
        }
        Log::Info("Another Zorbel is using {0}; answering from the built-in word files", data.string());
        settings.SetDataDir(scratch->path());
    }
    std::unique_ptr<KeyValueStore> store;
    if (scratch)
        store = std::make_unique<MemoryStore>();
    else
        store = std::make_unique<SqliteStore>();

    // The game's own start step, run the way the engine runs it: the service in
    // an object of a world, started by the world's first frame.
    World world;
    auto& dictionary = world.CreateObject("ZorbelDictionary").AddComponent<ZorbelDictionary>(*store);
    dictionary.language = language;
    world.Step(0.0);
    // The files are copied and loaded: answering reads only memory, so a game may start on
    // the folder while this waits on its input.
    lock.Release();
    if (!dictionary.Loaded()) {
        err_ << "zorbel words: the game's word files could not be loaded:\n";
        for (const auto& failure : dictionary.LoadFailures()) err_ << "  " << Printable(failure.message) << "\n";
        return kExitFailure;
    }

    std::string buffer;
    // A full disk or a closed output loses the answers: that is no success.
    auto write = [&](bool last) {
        if (!last && buffer.size() < (1 << 16)) return true;
        errno = 0;
        out_.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        buffer.clear();
        if (last) out_.flush();
        if (out_) return true;
        err_ << "zorbel words: the answers could not be written"
             << (errno ? std::string(": ") + std::strerror(errno) : std::string()) << "\n";
        return false;
    };
    if (!words.empty()) {
        for (std::string_view w : words) {
            Answer(dictionary, w, buffer);
            if (!write(false)) return kExitOutput;
        }
    } else {
        // The game's own line reader: a byte-order mark skipped, LF, CR and CR LF all end a line.
        // Read as it comes, and no more of a line than a word could be: a line of a gigabyte
        // is answered without being held.
        LineReader reader = LineReader::FromStream(in_);
        std::string line;
        while (reader.ReadLine(line, kLongestLineBytes)) {
            const std::string_view word = utf8::Trim(line);
            if (reader.LastLineCut())
                AnswerOverlong(word, buffer);
            else if (!word.empty())
                Answer(dictionary, word, buffer);
            if (!write(false)) return kExitOutput;
        }
    }
    if (!write(true)) return kExitOutput;
    return anyUnknown_ ? kExitNotFound : kExitOk;
}

void WordsCommand::AnswerOverlong(std::string_view word, std::string& buffer) {
    anyUnknown_ = true;
    std::size_t end = 0;
    for (std::size_t n = 0; n < kLongestWord && end < word.size(); ++n) utf8::Next(word, end);
    buffer += Printable(utf8::ToLower(word.substr(0, end)));
    buffer += suggest_ ? "\u2026\t" : "\u2026\tunknown";
    if (phonetic_) buffer += '\t';
    if (bases_) buffer += '\t';
    buffer += '\n';
}

void WordsCommand::Answer(ZorbelDictionary& dictionary, std::string_view word, std::string& buffer) {
    // No word the game knows comes near this length; the lookups and the phonetic code
    // of a line of megabytes would only cost time.
    if (utf8::Length(word) > kLongestWord) return AnswerOverlong(word, buffer);
    const std::string lookup = utf8::ToLower(word);
    const bool known = dictionary.CheckWord(lookup, possibles_);
    if (suggest_) {
        anyUnknown_ |= !known;
        buffer += Printable(lookup);
        buffer += '\t';
        const std::vector<std::string> near = dictionary.Suggest(lookup, kSuggestions);
        for (std::size_t i = 0; i < near.size(); ++i) (buffer += i ? "," : "") += near[i];
        buffer += '\n';
        return;
    }
    const char* status = !known ? "unknown" : dictionary.wordList()->Contains(lookup) ? "list" : "dictionary";
    anyUnknown_ |= !known;
    // The word goes back to a terminal as often as to a file: its control characters are spelled out.
    buffer += Printable(lookup);
    buffer += '\t';
    buffer += status;
    WordDictionary& full = *dictionary.wordDictionary();
    if (phonetic_) {
        buffer += '\t';
        buffer += full.PhoneticCode(lookup);
    }
    if (bases_) {
        // The game does not ask the full dictionary about a listed word; ask it here,
        // so that every word shows the candidates the dictionary tries for it.
        if (std::string_view(status) == "list") full.Contains(lookup);
        buffer += '\t';
        bool first = true;
        for (std::string_view base : full.PossibleBaseWords()) {
            if (!first) buffer += ' ';
            buffer += Printable(base);
            first = false;
        }
    }
    buffer += '\n';
}

}  // namespace zorbel
