#include "platform/files/Files.hpp"
#include "platform/files/FolderLock.hpp"
#include "platform/files/Resources.hpp"
#include "platform/store/StoreTestSupport.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <filesystem>
#include <string>
#include <vector>

using zorbel::Files;
using zorbel::LineReader;

namespace {

std::vector<std::string> ReadAll(std::string_view text) {
    auto reader = LineReader::FromText(text);
    std::vector<std::string> lines;
    std::string line;
    while (reader.ReadLine(line)) lines.push_back(line);
    return lines;
}

using Lines = std::vector<std::string>;

// Standard input of `zorbel words` is read as it comes; a line of a gigabyte took four
// gigabytes of memory. Past `keep` bytes a line is read on without being kept.
TEST(LineReaderTest, AStreamIsReadAsItComesAndLongLinesAreCut) {
    struct Case {
        const char* name;
        std::string text;
        Lines expected;
        std::vector<bool> cut;
    };
    const Case cases[] = {
        {"short lines whole", "ab\r\ncd\n", {"ab", "cd"}, {false, false}},
        {"at the limit", "abcd\nabcde\n", {"abcd", "abcd"}, {false, true}},
        {"a long last line", "x\n" + std::string(100000, 'y'), {"x", "yyyy"}, {false, true}},
        {"BOM", "\xEF\xBB\xBF" "ab\n", {"ab"}, {false}},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        auto reader = LineReader::FromStream(in);
        Lines lines;
        std::vector<bool> cut;
        std::string line;
        while (reader.ReadLine(line, 4)) {
            lines.push_back(line);
            cut.push_back(reader.LastLineCut());
        }
        EXPECT_EQ(lines, c.expected) << c.name;
        EXPECT_EQ(cut, c.cut) << c.name;
    }
}

TEST(LineReaderTest, SplitsOnEveryLineEnding) {
    struct Case {
        const char* name;
        std::string text;
        Lines expected;
    };
    const Case cases[] = {
        {"LF", "a\nb\n", {"a", "b"}},
        {"CR", "a\rb\r", {"a", "b"}},
        {"CRLF", "a\r\nb\r\n", {"a", "b"}},
        {"mixed", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"BOM", "\xEF\xBB\xBFword\nnext", {"word", "next"}},
        {"BOM only", "\xEF\xBB\xBF", {}},
        {"empty", "", {}},
        {"blank lines kept", "\n\r\n\r", {"", "", ""}},
        {"no final terminator", "last", {"last"}},
        {"UTF-8 kept", "caf\xC3\xA9\n", {"caf\xC3\xA9"}},
        {"BOM-like start that is text", "\xEF" "a\n", {"\xEF" "a"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadAll(c.text), c.expected) << c.name;
}

// Power loss cannot be made here. What can be seen is the order: the folder that holds the
// file is synced once its name already leads to the new bytes, so the disk is told to keep
// the rename, not only the bytes of a temporary file.
TEST(FilesTest, AFileReplacedByRenameIsSyncedIntoItsFolderAfterTheRename) {
    zorbel::store_test::TempFolder root;
    const std::filesystem::path folder = root / "Dictionary";
    std::filesystem::create_directory(folder);
    const std::filesystem::path path = folder / "en-US.dic";
    zorbel::store_test::WriteFile(path, "old words");
    struct Sync {
        std::filesystem::path folder;
        std::string bytes;               // what the file's name led to at the sync
        std::vector<std::string> names;  // what the folder held
    };
    std::vector<Sync> syncs;
    Files::WatchFolderSyncs([&](const std::filesystem::path& synced) {
        syncs.push_back({synced, zorbel::store_test::ReadFile(path), zorbel::store_test::NamesStartingWith(folder, "")});
    });
    struct Restore {
        ~Restore() { Files::WatchFolderSyncs(nullptr); }
    } restore;

    Files::WriteAllBytes(path, "new words");

    EXPECT_EQ(zorbel::store_test::ReadFile(path), "new words");
    const bool syncedAfterTheRename = std::any_of(syncs.begin(), syncs.end(), [&](const Sync& s) {
        std::error_code ec;
        return std::filesystem::equivalent(s.folder, folder, ec) && s.bytes == "new words" &&
               s.names == std::vector<std::string>{"en-US.dic"};
    });
    EXPECT_TRUE(syncedAfterTheRename) << syncs.size() << " sync(s), none of " << folder
                                      << " holding only the replaced file with its new bytes";
}

// The game reads its files by names inside the data folder: a link at such a name could
// lead to a device that never ends or to another user's file. The folders on the way may
// be links (a player may keep the data folder elsewhere).
TEST(FilesTest, AFileIsReadOnlyWhenItsOwnNameIsNoLink) {
    zorbel::store_test::TempFolder root;
    std::filesystem::create_directory(root / "real");
    zorbel::store_test::WriteFile(root / "real" / "words.txt", "words");
    std::filesystem::create_directory_symlink(root / "real", root / "linked");
    std::filesystem::create_symlink(root / "real" / "words.txt", root / "real" / "link.txt");
    std::string problem;
    EXPECT_EQ(Files::ReadRegularFile(root / "linked" / "words.txt", 100, problem), "words");
    EXPECT_EQ(problem, "");
    EXPECT_EQ(Files::ReadRegularFile(root / "real" / "link.txt", 100, problem), std::nullopt);
    EXPECT_EQ(problem, "is a symbolic link, not a file");
    EXPECT_EQ(Files::ReadRegularFile(root / "real" / "missing.txt", 100, problem), std::nullopt);
    EXPECT_EQ(problem, "") << "no file is no problem of the file's";
}

// A link planted at "<file>.tmp" made the game write the dictionary into whatever it led
// to; a pipe there held the game. What holds the temporary name goes aside (a regular file
// left by a crash is simply replaced), nothing behind it is written, and a link at the
// file's own name is replaced as a name, its target left alone.
TEST(FilesTest, WriteAllBytesNeverWritesThroughWhatHoldsItsNames) {
    zorbel::store_test::TempFolder root;
    const std::filesystem::path path = root / "en-US.dic";
    const std::filesystem::path temp = root / "en-US.dic.tmp";
    const std::filesystem::path victim = root / "victim.txt";
    struct Case {
        const char* what;
        std::function<void()> make;
        int keptAside;
    };
    const Case cases[] = {
        {"a link at the temporary name", [&] { std::filesystem::create_symlink(victim, temp); }, 1},
        {"a link to a file not there yet", [&] { std::filesystem::create_symlink(root / "new.txt", temp); }, 1},
        {"a pipe at the temporary name", [&] { ASSERT_EQ(::mkfifo(temp.c_str(), 0600), 0); }, 1},
        {"a folder at the temporary name", [&] { std::filesystem::create_directory(temp); }, 1},
        {"a crash's leftover", [&] { zorbel::store_test::WriteFile(temp, "half"); }, 0},
        {"a link at the file's name", [&] { std::filesystem::create_symlink(victim, path); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : std::filesystem::directory_iterator(root.path())) std::filesystem::remove_all(entry);
        zorbel::store_test::WriteFile(victim, "someone else's");
        c.make();
        zorbel::LogCapture log;
        Files::WriteAllBytes(path, "the dictionary");
        EXPECT_EQ(zorbel::store_test::ReadFile(path), "the dictionary");
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
        EXPECT_EQ(zorbel::store_test::ReadFile(victim), "someone else's");
        EXPECT_FALSE(std::filesystem::exists(root / "new.txt"));
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temp)));
        EXPECT_EQ(zorbel::store_test::NamesStartingWith(root.path(), "en-US.dic.tmp.corrupt-").size(),
                  static_cast<std::size_t>(c.keptAside));
        EXPECT_EQ(log.HasSubstring(temp.string() + " is "), c.keptAside == 1);
    }
}

// Two games on one folder wrote their progress over each other's. A lock file made a
// folder, a link or a pipe let the second in, and so did deleting the lock file under a
// running game: the folder itself is locked now, and a lock file that is none fails.
TEST(FolderLockTest, NoFileAtTheLocksNameLetsASecondGameIn) {
    using zorbel::FolderLock;
    zorbel::store_test::TempFolder root;
    const std::filesystem::path file = root / FolderLock::kFileName;
    std::string problem;
    {
        FolderLock first, second;
        ASSERT_EQ(first.Acquire(root.path(), FolderLock::Mode::Exclusive, problem), FolderLock::Result::Locked);
        std::filesystem::remove(file);
        EXPECT_EQ(second.Acquire(root.path(), FolderLock::Mode::Exclusive, problem), FolderLock::Result::Busy);
        EXPECT_EQ(second.Acquire(root.path(), FolderLock::Mode::Shared, problem), FolderLock::Result::Busy);
    }
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string problem;
    };
    const Case cases[] = {
        {"a folder", [&] { std::filesystem::create_directory(file); }, ": is a folder, not a file"},
        {"a link", [&] { std::filesystem::create_symlink(root / "elsewhere", file); }, ": is a symbolic link, not a file"},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         ": is not a regular file (a device, a pipe or a socket)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(file);
        c.make();
        FolderLock lock;
        EXPECT_EQ(lock.Acquire(root.path(), FolderLock::Mode::Exclusive, problem), FolderLock::Result::Failed);
        EXPECT_EQ(problem, file.string() + c.problem);
        EXPECT_FALSE(lock.held());
        EXPECT_FALSE(std::filesystem::exists(root / "elsewhere"));
        // Refused, it holds nothing: once the name is free again, another game may lock.
        std::filesystem::remove_all(file);
        FolderLock next;
        EXPECT_EQ(next.Acquire(root.path(), FolderLock::Mode::Exclusive, problem), FolderLock::Result::Locked);
    }
    zorbel::store_test::WriteFile(root / "plain", "x");
    FolderLock below;
    EXPECT_EQ(below.Acquire(root / "plain" / "data", FolderLock::Mode::Exclusive, problem),
              FolderLock::Result::Unwritable);
    FolderLock a, b;
    EXPECT_EQ(a.Acquire(root.path(), FolderLock::Mode::Shared, problem), FolderLock::Result::Locked);
    EXPECT_EQ(b.Acquire(root.path(), FolderLock::Mode::Shared, problem), FolderLock::Result::Locked);
}

}  // namespace
