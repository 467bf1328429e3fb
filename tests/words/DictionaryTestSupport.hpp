#pragma once
// Dictionary files for tests: each test writes its own text to a fresh folder
// and loads it, so a case shows the file it is about.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

#include "words/WordDictionary.hpp"

namespace zorbel::testing {

class DictionaryFolder {
public:
    DictionaryFolder() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("zorbel-dictionary-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~DictionaryFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    DictionaryFolder(const DictionaryFolder&) = delete;
    DictionaryFolder& operator=(const DictionaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    std::filesystem::path Write(std::string_view bytes, const std::string& name = "test.dic") const {
        const auto file = path_ / name;
        std::ofstream out(file, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    /// A dictionary over the text, initialized.
    std::unique_ptr<WordDictionary> Load(std::string_view text, const std::string& name = "test.dic") const {
        auto d = std::make_unique<WordDictionary>(Write(text, name));
        d->Initialize();
        return d;
    }

private:
    std::filesystem::path path_;
};

/// The worked example of the lookup: try/SU, combinable suffix S (y -> ies after a
/// consonant), prefix U (re).
inline std::string TryDictionary(bool combinable = true, std::string_view keys = "SU") {
    return std::string("[Suffix]\nS ") + (combinable ? "Y" : "N") +
           " 1\nS y ies [^aeiou]y\n[Prefix]\nU Y 1\nU 0 re .\n[Words]\ntry/" + std::string(keys) + "\n";
}

}  // namespace zorbel::testing
