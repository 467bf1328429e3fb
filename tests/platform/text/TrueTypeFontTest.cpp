/*
 * Holds font metrics and the glyph bitmap built from them against independent readings of the same
 * font data. The first test computes line height, advances, kerning and boxes through stb_truetype
 * and follows them into the finished layout of a Text component; the second feeds in fonts that
 * cannot be loaded. The atlas tests share one bitmap made from two faces and check that needed
 * characters are present, that cells do not overlap, and that sampled pixels fall on the right
 * side of the outline.
 */
#include "platform/text/FixedFontMetrics.hpp"
#include "platform/files/Resources.hpp"
#include "platform/scene/World.hpp"
#include "platform/text/GlyphAtlas.hpp"
#include "platform/text/RichText.hpp"
#include "platform/ui/Text.hpp"
#include "platform/text/TrueTypeFontMetrics.hpp"

#include <gtest/gtest.h>
#include <stb/stb_truetype.h>

#include <set>
#include <string>

namespace zorbel {
namespace {

// stb's own reading of the same embedded file, to hold our metrics against.
struct StbFace {
    explicit StbFace(const char* name) {
        bytes = *Resources::Find(name);
        // stb keeps a pointer into these bytes instead of copying them, so the data behind the
        // view has to outlive this object.
        stbtt_InitFont(&info, reinterpret_cast<const unsigned char*>(bytes.data()), 0);
        stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    }
    // The size is that of the em square, so a length in font units times this factor is a length
    // in pixels.
    float Scale(float size) const { return stbtt_ScaleForMappingEmToPixels(&info, size); }
    // The result is in font units; callers multiply it by Scale to compare it with our metrics.
    float Advance(char32_t c) const {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&info, static_cast<int>(c), &advance, &bearing);
        return static_cast<float>(advance);
    }
    std::string_view bytes;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, gap = 0;
};

TEST(TrueTypeFontTest, MetricsAndTextLayoutAgreeWithTheFontFile) {
    const auto font = TrueTypeFontMetrics::FromResource("fonts/Lato-Black");
    const StbFace stb("fonts/Lato-Black");
    const float size = 80;
    const float s = stb.Scale(size);
    // The descent is negative, as it lies below the baseline, so subtracting it adds its depth to
    // the line height.
    EXPECT_FLOAT_EQ(font->LineHeight(size), (stb.ascent - stb.descent + stb.gap) * s);

    // "AV" and "To" are kerned in Lato, so a layout that forgot the pairs would come out wider.
    const std::u32string word = U"WAVE Tov";
    // Width of the whole word: the sum of the advances plus, from the second character on, the
    // kerning with the character before.
    float expected = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        expected += stb.Advance(word[i]) * s;
        if (i > 0) expected += stbtt_GetCodepointKernAdvance(&stb.info, word[i - 1], word[i]) * s;
    }
    EXPECT_LT(font->Kerning(U'A', U'V', size), 0);
    EXPECT_FLOAT_EQ(font->Kerning(U'A', U'V', size), stbtt_GetCodepointKernAdvance(&stb.info, 'A', 'V') * s);

    int x0, y0, x1, y1;
    stbtt_GetCodepointBox(&stb.info, 'W', &x0, &y0, &x1, &y1);
    const FontMetrics::Glyph w = font->GlyphOf(U'W', size);
    EXPECT_FLOAT_EQ(w.advance, stb.Advance(U'W') * s);
    EXPECT_FLOAT_EQ(w.box.width, (x1 - x0) * s);
    EXPECT_FLOAT_EQ(w.box.height, (y1 - y0) * s);
    // The baseline sits the descent above the bottom of the line.
    EXPECT_FLOAT_EQ(w.box.y, (y0 - stb.descent) * s);

