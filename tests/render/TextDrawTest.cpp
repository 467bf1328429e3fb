// Texts as drawn with the game's own face: the ink lies within the bounds
// the metrics give, a colour tag colours exactly its characters, and colours
// written back into a text's vertices are the ones that show.
#include "GlHarness.hpp"

#include "platform/text/GameFonts.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace zorbel {
namespace {

enum class Hue { None, Red, Green, Blue, Other };

Hue HueAt(const CapturedFrame& frame, int x, int y) {
    const std::uint8_t* p = frame.At(x, y);
    if (p[0] < 60 && p[1] < 60 && p[2] < 60) return Hue::None;
    if (p[0] > 110 && p[1] < 70 && p[2] < 70) return Hue::Red;
    if (p[1] > 110 && p[0] < 70 && p[2] < 70) return Hue::Green;
    if (p[2] > 110 && p[0] < 70 && p[1] < 70) return Hue::Blue;
    return Hue::Other;
}

class TextDraw : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ready()) << gl.error;
        canvas = &world.CreateObject("Canvas");
        canvas->AddComponent<RectTransform>().SetSize({1080, 1920});
        // Black behind the text, so every lit pixel is ink.
        GameObject& back = world.CreateObject("Back", &canvas->transform());
        back.AddComponent<RectTransform>().SetSize({1080, 1920});
        back.AddComponent<Image>().SetColor({0, 0, 0, 1});
        GameObject& o = world.CreateObject("Text", &canvas->transform());
        o.AddComponent<RectTransform>().SetSize({900, 300});
        text = &o.AddComponent<Text>();
        text->SetFontSize(200);
        text->SetColor({1, 0, 0, 1});
    }

    // The pixels of a rectangle given in the text's own units (the canvas centre is its origin).
    glm::ivec4 PixelBox(glm::vec2 lo, glm::vec2 hi) const {
        const ScreenFrame& f = gl.renderer->screen().frame();
        const glm::vec2 centre(ScreenFrame::referenceWidth / 2, ScreenFrame::referenceHeight / 2);
        const glm::vec2 a = f.ToPixels(centre + lo), b = f.ToPixels(centre + hi);
        return {static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)), static_cast<int>(std::ceil(b.x)),
                static_cast<int>(std::ceil(b.y))};
    }

    // How many pixels of each hue the box holds.
    std::map<Hue, int> Count(const CapturedFrame& frame, glm::ivec4 box) const {
        std::map<Hue, int> n;
        for (int y = std::max(box.y, 0); y < std::min(box.w, frame.height); ++y)
            for (int x = std::max(box.x, 0); x < std::min(box.z, frame.width); ++x) ++n[HueAt(frame, x, y)];
        return n;
    }

    GameFonts fonts;
    GlHarness gl{540, 960};
    World world;
    GameObject* canvas = nullptr;
    Text* text = nullptr;
};

TEST_F(TextDraw, InkFillsTheMetricsBoundsAndNothingOutsideThem) {
    gl.renderer->SetGlyphs(&fonts.atlas());
    text->SetText("Zorbel");
    const CapturedFrame frame = gl.Draw(world);
    const Rect bounds = text->bounds();
    ASSERT_GT(bounds.width, 300);
    const glm::ivec4 inside = PixelBox(bounds.min(), bounds.max());
    const std::map<Hue, int> in = Count(frame, inside);
    const int area = (inside.z - inside.x) * (inside.w - inside.y);
    // Heavy type covers a good share of its box; a glyph drawn at the wrong place or size would not.
    EXPECT_GT(in.count(Hue::Red) ? in.at(Hue::Red) : 0, area / 4);
    // Everything lit in a wide box round the text lies within the bounds, give or take the edge.
    const std::map<Hue, int> around = Count(frame, PixelBox(bounds.min() - glm::vec2(200), bounds.max() + glm::vec2(200)));
    const std::map<Hue, int> grown = Count(frame, PixelBox(bounds.min() - glm::vec2(4), bounds.max() + glm::vec2(4)));
    EXPECT_EQ(around.count(Hue::Red) ? around.at(Hue::Red) : 0, grown.count(Hue::Red) ? grown.at(Hue::Red) : 0);
}

TEST_F(TextDraw, AColourTagColoursExactlyItsCharactersAndWrittenColoursShow) {
    gl.renderer->SetGlyphs(&fonts.atlas());
    text->SetText("MM<#00FF00>MM</color>MM");
    // The fifth character's four corners written back blue.
    const TextLayout& layout = text->layout();
    std::vector<glm::vec3> vertices = layout.mesh.vertices;
    std::vector<Color32> colors = layout.mesh.colors;
    const int fifth = layout.characters[4].vertexIndex;
    for (int i = 0; i < 4; ++i) colors[fifth + i] = Color32{0, 0, 255, 255};
    ASSERT_TRUE(text->WriteVertices(vertices, colors));
    const CapturedFrame frame = gl.Draw(world);
    const Hue expected[6] = {Hue::Red, Hue::Red, Hue::Green, Hue::Green, Hue::Blue, Hue::Red};
    for (int c = 0; c < 6; ++c) {
        SCOPED_TRACE(c);
        const TextCharacter& ch = text->layout().characters[c];
        // The middle of the character's quad, away from its neighbours' edges.
        const glm::vec2 lo(ch.bottomLeft), hi(ch.topRight);
        const glm::vec2 pad = (hi - lo) * 0.2f;
        std::map<Hue, int> n = Count(frame, PixelBox(lo + pad, hi - pad));
        const int want = n[expected[c]];
        EXPECT_GT(want, 20);
        for (Hue other : {Hue::Red, Hue::Green, Hue::Blue})
            if (other != expected[c]) { EXPECT_LT(n[other], want / 20 + 1); }
    }
}

}  // namespace
}  // namespace zorbel
