#pragma once
// Turns its object about its own axes at a steady rate: a coin that shows
// its faces, a spinner.
#include "platform/scene/Behaviour.hpp"

#include <glm/vec3.hpp>

namespace zorbel {

class Rotate : public Behaviour {
public:
    float speed = 1;
    /// Degrees per second about x, y and z at speed 1.
    glm::vec3 eulerAngles{0};

protected:
    void Update() override;
};

}  // namespace zorbel
