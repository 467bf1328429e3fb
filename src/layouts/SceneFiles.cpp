#include "layouts/SceneFiles.hpp"

#include "game/LayoutError.hpp"
#include "platform/files/Files.hpp"
#include "platform/files/Resources.hpp"

namespace zorbel {

SceneFiles SceneFiles::Embedded() {
    return SceneFiles(
        [](const std::string& name) -> std::optional<std::string> {
            if (auto bytes = Resources::Find("scenes/" + name)) return std::string(*bytes);
            return std::nullopt;
        },
        [](const std::string& name) { return "scenes/" + name + ".json"; });
}

SceneFiles SceneFiles::Folder(std::filesystem::path folder) {
    auto path = [folder](const std::string& name) { return folder / (name + ".json"); };
    return SceneFiles([path](const std::string& name) { return Files::ReadAllBytes(path(name)); },
                      [path](const std::string& name) { return path(name).string(); });
}

SceneFiles SceneFiles::InMemory(std::map<std::string, std::string> files) {
    return SceneFiles(
        [files = std::move(files)](const std::string& name) -> std::optional<std::string> {
            auto it = files.find(name);
            if (it == files.end()) return std::nullopt;
            return it->second;
        },
        [](const std::string& name) { return name + ".json"; });
}

bool SceneFiles::IsValidName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_')) return false;
    return name.front() != '-';
}

std::string SceneFiles::FileName(const std::string& name) const { return fileName_(name); }

nlohmann::json SceneFiles::Parse(const std::string& name) const {
    if (!IsValidName(name))
        throw LayoutError(name, "", "a scene name of lower-case letters, digits, '-' and '_'");
    const std::string file = FileName(name);
    const std::optional<std::string> text = read_(name);
    if (!text) throw LayoutError(file, "", "a scene file of this name (none was found)");
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        throw LayoutError(file, "", std::string("JSON text (") + e.what() + ")");
    }
}

}  // namespace zorbel