    World world;
    Text& text = world.CreateObject("label").AddComponent<Text>();
    // Text receives a bare pointer. The font is declared before the world and so is destroyed
    // after it, which keeps the pointer valid for the component's whole life.
    text.SetFontMetrics(font.get());
    text.SetFontSize(size);
    text.SetText("WAVE Tov");
    const TextLayout& layout = text.layout();
    // The space counts as a character, which is why the final v is found at index 7 below.
    ASSERT_EQ(layout.characterCount, 8);
    // The pen ends where the sum of advances and kerning says: the last quad's right edge is
    // its left bearing plus its box past the pen.
    const FontMetrics::Glyph v = font->GlyphOf(U'v', size);
    // The line is centred on x = 0, so it runs from minus half its width to plus half. With a
    // width of 300 and an advance of 40, the pen stands at -150 + 300 - 40 = 110 when v is placed.
    const float penAtV = -expected * 0.5f + expected - v.advance;
    EXPECT_NEAR(layout.characters[7].bottomRight.x, penAtV + v.box.x + v.box.width, 1e-3f);
    EXPECT_NEAR(layout.characters[0].bottomLeft.x, -expected * 0.5f + w.box.x, 1e-3f);
}

TEST(TrueTypeFontTest, AMissingOrBrokenFontIsAnErrorNamingIt) {
    // The error is caught by hand because the test also looks at its message, which has to name
    // the font that was asked for.
    try {
        TrueTypeFontMetrics::FromResource("fonts/NoSuchFace");
        FAIL() << "no error";
    } catch (const FontError& e) {
        EXPECT_NE(std::string(e.what()).find("fonts/NoSuchFace"), std::string::npos);
    }
    EXPECT_THROW(TrueTypeFontMetrics(std::string_view("not a font at all"), "junk"), FontError);
    // The length is given explicitly: the data starts with a zero byte, and a view made from the
    // bare literal would end before it.
    EXPECT_THROW(TrueTypeFontMetrics(std::string_view("\0\1", 2), "short"), FontError);
}

// The fonts and the atlas are built once for the suite and shared through static pointers, so a
// test must only read them.
class GlyphAtlasTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The release hands ownership to the static pointer, which leaves the deletion to
        // TearDownTestSuite. These names lack the fonts/ folder used above and have to load all
        // the same.
        black = TrueTypeFontMetrics::FromResource("Lato-Black").release();
        heavy = TrueTypeFontMetrics::FromResource("Lato-Heavy").release();
        atlas = new GlyphAtlas({black, heavy}, GlyphAtlas::GameCharacters());
    }
    static void TearDownTestSuite() {
        // The atlas was built from pointers to both fonts, so it goes first.
        delete atlas;
        delete black;
        delete heavy;
    }
    // Reads the pixel at a fraction u, v of a cell whose rectangle is itself a fraction of the
    // bitmap. With uv.x 0.25, uv.width 0.5, u 0.5 and a bitmap 1024 wide, x is 512. Both fractions
    // should stay below 1, as a cell touching the bitmap's edge would otherwise give an index past
    // it.
    static std::uint8_t At(const Rect& uv, float u, float v) {
        const int x = static_cast<int>((uv.x + uv.width * u) * atlas->width());
        const int y = static_cast<int>((uv.y + uv.height * v) * atlas->height());
        return atlas->pixels()[static_cast<std::size_t>(y) * atlas->width() + x];
    }
    static inline TrueTypeFontMetrics* black = nullptr;
    static inline TrueTypeFontMetrics* heavy = nullptr;
    static inline GlyphAtlas* atlas = nullptr;
};

