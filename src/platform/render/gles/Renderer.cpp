#include "platform/render/gles/Renderer.hpp"

#include "platform/camera/Camera.hpp"
#include "platform/render/gles/GlProgram.hpp"
#include "platform/render/gles/ScenePass.hpp"
#include "platform/render/gles/ScreenRenderer.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/ScreenScaler.hpp"

#include <GLES3/gl3.h>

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

Renderer::Renderer() : screenRenderer_(std::make_unique<ScreenRenderer>()), scene_(std::make_unique<ScenePass>()) {}

Renderer::~Renderer() = default;

bool Renderer::valid() const { return screenRenderer_->valid() && scene_->valid(); }

void Renderer::SetGlyphs(const GlyphAtlas* glyphs) {
    glyphs_ = glyphs;
    batch_.SetGlyphs(glyphs);
}

void Renderer::SetSprites(const SpriteSource* sprites) {
    sprites_ = sprites;
    batch_.SetSprites(sprites);
}

FrameStats Renderer::Clear(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glClearColor(kSkyMiddle.r, kSkyMiddle.g, kSkyMiddle.b, 1);
    glClearDepthf(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return {};
}

int Renderer::DrawBackdrop(int width, int height, bool sceneCoversPlayArea) {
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
    return backdrop_.quadCount() ? screenRenderer_->Draw(backdrop_, nullptr, nullptr) : 0;
}

namespace {
constexpr std::uint64_t kErrorCheckFrames = 240;
}  // namespace

FrameStats Renderer::Render(World& world, int width, int height) {
    FrameStats stats = Clear(width, height);
    if (!valid()) return stats;
    // The game's scalers hear of the window's shape, as the drawing uses it.
    for (ScreenScaler* scaler : world.FindObjectsOfType<ScreenScaler>()) scaler->FitScreen(width, height);
    // The scene fills the play area, whose shape is the camera's: the camera keeps measuring in
    // reference units, so what it projects lands where the screen layer expects it.
    Camera* camera = Camera::Main(world);
    stats.drawCalls += DrawBackdrop(width, height, camera != nullptr);
    stats.triangles += backdrop_.quadCount() * 2;
    sceneStats_ = {};
    const ScreenFrame& f = backdrop_.frame();
    if (camera && scene_->valid()) {
        camera->SetPixelSize(static_cast<int>(ScreenFrame::referenceWidth), static_cast<int>(ScreenFrame::referenceHeight));
        glViewport(static_cast<GLint>(std::lround(f.offset.x)), static_cast<GLint>(std::lround(f.offset.y)),
                   static_cast<GLsizei>(std::lround(ScreenFrame::referenceWidth * f.scale)),
                   static_cast<GLsizei>(std::lround(ScreenFrame::referenceHeight * f.scale)));
        const ScenePass::Stats scene = scene_->Draw(world, *camera);
        sceneStats_ = {scene.drawCalls, scene.triangles, scene.coarseCopies, scene.culledCopies};
        stats.drawCalls += scene.drawCalls;
        stats.triangles += scene.triangles;
        glViewport(0, 0, width, height);
    }
    batch_.Begin(width, height);
    batch_.AddWorld(world, camera);
    stats.drawCalls += screenRenderer_->Draw(batch_, glyphs_, sprites_);
    stats.triangles += batch_.quadCount() * 2;
    // Asking for errors waits until the driver has done all it was given, which a driver working
    // on a thread of its own would otherwise do beside the next frame's game update; the first
    // frame and one every few seconds still show a fault in the log.
    if (frames_++ % kErrorCheckFrames == 0) LogGlErrors("frame");
    return stats;
}

}  // namespace zorbel
