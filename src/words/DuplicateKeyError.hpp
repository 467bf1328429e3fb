#pragma once
// A key added to a table that holds it already: a word or a rule name that a
// dictionary file gives twice. When it comes from a file, the message names
// the file and the line, so the person who edited the file can find it.
#include <filesystem>
#include <stdexcept>
#include <string>

namespace zorbel {

class DuplicateKeyError : public std::runtime_error {
public:
    explicit DuplicateKeyError(const std::string& key)
        : std::runtime_error("duplicate key \"" + key + "\""), key_(key) {}
    /// `cutShort`: the line is the file's last and has no end, so the "key" is most likely
    /// the start of a longer one and the file was cut there; the message says so first.
    DuplicateKeyError(const std::string& key, const std::filesystem::path& path, int line, bool cutShort = false)
        : std::runtime_error(path.string() + ":" + std::to_string(line) + ": " +
                             (cutShort ? "the file ends in the middle of this line (cut short?), leaving " : "") +
                             "duplicate key \"" + key + "\""),
          key_(key), path_(path), line_(line) {}

    /// The key that was there already.
    const std::string& Key() const { return key_; }
    /// The file that gave it twice (empty when the key came from code).
    const std::filesystem::path& Path() const { return path_; }
    /// The 1-based line of the second occurrence (0 when the key came from code).
    int Line() const { return line_; }

private:
    std::string key_;
    std::filesystem::path path_;
    int line_ = 0;
};

}  // namespace zorbel
