#pragma once
// Every glyph the screens draw, of every face in use, rasterised once at
// start-up into one single-channel texture, so that all of a frame's text
// shares one texture and batches with the rest of the screen layer. The
// glyphs are signed-distance fields: a byte is 128 on the outline and falls
// off over `distanceRange()` pixels, so large rounded type stays crisp at any
// scale and outlines or soft shadows come from the same texel.
#include "platform/text/FontMetrics.hpp"
#include "platform/core/Rect.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zorbel {

class TrueTypeFontMetrics;

class GlyphAtlas {
public:
    struct Options {
        /// The em of every face in the bitmap, in pixels.
        float pixelsPerEm = 48;
        /// The distance-field falloff round each glyph, in pixels.
        int padding = 6;
        /// The bitmap's width; its height grows to a power of two that holds every glyph.
        int width = 1024;
    };

    /// Where one glyph lies in the bitmap and where its quad goes.
    struct Entry {
        /// The glyph's whole cell, falloff included, in texture coordinates: (0, 0) is the
        /// first pixel of the first row, y grows down the rows. Empty for blank glyphs.
        Rect uv;
        /// The same cell at size 1, y up, relative to the pen at the bottom of its line (as
        /// FontMetrics::Glyph::box): multiply by a text's size to place the cell.
        Rect plane;
        /// The outline's own box at size 1, the FontMetrics box, and its part of the texture:
        /// a text's character quad maps onto `inkUv`.
        Rect box;
        Rect inkUv;
        float advance = 0;
    };

    /// Rasterises each of `characters` for each face; a character a face lacks is left out of
    /// that face. The faces must outlive the atlas.
    GlyphAtlas(const std::vector<const TrueTypeFontMetrics*>& faces, const std::u32string& characters,
               Options options);
    GlyphAtlas(const std::vector<const TrueTypeFontMetrics*>& faces, const std::u32string& characters)
        : GlyphAtlas(faces, characters, Options{}) {}

    /// What the game's screens draw: printable ASCII, the Latin-1 letters and signs the word
    /// files hold, the ellipsis that shortens long names and typographic quotes and dashes.
    static std::u32string GameCharacters();

    int width() const { return width_; }
    int height() const { return height_; }
    /// One byte per pixel, rows top first, width × height.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    float pixelsPerEm() const { return options_.pixelsPerEm; }
    /// How many pixels the field takes to fall from 255 to 0; 128 is the outline.
    float distanceRange() const { return 255.0f * options_.padding / 128.0f; }
    bool signedDistance() const { return true; }

    /// The glyph of a face given at construction; nullptr for another face or a character
    /// not rasterised.
    const Entry* Find(const FontMetrics* face, char32_t character) const;
    std::size_t glyphCount() const { return entries_.size(); }

private:
    Options options_;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::map<std::pair<const FontMetrics*, char32_t>, Entry> entries_;
};

}  // namespace zorbel
