#pragma once
// One corner of a particle's camera-facing quad, as the renderer takes it.
// A quad is four vertices in order, drawn as triangles (0, 1, 2) and
// (0, 2, 3). Colours are premultiplied by their alpha, so one blend state
// (one, one minus source alpha) draws blended and additive particles alike:
// an additive particle simply carries alpha 0.
#include "platform/core/Color.hpp"

#include <glm/glm.hpp>

namespace zorbel {

struct ParticleVertex {
    glm::vec3 position{0};
    /// 0 to 1 across the quad, (0, 0) at the first corner.
    glm::vec2 uv{0};
    Color32 color;
    /// 0 draws the whole square (confetti); above 0 a round dot whose edge fades over that
    /// share of its radius (1: a soft glow, 0.1: a crisp disc).
    float softness = 1;
};

}  // namespace zorbel
