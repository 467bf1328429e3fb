/*
 * Computes glyph boxes and line heights from the size alone, ignoring the character.
 */
#include "platform/text/FixedFontMetrics.hpp"

namespace zorbel {

FontMetrics::Glyph FixedFontMetrics::GlyphOf(char32_t, float size) const {
    return {size * 0.5f, Rect{0, 0, size * 0.5f, size}};
}

float FixedFontMetrics::LineHeight(float size) const { return size; }

}  // namespace zorbel
