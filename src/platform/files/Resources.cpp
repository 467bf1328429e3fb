/*
 * Looks up embedded resources by walking a table that ends at an entry with a null name; the views
 * returned point into the table's own data.
 */
#include "platform/files/Resources.hpp"

namespace zorbel {

std::optional<std::string_view> Resources::Find(std::string_view name) {
    if (name.empty()) return std::nullopt;
    for (const auto* r = detail::kEmbeddedResources; r->name != nullptr; ++r) {
        std::string_view full(r->name);
        const auto slash = full.rfind('/');
        const std::string_view stem = slash == std::string_view::npos ? full : full.substr(slash + 1);
        // The first match in table order wins, so of two paths with the same stem, the bare stem
        // finds the earlier.
        if (full == name || stem == name)
            return std::string_view(r->begin, static_cast<std::size_t>(r->end - r->begin));
    }
    return std::nullopt;
}

std::vector<std::string_view> Resources::Names() {
    std::vector<std::string_view> names;
    for (const auto* r = detail::kEmbeddedResources; r->name != nullptr; ++r) names.emplace_back(r->name);
    return names;
}

}  // namespace zorbel
