#include "platform/text/GlyphAtlas.hpp"

#include "platform/text/TrueTypeFontMetrics.hpp"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace zorbel {
namespace {

struct Pending {
    const TrueTypeFontMetrics* face;
    char32_t character;
    TrueTypeFontMetrics::SdfBitmap bitmap;
    int x = 0;
    int y = 0;
};

// Each glyph is independent of the others and the faces are only read, so the start-up cost
// is shared among the cores; without threads (one core, or a browser build without them) it
// all runs here.
template <class Glyphs>
void RasteriseIn(Glyphs& glyphs, float pixelsPerEm, int padding) {
    const unsigned cores = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < glyphs.size(); i = next++)
            glyphs[i].bitmap = glyphs[i].face->RenderSdf(glyphs[i].character, pixelsPerEm, padding);
    };
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < cores; ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;
        }
    }
    work();
    for (std::thread& t : helpers) t.join();
}

int NextPowerOfTwo(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return p;
}

}  // namespace

std::u32string GlyphAtlas::GameCharacters() {
    std::u32string out;
    for (char32_t c = 0x20; c <= 0x7E; ++c) out.push_back(c);
    for (char32_t c = 0xA1; c <= 0xFF; ++c) out.push_back(c);
    out += U"\u2013\u2014\u2018\u2019\u201C\u201D\u2026";
    return out;
}

GlyphAtlas::GlyphAtlas(const std::vector<const TrueTypeFontMetrics*>& faces, const std::u32string& characters,
                       Options options)
    : options_(options), width_(options.width) {
    if (options_.pixelsPerEm <= 0 || options_.padding < 1 || options_.width < 16)
        throw std::invalid_argument("GlyphAtlas: pixels per em, padding and width must be positive");
    std::vector<Pending> glyphs;
    for (const TrueTypeFontMetrics* face : faces)
        for (char32_t c : characters) {
            // The space is the one glyph every face has without an outline; anything else a
            // face lacks would only draw its missing-glyph box.
            if (!face->HasGlyph(c) && c != U' ') continue;
            glyphs.push_back({face, c, {}});
        }
    RasteriseIn(glyphs, options_.pixelsPerEm, options_.padding);

    // Shelves, tallest first: the glyphs are of similar heights, so little is wasted and the
    // packing stays the same from run to run.
    std::vector<Pending*> order;
    for (Pending& g : glyphs) order.push_back(&g);
    std::stable_sort(order.begin(), order.end(),
                     [](const Pending* a, const Pending* b) { return a->bitmap.height > b->bitmap.height; });
    const int gap = 1;
    int x = gap, y = gap, shelf = 0;
    for (Pending* g : order) {
        if (g->bitmap.width == 0) continue;
        if (g->bitmap.width + 2 * gap > width_) throw std::invalid_argument("GlyphAtlas: a glyph is wider than the atlas");
        if (x + g->bitmap.width + gap > width_) {
            x = gap;
            y += shelf + gap;
            shelf = 0;
        }
        g->x = x;
        g->y = y;
        x += g->bitmap.width + gap;
        shelf = std::max(shelf, g->bitmap.height);
    }
    height_ = NextPowerOfTwo(y + shelf + gap);
    pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);

    const float em = options_.pixelsPerEm;
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    for (const Pending& g : glyphs) {
        const FontMetrics::Glyph metrics = g.face->GlyphOf(g.character, 1);
        Entry e;
        e.advance = metrics.advance;
        e.box = metrics.box;
        const auto& b = g.bitmap;
        if (b.width > 0) {
            for (int row = 0; row < b.height; ++row)
                std::copy_n(b.pixels.begin() + static_cast<std::ptrdiff_t>(row) * b.width, b.width,
                            pixels_.begin() + static_cast<std::ptrdiff_t>(g.y + row) * width_ + g.x);
            e.uv = Rect{g.x / w, g.y / h, b.width / w, b.height / h};
            const float baseline = g.face->BaselineOffset(1);
            e.plane = Rect{b.left / em, baseline + (b.top - b.height) / em, b.width / em, b.height / em};
            // The outline's box within the cell, measured from the cell's top-left in pixels.
            const float inkLeft = (metrics.box.x - e.plane.x) * em;
            const float inkTop = (e.plane.y + e.plane.height - metrics.box.y - metrics.box.height) * em;
            e.inkUv = Rect{(g.x + inkLeft) / w, (g.y + inkTop) / h, metrics.box.width * em / w,
                           metrics.box.height * em / h};
        }
        entries_[{g.face, g.character}] = e;
    }
}

const GlyphAtlas::Entry* GlyphAtlas::Find(const FontMetrics* face, char32_t character) const {
    const auto it = entries_.find({face, character});
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace zorbel
