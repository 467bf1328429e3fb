#pragma once
#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace zorbel {

/// Where the scene files come from: the copies compiled into the game, a
/// folder a designer is trying new levels in, or a few strings in a test. A
/// scene is named by its file stem ("main", "table-3"); names are kept to
/// lower-case letters, digits, '-' and '_' so that a build list can never
/// reach a file outside the scenes.
class SceneFiles {
public:
    /// A scene file is a few KB of JSON; anything far larger is not one, and reading
    /// it whole would only cost memory before the parser said so.
    static constexpr std::size_t kMaxFileBytes = 4u << 20;
    /// The deepest nesting of objects and arrays a scene file may have; the shipped ones
    /// go six deep.
    static constexpr int kMaxNesting = 32;

    /// Gives the file's text, or nullopt when there is no such file; throws LayoutError
    /// for one that is there but cannot be read.
    using Reader = std::function<std::optional<std::string>(const std::string& name)>;

    /// The files under resources/scenes/ embedded in the binary.
    static SceneFiles Embedded();
    /// `<folder>/<name>.json`: regular files of at most kMaxFileBytes only; a link at such a
    /// name is not followed (the folder itself may be one).
    static SceneFiles Folder(std::filesystem::path folder);
    /// Files by name, for tests.
    static SceneFiles InMemory(std::map<std::string, std::string> files);

    /// The name shown in messages: "scenes/main.json" or the file's path.
    std::string FileName(const std::string& name) const;
    /// The file parsed as JSON. Throws LayoutError for a name outside the allowed
    /// characters, a missing or unreadable file, objects and arrays nested deeper than
    /// kMaxNesting, and text that is not JSON (naming the field where the text went
    /// wrong, when it got that far).
    nlohmann::json Parse(const std::string& name) const;

    /// Whether a build list may name this scene.
    static bool IsValidName(const std::string& name);

private:
    SceneFiles(Reader read, std::function<std::string(const std::string&)> fileName)
        : read_(std::move(read)), fileName_(std::move(fileName)) {}

    Reader read_;
    std::function<std::string(const std::string&)> fileName_;
};

}  // namespace zorbel
