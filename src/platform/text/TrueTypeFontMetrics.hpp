#pragma once
// A TrueType face's own measurements: the metrics the window backend
// installs so that texts lay out as the real font draws them. A size is the
// font's em, as in type settings: at size 100, a line of Lato is 120 high.
// The face also rasterises its glyphs as signed-distance bitmaps for the
// GlyphAtlas.
#include "platform/text/FontMetrics.hpp"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TrueTypeFontMetrics : public FontMetrics {
public:
    /// A glyph as a signed-distance bitmap, one byte per pixel, rows top first.
    struct SdfBitmap {
        int width = 0;
        int height = 0;
        /// The bitmap's top-left corner from the pen on the baseline, in pixels, x right, y up.
        float left = 0;
        float top = 0;
        std::vector<std::uint8_t> pixels;
    };

    /// Reads the face in `bytes`, which must stay valid as long as the metrics (embedded
    /// resources do). Throws FontError for bytes that hold no TrueType face.
    explicit TrueTypeFontMetrics(std::string_view bytes, std::string name = "font");
    ~TrueTypeFontMetrics() override;
    TrueTypeFontMetrics(const TrueTypeFontMetrics&) = delete;
    TrueTypeFontMetrics& operator=(const TrueTypeFontMetrics&) = delete;

    /// The embedded font of that name ("fonts/Lato-Black" or "Lato-Black"). Throws FontError
    /// naming it when no resource has the name or it holds no face.
    static std::unique_ptr<TrueTypeFontMetrics> FromResource(std::string_view name);

    const std::string& name() const { return name_; }

    /// A character without a glyph in the face takes the face's missing-glyph box.
    Glyph GlyphOf(char32_t character, float size) const override;
    /// Ascent, descent and line gap: the distance between two baselines.
    float LineHeight(float size) const override;
    float Kerning(char32_t left, char32_t right, float size) const override;

    /// True when the face draws the character itself rather than its missing-glyph box.
    bool HasGlyph(char32_t character) const;
    /// How far the baseline sits above the bottom of its line: the face's descent.
    float BaselineOffset(float size) const;
    /// The glyph at `pixelsPerEm` with `padding` pixels of falloff round it: 128 on the
    /// outline, rising inside and falling to 0 at `padding` pixels outside. Empty for characters with no
    /// outline (a space).
    SdfBitmap RenderSdf(char32_t character, float pixelsPerEm, int padding) const;

    /// The field of an anti-aliased coverage bitmap, w × h bytes with rows top first, on the
    /// same scale as RenderSdf's.
    static std::vector<std::uint8_t> DistanceField(const std::vector<std::uint8_t>& coverage, int w, int h,
                                                   int padding);

private:
    struct Face;
    float Scale(float size) const;

    std::unique_ptr<Face> face_;
    std::string name_;
    int ascent_ = 0;
    int descent_ = 0;
    int lineGap_ = 0;
};

}  // namespace zorbel
