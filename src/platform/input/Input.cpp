/*
 * Reads a named axis without adding an entry to the map.
 */
#include "platform/input/Input.hpp"

namespace zorbel {

float Input::GetAxis(const std::string& name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

}  // namespace zorbel
