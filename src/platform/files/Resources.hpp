#pragma once
// Resources compiled into the binary from resources/. A resource is found by
// its path below resources/ without the extension ("dictionary/en-US") or by
// its bare file stem ("en-US"); a name that was not embedded is absent.
#include <optional>
#include <string_view>
#include <vector>

namespace zorbel {

namespace detail {
struct EmbeddedResource {
    const char* name;
    const char* begin;
    const char* end;
};
extern const EmbeddedResource kEmbeddedResources[];
}  // namespace detail

class Resources {
public:
    /// The bytes of the resource, valid for the whole run; nullopt when none has the name.
    static std::optional<std::string_view> Find(std::string_view name);
    /// Every embedded name (full paths without extension), sorted.
    static std::vector<std::string_view> Names();
};

}  // namespace zorbel
