#pragma once
// The app's data folder and the few file operations the game needs.
#include <cstddef>
#include <filesystem>
#include <istream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zorbel {

/// A file that could not be opened, read or written; the message names the path.
class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& path, const std::string& what)
        : std::runtime_error(path.string() + ": " + what), path_(path) {}
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class Files {
public:
    /// The data folder: SetDataPath's, else $ZORBEL_DATA_DIR, else $XDG_DATA_HOME/zorbel when
    /// that is an absolute path (the XDG rules ignore a relative one), else
    /// <home>/.local/share/zorbel, with <home> from $HOME when that is absolute, else from the
    /// user database; else ./zorbel-data in the current folder. Not created here.
    static std::filesystem::path DataPath();
    /// Why DataPath fell back to ./zorbel-data, or empty when it did not; for the one warning
    /// the game gives at start.
    static std::string DataPathFallback();
    /// Overrides the data folder for the rest of the run (--data-dir, tests); empty clears it.
    static void SetDataPath(const std::filesystem::path& path);

    static bool Exists(const std::filesystem::path& path);
    /// Creates the folder and its parents; an existing folder is fine. Throws FileError.
    static void CreateDirectory(const std::filesystem::path& path);
    /// Replaces the file's contents through a temporary file and a rename, so a crash
    /// mid-write leaves either the old file or the new one; the folder is synced after
    /// the rename, so power loss cannot bring the old one back. The temporary file is made
    /// afresh (a link planted at its name is never written through), and the rename
    /// replaces a link at the path itself, not what it points to. Throws FileError.
    static void WriteAllBytes(const std::filesystem::path& path, std::string_view bytes);
    /// Opens a regular file for appending, making it when missing, without following a
    /// symbolic link at its name and without waiting on a pipe there. Whatever else holds
    /// the name (a link, a folder, a pipe, a device) is kept aside with a warning and a
    /// fresh file is made in its place. Returns the descriptor, or -1 with `problem` set.
    static int OpenForAppending(const std::filesystem::path& path, std::string& problem);
    /// Renames a damaged file to a name no file has yet, "<name>.corrupt-<UTC time>", then
    /// "-2", "-3"..., never replacing a file kept aside earlier, and syncs the folder.
    /// Returns the new path, or an empty path with `error` set.
    static std::filesystem::path KeepAside(const std::filesystem::path& path, std::string& error);
    /// The time, in UTC, that the name of a copy kept aside now carries ("20261231T053400Z"),
    /// so that the copies of every store sort by when they were made.
    static std::string KeepAsideStamp();
    /// Makes the folder's entries (names made, renamed or removed in it) durable. False
    /// when the folder cannot be opened or synced; the caller decides whether that matters.
    static bool SyncFolder(const std::filesystem::path& folder);
    /// Called with the folder after every SyncFolder that succeeded; for tests, which cannot
    /// cut the power to see that a rename was made durable. An empty function stops it.
    static void WatchFolderSyncs(std::function<void(const std::filesystem::path&)> watcher);
    /// The whole file, or nullopt when it cannot be read or is not a regular file.
    static std::optional<std::string> ReadAllBytes(const std::filesystem::path& path);
    /// The whole of a regular file of at most maxBytes. A symbolic link at the path is not
    /// followed (the folders on the way to it may be links). Nullopt with `problem` empty
    /// when there is no such file, or with `problem` saying what it is instead (a link, a
    /// folder, a device or pipe, too large, unreadable). Never blocks on a pipe and never
    /// reads past maxBytes.
    static std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                                      std::string& problem);
};

/// Reads UTF-8 text line by line. A leading byte-order mark is skipped; lines end at
/// LF, CR or CR LF, and the terminator is not part of the line. A last line without
/// a terminator is still a line; an empty text has none.
class LineReader {
public:
    /// Reads from memory (a file read whole, an embedded resource); the text must outlive
    /// the reader.
    static LineReader FromText(std::string_view text);
    /// Reads from a stream as it comes (standard input); the stream must outlive the reader.
    static LineReader FromStream(std::istream& stream);

    /// Puts the next line in `line`; false at the end of the text.
    bool ReadLine(std::string& line) { return ReadLine(line, std::string::npos); }
    /// As ReadLine, keeping at most `keep` bytes of the line: the rest is read past without
    /// being kept, so a line of a gigabyte costs no gigabyte. LastLineCut() says it was cut.
    bool ReadLine(std::string& line, std::size_t keep);
    /// Whether the line last read was longer than its `keep`.
    bool LastLineCut() const { return lastLineCut_; }
    /// 1-based number of the line last read.
    int LineNumber() const { return lineNumber_; }

private:
    LineReader() = default;
    int Get();
    int Peek();

    std::streambuf* stream_ = nullptr;
    std::string_view text_;
    std::size_t pos_ = 0;
    bool started_ = false;
    bool lastLineCut_ = false;
    int lineNumber_ = 0;
};

}  // namespace zorbel
