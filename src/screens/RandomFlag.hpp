#pragma once
// A list of flag pictures for the layout to pick from; it does nothing by
// itself.
#include "platform/scene/Behaviour.hpp"

#include <string>
#include <vector>

namespace zorbel {

class RandomFlag : public Behaviour {
public:
    /// Picture names, as the screen layer's images take them.
    std::vector<std::string> flags;
};

}  // namespace zorbel
