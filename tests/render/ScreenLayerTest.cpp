// The screen layer as drawn: shapes at the pixels the reference layout gives
// for several window shapes, fills, and the draw order.
#include "GlHarness.hpp"

#include "platform/camera/Camera.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScreenScaler.hpp"

#include <glm/gtx/string_cast.hpp>

namespace zorbel {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};

GameObject& Canvas(World& world) {
    GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>().SetSize({1080, 1920});
    return canvas;
}

Image& AddImage(World& world, GameObject& parent, glm::vec2 at, glm::vec2 size, const Color& color,
                std::string sprite = "") {
    GameObject& o = world.CreateObject("Image", &parent.transform());
    auto& rect = o.AddComponent<RectTransform>();
    rect.SetAnchoredPosition(at);
    rect.SetSize(size);
    Image& image = o.AddComponent<Image>();
    image.SetColor(color);
    image.SetSprite(std::move(sprite));
    return image;
}

// A reference point (canvas units from the centre) in window pixels.
glm::vec2 Pixel(const ScreenFrame& frame, glm::vec2 reference) {
    return frame.ToPixels(reference + glm::vec2(ScreenFrame::referenceWidth, ScreenFrame::referenceHeight) * 0.5f);
}

struct WindowShape {
    int width;
    int height;
};

class LayoutAtSize : public ::testing::TestWithParam<WindowShape> {};

TEST_P(LayoutAtSize, ReferenceRectanglesLandWhereTheFrameMapsThem) {
    const WindowShape shape = GetParam();
    GlHarness gl(shape.width, shape.height);
    ASSERT_TRUE(gl.ready()) << gl.error;
    World world;
    GameObject& canvas = Canvas(world);
    struct Placed {
        glm::vec2 at, size;
        Color color;
    } placed[] = {{{-400, 800}, {160, 120}, kRed}, {{0, 0}, {200, 200}, kGreen}, {{380, -820}, {240, 160}, kBlue}};
    for (const Placed& p : placed) AddImage(world, canvas, p.at, p.size, p.color, "rounded:20");
    const CapturedFrame frame = gl.Draw(world);
    ASSERT_EQ(frame.width, shape.width);
    const ScreenFrame f = gl.renderer->screen().frame();
    for (const Placed& p : placed) {
        SCOPED_TRACE(glm::to_string(p.at));
        EXPECT_TRUE(Near(PixelAt(frame, Pixel(f, p.at)), p.color));
        // Just inside each side, still the shape; just outside, not.
        const glm::vec2 half = p.size * 0.5f;
        EXPECT_TRUE(Near(PixelAt(frame, Pixel(f, p.at + glm::vec2(half.x - 6, 0))), p.color));
        EXPECT_TRUE(Near(PixelAt(frame, Pixel(f, p.at - glm::vec2(0, half.y - 6))), p.color));
        EXPECT_FALSE(Near(PixelAt(frame, Pixel(f, p.at + glm::vec2(half.x + 8, 0))), p.color, 0.3f));
        EXPECT_FALSE(Near(PixelAt(frame, Pixel(f, p.at + glm::vec2(0, half.y + 8))), p.color, 0.3f));
    }
    // A rounded corner leaves its very corner to what is behind.
    const Placed& green = placed[1];
    EXPECT_FALSE(Near(PixelAt(frame, Pixel(f, green.at + green.size * 0.5f - glm::vec2(2))), kGreen, 0.3f));
}

INSTANTIATE_TEST_SUITE_P(Windows, LayoutAtSize,
                         ::testing::Values(WindowShape{540, 960}, WindowShape{1080, 1920}, WindowShape{1920, 1080}));

TEST(ScreenLayer, WideWindowCentresThePlayAreaAndFillsTheSidesWithBackdrop) {
    GlHarness gl(1920, 1080);
    ASSERT_TRUE(gl.ready()) << gl.error;
    World world;
    GameObject& canvas = Canvas(world);
    AddImage(world, canvas, {0, 0}, {1080, 1920}, kRed);
    auto& scaler = canvas.AddComponent<ScreenScaler>();
    const CapturedFrame frame = gl.Draw(world);
    const ScreenFrame f = gl.renderer->screen().frame();
    EXPECT_FLOAT_EQ(f.scale, 1080.0f / 1920.0f);
    EXPECT_NEAR(f.offset.x, (1920 - 1080 * f.scale) / 2, 0.5f);
    // The game's own scaler is told the same fit.
    EXPECT_FLOAT_EQ(scaler.scaleFactor(), f.scale);
    EXPECT_FLOAT_EQ(scaler.offset().x, f.offset.x);
    EXPECT_FLOAT_EQ(scaler.offset().y, 0);
    EXPECT_TRUE(Near(PixelAt(frame, {960, 540}), kRed));
    EXPECT_FALSE(Near(PixelAt(frame, {f.offset.x - 20, 540}), kRed, 0.3f));
    EXPECT_FALSE(Near(PixelAt(frame, {1920 - f.offset.x + 20, 540}), kRed, 0.3f));
}

