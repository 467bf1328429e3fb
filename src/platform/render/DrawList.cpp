#include "platform/render/DrawList.hpp"

#include "platform/camera/Camera.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/ScreenScaler.hpp"

#include <cmath>

namespace zorbel {
namespace {

// The backdrop's stops, top to bottom: the warm evening of the table's own backdrop.
const Color kSkyTop = *ColorFromHex("#FF9F70");
const Color kSkyMiddle = *ColorFromHex("#FFBB88");
const Color kSkyBottom = *ColorFromHex("#FFD6A5");

ScreenVertex Flat(glm::vec2 position, const Color& color) {
    ScreenVertex v{};
    v.position = position;
    v.color = ToColor32(color);
    v.shape = {1e6f, 1e6f, 0, 0};
    return v;
}

}  // namespace

Color DrawList::ClearColor() { return kSkyMiddle; }

void DrawList::BuildBackdrop(int width, int height, bool sceneCoversPlayArea) {
    backdrop_.Begin(width, height);
    // A vertical gradient over the window. Where the scene draws its own backdrop, the play area
    // is left out: filling pixels the scene covers again costs a whole screen of shading a frame.
    const ScreenFrame& f = backdrop_.frame();
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    auto band = [&](float x0, float x1) {
        const ScreenVertex quad[4] = {Flat({x0, 0}, kSkyBottom), Flat({x0, h}, kSkyTop), Flat({x1, h}, kSkyTop),
                                      Flat({x1, 0}, kSkyBottom)};
        backdrop_.AddRaw(quad);
    };
    const float left = f.offset.x, right = f.offset.x + ScreenFrame::referenceWidth * f.scale;
    if (!sceneCoversPlayArea) {
        band(0, w);
    } else {
        if (left >= 1) band(0, left);
        if (w - right >= 1) band(right, w);
        // A window taller than the play area shows the clear colour above and below it, which
        // is the gradient's middle.
    }
}

void DrawList::Build(World& world, int width, int height, bool withScene) {
    // The game's scalers hear of the window's shape, as the drawing uses it.
    for (ScreenScaler* scaler : world.FindObjectsOfType<ScreenScaler>()) scaler->FitScreen(width, height);
    // The scene fills the play area, whose shape is the camera's: the camera keeps measuring in
    // reference units, so what it projects lands where the screen layer expects it.
    Camera* camera = Camera::Main(world);
    BuildBackdrop(width, height, camera != nullptr);
    hasScene_ = camera && withScene;
    if (hasScene_) {
        const ScreenFrame& f = backdrop_.frame();
        camera->SetPixelSize(static_cast<int>(ScreenFrame::referenceWidth),
                             static_cast<int>(ScreenFrame::referenceHeight));
        sceneViewport_ = {static_cast<int>(std::lround(f.offset.x)), static_cast<int>(std::lround(f.offset.y)),
                          static_cast<int>(std::lround(ScreenFrame::referenceWidth * f.scale)),
                          static_cast<int>(std::lround(ScreenFrame::referenceHeight * f.scale))};
        scene_.Build(world, *camera);
    }
    screen_.Begin(width, height);
    screen_.AddWorld(world, camera);
}

}  // namespace zorbel
