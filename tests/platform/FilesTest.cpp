#include "platform/files/Files.hpp"
#include "platform/files/Resources.hpp"
#include "platform/store/StoreTestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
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

}  // namespace
