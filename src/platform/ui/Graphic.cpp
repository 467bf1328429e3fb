/*
 * Passes colour and alpha changes through one setter, so ColorChanged runs only when the colour
 * differs.
 */
#include "platform/ui/Graphic.hpp"

namespace zorbel {

void Graphic::SetColor(const Color& color) {
    if (color == color_) return;
    color_ = color;
    ColorChanged();
}

void Graphic::SetAlpha(float alpha) { SetColor(Color(color_.r, color_.g, color_.b, alpha)); }

}  // namespace zorbel
