// Scene files are the one input a designer (or a --scenes-dir folder) hands the
// game as text. The first byte picks which of the game's own files the rest
// replaces; the whole set is then read and checked as at start-up. A refusal is
// a LayoutError; anything else escaping, or a crash, is a finding.
#include "game/LayoutError.hpp"
#include "layouts/GameLayout.hpp"
#include "layouts/SceneFiles.hpp"
#include "platform/files/Resources.hpp"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

std::map<std::string, std::string> GameFiles() {
    std::map<std::string, std::string> files;
    for (std::string_view name : zorbel::Resources::Names()) {
        if (name.rfind("scenes/", 0) != 0) continue;
        const std::string stem(name.substr(7));
        files[stem] = std::string(*zorbel::Resources::Find(name));
    }
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::map<std::string, std::string> original = GameFiles();
    if (size == 0 || original.empty()) return 0;
    auto files = original;
    auto it = files.begin();
    std::advance(it, data[0] % files.size());
    it->second.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        zorbel::GameLayout::Load(zorbel::SceneFiles::InMemory(std::move(files)));
    } catch (const zorbel::LayoutError&) {
    }
    return 0;
}
