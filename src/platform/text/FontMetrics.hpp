#pragma once
// How big a font's characters are: what a text needs to lay itself out. The
// headless backend's FixedFontMetrics gives simple fixed sizes that tests can
// reason about; the window backend installs the real font's. Texts use the
// installed metrics unless they are given their own.
#include "platform/core/Rect.hpp"

namespace zorbel {

class FontMetrics {
public:
    struct Glyph {
        /// How far the pen moves on after the character.
        float advance = 0;
        /// The character's quad, relative to the pen at the bottom of its line.
        Rect box;
    };

    virtual ~FontMetrics() = default;

    /// The character's advance and quad at the given size.
    virtual Glyph GlyphOf(char32_t character, float size) const = 0;
    /// The height of one line of text at the given size.
    virtual float LineHeight(float size) const = 0;
    /// The change of the pen's advance between two neighbours at the given size (negative
    /// brings them closer); fonts without kerning have none.
    virtual float Kerning(char32_t left, char32_t right, float size) const { return 0; }

    /// The metrics in use for texts without their own: the installed ones, else the fixed ones.
    static const FontMetrics& Active();
    /// Installs metrics for every text without its own; nullptr restores the fixed ones.
    /// Returns the previous ones. The metrics must outlive their installation.
    static const FontMetrics* Install(const FontMetrics* metrics);
};

}  // namespace zorbel
