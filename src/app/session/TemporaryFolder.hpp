#pragma once
#include <filesystem>
#include <string>

namespace zorbel {

/// A new, empty folder under the system's temporary folder, removed with everything in it when
/// the object goes. Made with mkdtemp, so no other process can have it first.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace zorbel
