// The stored-values file is the player's, and may be anything after a crash, a
// full disk or a hand edit. The input becomes the file; the store must open it
// (or keep it aside and start afresh), answer reads, and save, without crashing.
#include "platform/core/Log.hpp"
#include "platform/store/SqliteStore.hpp"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

class Silent : public zorbel::LogSink {
public:
    void Write(zorbel::LogLevel, const std::string&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Silent silent;
    static const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zorbel-fuzz-store-" + std::to_string(::getpid()));
    zorbel::Log::SetSink(&silent);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = dir / "prefs.db";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        zorbel::SqliteStore store(file);
        (void)store.GetInt("currentLevel", 1);
        (void)store.GetString("wordListVersion");
        (void)store.GetKind("inGameCurrency");
        store.SetInt("currentLevel", 2);
        store.SetString("wordListVersion", "1.0");
        store.Save();
    }
    {
        zorbel::SqliteStore reopened(file);
        if (reopened.IsOpen() && reopened.GetInt("currentLevel") != 2) __builtin_trap();  // a save that did not stick
    }
    std::filesystem::remove_all(dir);
    return 0;
}
