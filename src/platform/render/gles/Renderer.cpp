#include "platform/render/gles/Renderer.hpp"

#include "platform/render/gles/GlProgram.hpp"
#include "platform/render/gles/ScenePass.hpp"
#include "platform/render/gles/ScreenRenderer.hpp"

#include <GLES3/gl3.h>

namespace zorbel {

Renderer::Renderer() : screenRenderer_(std::make_unique<ScreenRenderer>()), scene_(std::make_unique<ScenePass>()) {}

Renderer::~Renderer() = default;

bool Renderer::valid() const { return screenRenderer_->valid() && scene_->valid(); }

void Renderer::SetGlyphs(const GlyphAtlas* glyphs) {
    glyphs_ = glyphs;
    list_.SetGlyphs(glyphs);
}

void Renderer::SetSprites(const SpriteSource* sprites) {
    sprites_ = sprites;
    list_.SetSprites(sprites);
}

FrameStats Renderer::Clear(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    const Color clear = DrawList::ClearColor();
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClearDepthf(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return {};
}

namespace {
constexpr std::uint64_t kErrorCheckFrames = 240;
}  // namespace

FrameStats Renderer::Render(World& world, int width, int height) {
    FrameStats stats = Clear(width, height);
    if (!valid()) return stats;
    list_.Build(world, width, height, scene_->valid());
    const ScreenBatch& backdrop = list_.backdrop();
    if (backdrop.quadCount()) stats.drawCalls += screenRenderer_->Draw(backdrop, nullptr, nullptr);
    stats.triangles += backdrop.quadCount() * 2;
    sceneStats_ = {};
    if (list_.hasScene()) {
        const DrawList::Viewport& v = list_.sceneViewport();
        glViewport(v.x, v.y, v.width, v.height);
        const ScenePass::Stats scene = scene_->Draw(list_.scene());
        sceneStats_ = {scene.drawCalls, scene.triangles, scene.coarseCopies, scene.culledCopies};
        stats.drawCalls += scene.drawCalls;
        stats.triangles += scene.triangles;
        glViewport(0, 0, width, height);
    }
    stats.drawCalls += screenRenderer_->Draw(list_.screen(), glyphs_, sprites_);
    stats.triangles += list_.screen().quadCount() * 2;
    // Asking for errors waits until the driver has done all it was given, which a driver working
    // on a thread of its own would otherwise do beside the next frame's game update; the first
    // frame and one every few seconds still show a fault in the log.
    if (frames_++ % kErrorCheckFrames == 0) LogGlErrors("frame");
    return stats;
}

}  // namespace zorbel
