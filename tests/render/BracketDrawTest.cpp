// The shipped bracket as the window draws it: each opponent's row shows its
// own flag, the atlas' pixels where the row's flag rectangle lands.
#include "GlHarness.hpp"

#include "flow/LevelLoader.hpp"
#include "game/Zorbel.hpp"
#include "game/ZorbelTournament.hpp"
#include "layouts/GameLayout.hpp"
#include "layouts/SetLevelReferences.hpp"
#include "platform/text/GameFonts.hpp"
#include "platform/files/Files.hpp"
#include "platform/core/Log.hpp"
#include "platform/random/Random.hpp"
#include "platform/render/AtlasSprites.hpp"
#include "platform/scene/World.hpp"
#include "platform/store/MemoryStore.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "screens/LookingForOpponents.hpp"
#include "screens/LookingForOpponentsRow.hpp"
#include "screens/UIManager.hpp"
#include "words/WordListTestSupport.hpp"

#include <functional>

namespace zorbel {
namespace {

// The image's rectangle in reference units from the play area's lower-left corner.
Rect OnCanvas(const RectTransform& r) {
    const Transform* canvas = &r.transform();
    while (canvas->parent()) canvas = canvas->parent();
    const glm::vec3 origin = canvas->position() - glm::vec3(540, 960, 0);
    const Rect local = r.rect();
    const glm::vec2 lo(r.transform().TransformPoint(glm::vec3(local.min(), 0)) - origin);
    const glm::vec2 hi(r.transform().TransformPoint(glm::vec3(local.max(), 0)) - origin);
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Color Texel(const SpriteAtlas& atlas, int x, int y) {
    const std::uint8_t* p = &atlas.pixels()[(static_cast<std::size_t>(y) * atlas.width() + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

struct WindowShape {
    int width;
    int height;
};

class BracketDraw : public ::testing::TestWithParam<WindowShape> {};

TEST_P(BracketDraw, EachOpponentsRowShowsItsFlagFromTheAtlas) {
    GlHarness gl(GetParam().width, GetParam().height);
    ASSERT_TRUE(gl.ready()) << gl.error;
    const SpriteAtlas atlas = SpriteAtlas::Flags();
    const AtlasSprites flags(atlas);
    gl.renderer->SetSprites(&flags);
    // The real type, so the texts are laid out at their real widths and a dumped frame reads.
    GameFonts fonts;
    gl.renderer->SetGlyphs(&fonts.atlas());

    LogCapture log;
    testing::TempFolder folder;
    Files::SetDataPath(folder.path());
    const GameLayout layout = GameLayout::Load(SceneFiles::Embedded());
    MemoryStore store;
    World world;
    Random::InitState(7);  // the same opponents, and so the same flags, every run
    store.SetInt(LevelLoader::currentLevelPPKey, 7);
    world.UseStore(store);
    world.scenes().SetBuildList(layout.BuildList());
    world.scenes().LoadScene(0);
    auto screen = [&world]() -> LookingForOpponents* {
        auto* ui = world.FindObjectOfType<UIManager>();
        return ui ? ui->lookingForOpponents.get() : nullptr;
    };
    auto rows = [&]() {
        std::vector<LookingForOpponentsRow*> out;
        if (screen() && screen()->rowHolder)
            for (Transform* child : screen()->rowHolder->children())
                if (auto* row = child->gameObject().GetComponent<LookingForOpponentsRow>())
                    if (!child->gameObject().destroyQueued()) out.push_back(row);
        return out;
    };
    // The search complete: every row in, the container at full size.
    bool complete = false;
    for (int frame = 0; frame < 8 * 60 && !complete; ++frame) {
        world.Step(1.0 / 60);
        complete = rows().size() == 16 && screen()->label->text() != "Looking for players..." &&
                   screen()->container->localScale().x == 1;
    }
    ASSERT_TRUE(complete);
    world.Advance(0.4);  // the last row grown in; the search stays up 1.5 s more
    const CapturedFrame frame = gl.Draw(world);
    const ScreenFrame f = gl.renderer->screen().frame();

    // Sampled only where the flag is one colour for a little way round, so that filtering an edge
    // between two colours cannot decide the outcome.
    int compared = 0, rowsSeen = 0;
    for (LookingForOpponentsRow* row : rows()) {
        if (!row->flag || !row->flag->gameObject().activeInHierarchy()) continue;
        SCOPED_TRACE(row->flag->sprite());
        const auto picture = atlas.Find(row->flag->sprite());
        ASSERT_TRUE(picture);
        const Rect onCanvas = OnCanvas(*row->flag->GetComponent<RectTransform>());
        const int reach = std::max(2, static_cast<int>(picture->width / 16));
        int here = 0;
        for (float u : {0.3f, 0.5f, 0.7f})
            for (float v : {0.3f, 0.5f, 0.7f}) {
                const int tx = static_cast<int>(picture->x + u * picture->width);
                const int ty = static_cast<int>(picture->y + (1 - v) * picture->height);
                const Color centre = Texel(atlas, tx, ty);
                bool even = true;
                for (int dy = -reach; dy <= reach && even; ++dy)
                    for (int dx = -reach; dx <= reach && even; ++dx)
                        even = Near(Texel(atlas, tx + dx, ty + dy), centre, 0.04f);
                if (!even) continue;
                const glm::vec2 at = f.ToPixels(onCanvas.min() + glm::vec2(u, v) * onCanvas.size());
                const Color shown = PixelAt(frame, at);
                EXPECT_TRUE(Near(shown, centre, 0.08f))
                    << "at " << u << ", " << v << ": drawn " << shown.r << " " << shown.g << " " << shown.b
                    << ", atlas " << centre.r << " " << centre.g << " " << centre.b;
                ++here;
            }
        compared += here;
        rowsSeen += here > 0;
    }
    // Most flags have a plain patch at one of the points; a frame without flags cannot pass.
    EXPECT_GE(rowsSeen, 8);
    EXPECT_GE(compared, 20);

    // The overlay dims the window edge to edge: the backdrop (a light sky) beside the play area of a
    // landscape window, and over and under that of a tall one, is dark too.
    for (const glm::vec2 at : {glm::vec2(2, 2), glm::vec2(f.window.x - 3, f.window.y - 3), glm::vec2(f.window.x / 2, 4)}) {
        const Color c = PixelAt(frame, at);
        EXPECT_LT(c.r + c.g + c.b, 1.2f) << at.x << ", " << at.y << ": " << c.r << " " << c.g << " " << c.b;
    }
    Files::SetDataPath({});
}

INSTANTIATE_TEST_SUITE_P(Windows, BracketDraw,
                         ::testing::Values(WindowShape{540, 960}, WindowShape{960, 540}, WindowShape{540, 1170}));

}  // namespace
}  // namespace zorbel
