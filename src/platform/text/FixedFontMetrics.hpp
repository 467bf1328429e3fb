#pragma once
// The headless backend's font: every character, whatever it is, is half its
// size wide and exactly its size tall, and a line is its size high. So a
// five-letter word at size 2 is 5 wide and 2 tall, which tests can check by
// hand.
#include "platform/text/FontMetrics.hpp"

namespace zorbel {

class FixedFontMetrics : public FontMetrics {
public:
    /// Advance 0.5 × size; quad from the pen, 0.5 × size wide and size tall.
    Glyph GlyphOf(char32_t character, float size) const override;
    /// The size itself.
    float LineHeight(float size) const override;
};

}  // namespace zorbel
