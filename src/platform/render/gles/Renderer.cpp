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

// The backdrop's three stops, top to bottom.
const Color kSkyTop = *ColorFromHex("#5B8CFF");
const Color kSkyMiddle = *ColorFromHex("#8C6CF2");
const Color kSkyBottom = *ColorFromHex("#C46BE0");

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

int Renderer::DrawBackdrop(int width, int height) {
    backdrop_.Begin(width, height);
    // The gradient runs over the play area; beyond it, on a wide window, it carries on flat.
    const ScreenFrame& f = backdrop_.frame();
    const float w = static_cast<float>(width);
    const float top = static_cast<float>(height), bottom = 0;
    const float middle = f.offset.y + ScreenFrame::referenceHeight * f.scale * 0.5f;
    const ScreenVertex upper[4] = {Flat({0, middle}, kSkyMiddle), Flat({0, top}, kSkyTop), Flat({w, top}, kSkyTop),
                                   Flat({w, middle}, kSkyMiddle)};
    const ScreenVertex lower[4] = {Flat({0, bottom}, kSkyBottom), Flat({0, middle}, kSkyMiddle),
                                   Flat({w, middle}, kSkyMiddle), Flat({w, bottom}, kSkyBottom)};
    // Two large, faint discs give the flat sky some depth, as in the look's mockup.
    const glm::mat4 toPixels = backdrop_.ReferenceToPixels();
    backdrop_.AddRaw(upper);
    backdrop_.AddRaw(lower);
    ShapeQuad disc;
    disc.color = {1, 1, 1, 0.07f};
    disc.rect = {-250, 1050, 700, 700};
    disc.radius = 350;
    backdrop_.AddShape(disc, toPixels);
    disc.rect = {560, 1250, 760, 760};
    disc.radius = 380;
    backdrop_.AddShape(disc, toPixels);
    disc.rect = {640, 350, 520, 520};
    disc.radius = 260;
    disc.color.a = 0.05f;
    backdrop_.AddShape(disc, toPixels);
    return screenRenderer_->Draw(backdrop_, nullptr, nullptr);
}

FrameStats Renderer::Render(World& world, int width, int height) {
    FrameStats stats = Clear(width, height);
    if (!valid()) return stats;
    stats.drawCalls += DrawBackdrop(width, height);
    stats.triangles += backdrop_.quadCount() * 2;
    // The scene fills the play area, whose shape is the camera's: the camera keeps measuring in
    // reference units, so what it projects lands where the screen layer expects it.
    // The game's scalers hear of the window's shape, as the drawing uses it.
    for (ScreenScaler* scaler : world.FindObjectsOfType<ScreenScaler>()) scaler->FitScreen(width, height);
    Camera* camera = Camera::Main(world);
    sceneStats_ = {};
    const ScreenFrame& f = backdrop_.frame();
    if (camera && scene_->valid()) {
        camera->SetPixelSize(static_cast<int>(ScreenFrame::referenceWidth), static_cast<int>(ScreenFrame::referenceHeight));
        glViewport(static_cast<GLint>(std::lround(f.offset.x)), static_cast<GLint>(std::lround(f.offset.y)),
                   static_cast<GLsizei>(std::lround(ScreenFrame::referenceWidth * f.scale)),
                   static_cast<GLsizei>(std::lround(ScreenFrame::referenceHeight * f.scale)));
        const ScenePass::Stats scene = scene_->Draw(world, *camera);
        sceneStats_ = {scene.drawCalls, scene.triangles};
        stats.drawCalls += scene.drawCalls;
        stats.triangles += scene.triangles;
        glViewport(0, 0, width, height);
    }
    batch_.Begin(width, height);
    batch_.AddWorld(world, camera);
    stats.drawCalls += screenRenderer_->Draw(batch_, glyphs_, sprites_);
    stats.triangles += batch_.quadCount() * 2;
    LogGlErrors("frame");
    return stats;
}

}  // namespace zorbel
