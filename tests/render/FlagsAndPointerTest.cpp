// The flag atlas as the screen layer draws it, and the pointer's hit test
// against the same frame: what a tap finds is what the player sees there.
#include "GlHarness.hpp"

#include "platform/core/Log.hpp"
#include "platform/render/AtlasSprites.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/Image.hpp"
#include "platform/pointer/PointerInput.hpp"
#include "platform/ui/RectTransform.hpp"

#include <glm/gtx/string_cast.hpp>

namespace zorbel {
namespace {

GameObject& Canvas(World& world) {
    GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>().SetSize({1080, 1920});
    return canvas;
}

Image& AddImage(World& world, Transform& parent, const char* name, glm::vec2 at, glm::vec2 size, const Color& color,
                std::string sprite = "") {
    GameObject& o = world.CreateObject(name, &parent);
    auto& rect = o.AddComponent<RectTransform>();
    rect.SetAnchoredPosition(at);
    rect.SetSize(size);
    Image& image = o.AddComponent<Image>();
    image.SetColor(color);
    image.SetSprite(std::move(sprite));
    return image;
}

glm::vec2 Pixel(const ScreenFrame& frame, glm::vec2 reference) {
    return frame.ToPixels(reference + glm::vec2(ScreenFrame::referenceWidth, ScreenFrame::referenceHeight) * 0.5f);
}

TEST(FlagSprites, AFlagDrawsItsOwnPictureAtTheBracketsSize) {
    GlHarness gl(540, 960);
    ASSERT_TRUE(gl.ready()) << gl.error;
    // Loaded on its own thread, as the window does: nothing until it is in, then the pictures.
    const AtlasSprites flags([] { return SpriteAtlas::Flags(); });
    flags.Wait();
    ASSERT_TRUE(flags.Ready());
    EXPECT_GT(flags.version(), 1u);
    gl.renderer->SetSprites(&flags);
    World world;
    GameObject& canvas = Canvas(world);
    // 192×144 reference units: 96 pixels wide in this window, as on a phone.
    AddImage(world, canvas.transform(), "jp", {-200, 0}, {192, 144}, Color{1, 1, 1, 1}, "flags/jp");
    AddImage(world, canvas.transform(), "de", {200, 0}, {192, 144}, Color{1, 1, 1, 1}, "flags/de");
    const CapturedFrame frame = gl.Draw(world);
    const ScreenFrame f = gl.renderer->screen().frame();
    const Color disc = PixelAt(frame, Pixel(f, {-200, 0})), field = PixelAt(frame, Pixel(f, {-270, 0}));
    EXPECT_GT(disc.r, 0.6f);
    EXPECT_LT(disc.g, 0.35f);
    EXPECT_GT(field.g, 0.7f);
    EXPECT_GT(field.b, 0.7f);
    const Color top = PixelAt(frame, Pixel(f, {200, 45})), bottom = PixelAt(frame, Pixel(f, {200, -50}));
    EXPECT_LT(top.r + top.g + top.b, 0.8f);
    EXPECT_GT(bottom.r, 0.7f);
    EXPECT_GT(bottom.g, 0.5f);
    EXPECT_LT(bottom.b, 0.35f);
}

// A landscape window, where the play area sits centred with backdrop beside it:
// at each point, the element the pointer finds is the one whose colour shows.
TEST(FlagSprites, AnAtlasThatFailsToLoadLeavesPlainShapes) {
    LogCapture log;
    const AtlasSprites broken([]() -> SpriteAtlas { return SpriteAtlas("not a picture", "atlas 1 1\n", "broken"); });
    broken.Wait();
    EXPECT_FALSE(broken.Ready());
    EXPECT_FALSE(broken.UvOf("flags/jp"));
    EXPECT_TRUE(broken.pixels().empty());
    EXPECT_TRUE(log.HasSubstring("broken: the picture does not decode"));
}

TEST(FlagSprites, ThePointerFindsTheElementDrawnUnderIt) {
    GlHarness gl(960, 540);
    ASSERT_TRUE(gl.ready()) << gl.error;
    World world;
    GameObject& canvas = Canvas(world);
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    Image& panel = AddImage(world, canvas.transform(), "panel", {0, 0}, {800, 800}, red);
    AddImage(world, panel.transform(), "child", {200, 200}, {300, 300}, green);
    Image& tilted = AddImage(world, canvas.transform(), "tilted", {-100, -300}, {300, 300}, blue);
    tilted.transform().SetLocalEulerAngles({0, 0, 45});
    const CapturedFrame frame = gl.Draw(world);
    const ScreenFrame f = gl.renderer->screen().frame();
    PointerInput pointer(world);
    pointer.SetPlacement({f.scale, f.offset});
    struct Probe {
        glm::vec2 at;
        const char* element;
        Color color;
    };
    const Probe probes[] = {
        {{-300, 300}, "panel", red},   {{200, 200}, "child", green},  {{330, 330}, "child", green},
        {{-100, -300}, "tilted", blue}, {{-100, -480}, "tilted", blue}, {{50, -150}, "panel", red},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(glm::to_string(p.at));
        const glm::vec2 pixel = Pixel(f, p.at);
        EXPECT_TRUE(Near(PixelAt(frame, pixel), p.color));
        const GameObject* hit = pointer.ElementAt(pixel);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->name(), p.element);
    }
    // Beside the play area there is only backdrop, and nothing to tap.
    EXPECT_EQ(pointer.ElementAt({f.offset.x / 2, 270}), nullptr);
}

}  // namespace
}  // namespace zorbel
