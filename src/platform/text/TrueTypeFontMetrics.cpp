#include "platform/text/TrueTypeFontMetrics.hpp"

#include "platform/files/Resources.hpp"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorbel {
namespace {

constexpr float kFar = 1e20f;

// The squared distance transform of one row or column in place (Felzenszwalb and Huttenlocher's
// lower envelope of parabolas): f[i] becomes min over j of (i - j)² + f[j].
void Transform1D(float* f, int n, std::vector<float>& d, std::vector<int>& v, std::vector<float>& z) {
    int k = 0;
    v[0] = 0;
    z[0] = -kFar;
    z[1] = kFar;
    for (int q = 1; q < n; ++q) {
        const float fq = f[q] + static_cast<float>(q * q);
        float sq = 0;
        for (;;) {
            const int p = v[k];
            sq = (fq - (f[p] + static_cast<float>(p * p))) / (2.0f * static_cast<float>(q - p));
            if (sq > z[k] || k == 0) break;
            --k;
        }
        if (sq <= z[k]) sq = z[k];
        ++k;
        v[k] = q;
        z[k] = sq;
        z[k + 1] = kFar;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < static_cast<float>(q)) ++k;
        const int p = v[k];
        d[q] = static_cast<float>((q - p) * (q - p)) + f[p];
    }
    std::copy_n(d.begin(), n, f);
}

// Columns are copied out to run on contiguous memory, which the rows already are.
void Transform2D(std::vector<float>& grid, int w, int h) {
    const int n = std::max(w, h);
    std::vector<float> d(n), column(n);
    std::vector<int> v(n);
    std::vector<float> z(n + 1);
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) column[y] = grid[static_cast<std::size_t>(y) * w + x];
        Transform1D(column.data(), h, d, v, z);
        for (int y = 0; y < h; ++y) grid[static_cast<std::size_t>(y) * w + x] = column[y];
    }
    for (int y = 0; y < h; ++y) Transform1D(grid.data() + static_cast<std::size_t>(y) * w, w, d, v, z);
}

}  // namespace

// A signed distance field from an anti-aliased coverage bitmap. A partly covered pixel is taken
// to lie (0.5 - coverage) pixels outside the outline, which gives the field sub-pixel edges from
// a bitmap at the atlas's own size: an exact transform at that size costs a tenth of
// measuring every pixel against every curve of the outline.
std::vector<std::uint8_t> TrueTypeFontMetrics::DistanceField(const std::vector<std::uint8_t>& coverage, int w, int h,
                                                             int padding) {
    const std::size_t count = static_cast<std::size_t>(w) * h;
    std::vector<float> toInside(count), toOutside(count);
    for (std::size_t i = 0; i < count; ++i) {
        const float c = coverage[i] / 255.0f;
        const float outside = std::max(0.0f, 0.5f - c), inside = std::max(0.0f, c - 0.5f);
        toInside[i] = c <= 0 ? kFar : outside * outside;
        toOutside[i] = c >= 1 ? kFar : inside * inside;
    }
    Transform2D(toInside, w, h);
    Transform2D(toOutside, w, h);
    std::vector<std::uint8_t> field(count);
    const float perPixel = 128.0f / static_cast<float>(std::max(padding, 1));
    for (std::size_t i = 0; i < count; ++i) {
        const float signedDistance = std::sqrt(toInside[i]) - std::sqrt(toOutside[i]);
        field[i] = static_cast<std::uint8_t>(std::clamp(128.0f - signedDistance * perPixel, 0.0f, 255.0f));
    }
    return field;
}

struct TrueTypeFontMetrics::Face {
    stbtt_fontinfo info{};
};

TrueTypeFontMetrics::TrueTypeFontMetrics(std::string_view bytes, std::string name)
    : face_(std::make_unique<Face>()), name_(std::move(name)) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // stb reads the table directory without knowing the buffer's length, so a file too short
    // for one is refused before it gets there.
    if (bytes.size() < 12 || stbtt_GetFontOffsetForIndex(data, 0) != 0 ||
        !stbtt_InitFont(&face_->info, data, 0))
        throw FontError(name_ + ": not a TrueType font");
    stbtt_GetFontVMetrics(&face_->info, &ascent_, &descent_, &lineGap_);
    if (ascent_ - descent_ <= 0) throw FontError(name_ + ": the font has no line height");
}

TrueTypeFontMetrics::~TrueTypeFontMetrics() = default;

std::unique_ptr<TrueTypeFontMetrics> TrueTypeFontMetrics::FromResource(std::string_view name) {
    const auto bytes = Resources::Find(name);
    if (!bytes) throw FontError(std::string(name) + ": no such font among the resources");
    return std::make_unique<TrueTypeFontMetrics>(*bytes, std::string(name));
}

float TrueTypeFontMetrics::Scale(float size) const {
    return stbtt_ScaleForMappingEmToPixels(&face_->info, size);
}

FontMetrics::Glyph TrueTypeFontMetrics::GlyphOf(char32_t character, float size) const {
    const float s = Scale(size);
    const int glyph = stbtt_FindGlyphIndex(&face_->info, static_cast<int>(character));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&face_->info, glyph, &advance, &bearing);
    Glyph out;
    out.advance = advance * s;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (stbtt_GetGlyphBox(&face_->info, glyph, &x0, &y0, &x1, &y1)) {
        // A blank glyph still gets a box of no width at the pen, so its quad sits on the line.
        out.box = Rect{x0 * s, (y0 - descent_) * s, (x1 - x0) * s, (y1 - y0) * s};
    } else {
        out.box = Rect{0, -descent_ * s, 0, 0};
    }
    return out;
}

float TrueTypeFontMetrics::LineHeight(float size) const { return (ascent_ - descent_ + lineGap_) * Scale(size); }

float TrueTypeFontMetrics::Kerning(char32_t left, char32_t right, float size) const {
    return stbtt_GetCodepointKernAdvance(&face_->info, static_cast<int>(left), static_cast<int>(right)) * Scale(size);
}

bool TrueTypeFontMetrics::HasGlyph(char32_t character) const {
    return stbtt_FindGlyphIndex(&face_->info, static_cast<int>(character)) != 0;
}

float TrueTypeFontMetrics::BaselineOffset(float size) const { return -descent_ * Scale(size); }

TrueTypeFontMetrics::SdfBitmap TrueTypeFontMetrics::RenderSdf(char32_t character, float pixelsPerEm,
                                                             int padding) const {
    SdfBitmap out;
    const float s = Scale(pixelsPerEm);
    const int glyph = stbtt_FindGlyphIndex(&face_->info, static_cast<int>(character));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&face_->info, glyph, s, s, &x0, &y0, &x1, &y1);
    if (x1 <= x0 || y1 <= y0 || stbtt_IsGlyphEmpty(&face_->info, glyph)) return out;
    const int w = x1 - x0 + 2 * padding, h = y1 - y0 + 2 * padding;
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(w) * h, 0);
    stbtt_MakeGlyphBitmap(&face_->info, coverage.data() + padding * w + padding, x1 - x0, y1 - y0, w, s, s, glyph);
    out.width = w;
    out.height = h;
    out.left = static_cast<float>(x0 - padding);
    out.top = static_cast<float>(-(y0 - padding));
    out.pixels = DistanceField(coverage, w, h, padding);
    return out;
}

}  // namespace zorbel
