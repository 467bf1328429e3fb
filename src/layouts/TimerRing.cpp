/*
 * Each late update turns the image's fill, or a full ring without an image, into a number of lit
 * arcs, and touches the renderers only when that number changes.
 */
#include "layouts/TimerRing.hpp"

#include <cmath>

namespace zorbel {

void TimerRing::LateUpdate() {
    const Image* image = timer.get();
    const float fill = image ? image->fillAmount() : 1;
    const int count = static_cast<int>(segments.size());
    // Rounds up, so a fill of 0.21 over 10 arcs lights 3; the small subtraction stops float noise
    // lighting one more.
    const int lit = std::clamp(static_cast<int>(std::ceil(fill * static_cast<float>(count) - 1e-4f)), 0, count);
    if (lit == lit_) return;
    lit_ = lit;
    for (int i = 0; i < count; ++i)
        if (MeshRenderer* s = segments[static_cast<std::size_t>(i)].get()) s->enabled = i < lit;
}

}  // namespace zorbel