TEST(ScreenLayer, FillAmountCutsBarsFromTheRightAndDialsClockwise) {
    GlHarness gl(540, 960);
    ASSERT_TRUE(gl.ready()) << gl.error;
    World world;
    GameObject& canvas = Canvas(world);
    AddImage(world, canvas, {0, 500}, {800, 100}, kRed, "pill").SetFillAmount(0.5f);
    AddImage(world, canvas, {0, -300}, {400, 400}, kBlue, "circle").SetFillAmount(0.25f);
    const CapturedFrame frame = gl.Draw(world);
    const ScreenFrame f = gl.renderer->screen().frame();
    EXPECT_TRUE(Near(PixelAt(frame, Pixel(f, {-200, 500})), kRed));
    EXPECT_FALSE(Near(PixelAt(frame, Pixel(f, {200, 500})), kRed, 0.3f));
    // A quarter of a dial is the quarter from twelve to three o'clock.
    EXPECT_TRUE(Near(PixelAt(frame, Pixel(f, {80, -220})), kBlue));
    EXPECT_FALSE(Near(PixelAt(frame, Pixel(f, {80, -380})), kBlue, 0.3f));
    EXPECT_FALSE(Near(PixelAt(frame, Pixel(f, {-80, -220})), kBlue, 0.3f));
}

TEST(ScreenLayer, ChildrenDrawOverParentsAndHiddenOrEmptyElementsDrawNothing) {
    GlHarness gl(540, 960);
    ASSERT_TRUE(gl.ready()) << gl.error;
    World world;
    GameObject& canvas = Canvas(world);
    Image& back = AddImage(world, canvas, {0, 0}, {400, 400}, kRed);
    AddImage(world, back.gameObject(), {0, 0}, {100, 100}, kGreen);
    AddImage(world, canvas, {0, 600}, {200, 200}, kBlue).gameObject().SetActive(false);
    AddImage(world, canvas, {0, -600}, {200, 200}, kBlue).SetFillAmount(0);
    AddImage(world, canvas, {300, -600}, {200, 200}, kBlue).gameObject().transform().SetLocalScale(glm::vec3(0));
    const CapturedFrame frame = gl.Draw(world);
    const ScreenFrame f = gl.renderer->screen().frame();
    EXPECT_TRUE(Near(PixelAt(frame, Pixel(f, {0, 0})), kGreen));
    EXPECT_TRUE(Near(PixelAt(frame, Pixel(f, {150, 0})), kRed));
    for (glm::vec2 p : {glm::vec2(0, 600), glm::vec2(0, -600), glm::vec2(300, -600)})
        EXPECT_FALSE(Near(PixelAt(frame, Pixel(f, p)), kBlue, 0.3f)) << glm::to_string(p);
    EXPECT_EQ(gl.stats.drawCalls, 2) << "the backdrop and the whole screen layer";
}

TEST(ScreenLayer, APanelOverTheTableCoversTheLabelsThatHangInTheScene) {
    GlHarness gl(540, 960);
    ASSERT_TRUE(gl.ready()) << gl.error;
    World world;
    GameObject& eye = world.CreateObject("Camera");
    eye.transform().SetPosition({0, 0, -10});
    eye.AddComponent<Camera>().SetMainCamera(true);
    // Two labels in the scene at the middle of the view, one of them under an overlay's panel.
    for (const float x : {-2.0f, 2.0f}) {
        GameObject& seat = world.CreateObject("Seat");
        seat.transform().SetPosition({x, 0, 0});
        GameObject& label = world.CreateObject("Label", &seat.transform());
        label.AddComponent<RectTransform>().SetSize({120, 120});
        label.AddComponent<Image>().SetColor(kRed);
    }
    GameObject& canvas = Canvas(world);
    Camera& camera = *eye.GetComponent<Camera>();
    camera.SetPixelSize(1080, 1920);  // the reference size the renderer gives it
    const glm::vec2 covered(camera.WorldToScreenPoint({2, 0, 0}));
    const glm::vec2 open(camera.WorldToScreenPoint({-2, 0, 0}));
    AddImage(world, canvas, covered - glm::vec2(540, 960), {300, 300}, kBlue);
    const CapturedFrame frame = gl.Draw(world);
    const ScreenFrame f = gl.renderer->screen().frame();
    EXPECT_TRUE(Near(PixelAt(frame, f.ToPixels(open)), kRed)) << "a label shows where nothing covers it";
    EXPECT_TRUE(Near(PixelAt(frame, f.ToPixels(covered)), kBlue)) << "and hides under the panel";
}

}  // namespace
}  // namespace zorbel