TEST_F(GlyphAtlasTest, HoldsEveryCharacterOfTheWordFilesScenesAndUi) {
    // Starts with the ellipsis and the 95 printable ASCII characters; the resource files add the
    // rest.
    std::set<char32_t> wanted{U'…'};
    for (char32_t c = 0x20; c < 0x7F; ++c) wanted.insert(c);
    for (std::string_view name : Resources::Names()) {
        if (!name.starts_with("dictionary/") && !name.starts_with("scenes/")) continue;
        std::string text(*Resources::Find(name));
        // A dictionary's notice (its licence, its authors' names in any alphabet) is never drawn.
        const auto notice = text.find("[Copyright]\n"), next = text.find("\n[Try]\n");
        if (notice != std::string::npos && next != std::string::npos && notice < next) text.erase(notice, next - notice);
        // Parsing takes out the markup tags, which are not drawn. The size of 1 has no effect
        // here, as only the characters are used.
        for (const TextRun& run : RichText::Parse(text, 1))
            for (char32_t c : run.characters)
                if (c >= 0x20 && c != 0xFFFD) wanted.insert(c);
    }
    // The starting set already holds 96, so passing 105 takes at least ten further characters from
    // the files.
    EXPECT_GT(wanted.size(), 95u + 10u) << "the word files hold accented letters";
    for (const FontMetrics* face : {static_cast<const FontMetrics*>(black), static_cast<const FontMetrics*>(heavy)})
        for (char32_t c : wanted) EXPECT_NE(atlas->Find(face, c), nullptr) << "U+" << std::hex << int(c);
    // A face the atlas was not built with gets null, not the glyph of some other face.
    FixedFontMetrics other;
    EXPECT_EQ(atlas->Find(&other, U'A'), nullptr);
}

TEST_F(GlyphAtlasTest, CellsLieInsideTheBitmapApartAndMatchTheMetrics) {
    std::vector<Rect> cells;
    for (char32_t c : GlyphAtlas::GameCharacters()) {
        const GlyphAtlas::Entry* e = atlas->Find(black, c);
        ASSERT_NE(e, nullptr);
        // Entries hold their measures at font size 1, so the metrics are asked for at that size.
        const FontMetrics::Glyph g = black->GlyphOf(c, 1);
        EXPECT_FLOAT_EQ(e->advance, g.advance);
        EXPECT_EQ(e->box, g.box);
        // A space has no ink and so an empty cell, which is left out of the bounds and overlap
        // checks.
        if (c == U' ') {
            EXPECT_EQ(e->uv.width, 0);
            continue;
        }
        EXPECT_GE(e->uv.x, 0);
        EXPECT_GE(e->uv.y, 0);
        EXPECT_LE(e->uv.x + e->uv.width, 1);
        EXPECT_LE(e->uv.y + e->uv.height, 1);
        // The ink lies within the padded cell, in both texture and plane space.
        EXPECT_GE(e->inkUv.x, e->uv.x);
        EXPECT_LE(e->inkUv.x + e->inkUv.width, e->uv.x + e->uv.width + 1e-6f);
        EXPECT_GE(e->box.x, e->plane.x);
        EXPECT_LE(e->box.y + e->box.height, e->plane.y + e->plane.height + 1e-6f);
        cells.push_back(e->uv);
    }
    for (std::size_t i = 0; i < cells.size(); ++i)
        for (std::size_t j = i + 1; j < cells.size(); ++j) {
            const Rect &a = cells[i], &b = cells[j];
            // Two rectangles are apart when one ends before the other begins on either axis; the
            // <= lets cells share an edge.
            const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                               b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << "cells " << i << " and " << j << " overlap";
        }
}

TEST_F(GlyphAtlasTest, TheFieldIsInsideOnTheStrokeAndOutsideAtTheCellsEdge) {
    // The stem of an I fills the middle of its ink box; the cell's corner is padding.
    const GlyphAtlas::Entry* i = atlas->Find(black, U'I');
    ASSERT_NE(i, nullptr);
    // A byte above 128 lies inside the outline and one below lies outside, so 128 marks the edge
    // itself.
    EXPECT_GT(At(i->inkUv, 0.5f, 0.5f), 128);
    EXPECT_LT(At(i->uv, 0.02f, 0.02f), 40);
    // The hole of an O is outside the outline.
    const GlyphAtlas::Entry* o = atlas->Find(heavy, U'O');
    ASSERT_NE(o, nullptr);
    EXPECT_LT(At(o->inkUv, 0.5f, 0.5f), 128);
    // On the centre column, this close to the edge of the ink box, the sample falls on the O's
    // stroke and not in its hole.
    EXPECT_GT(At(o->inkUv, 0.5f, 0.04f), 128);
}

}  // namespace
}  // namespace zorbel
