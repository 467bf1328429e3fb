#pragma once
// Draws one frame of a world into the current GL context: the backdrop, the
// scene through the main camera, then the screen layer over it, as the
// frame's draw list gathers them (the renderer itself never reads the world).
// Every pass sets the GL state it needs, never trusting what the last one
// left. The renderer owns its GL objects, so it must be made and destroyed
// while its context is current.
#include "platform/render/DrawList.hpp"

#include <cstdint>
#include <memory>

namespace zorbel {

class ScenePass;
class ScreenRenderer;
class World;

/// What a frame cost the GPU's front end: draw calls and triangles submitted.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Mesh copies drawn from their coarse copy, being small on the screen.
    int coarseCopies = 0;
    /// Mesh copies left out, being wholly outside the view.
    int culledCopies = 0;
};

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// False when a shader would not build; such a renderer draws only the clear colour.
    bool valid() const;

    void SetGlyphs(const GlyphAtlas* glyphs);
    void SetSprites(const SpriteSource* sprites);

    /// Draws the world into a target of `width` × `height` pixels: the backdrop over the whole
    /// target, the scene through the main camera in the play area, the screen layer on top.
    FrameStats Render(World& world, int width, int height);
    /// Only clears the target: the floor a frame's cost is measured against.
    FrameStats Clear(int width, int height);

    /// What the last frame's scene pass alone cost.
    const FrameStats& sceneStats() const { return sceneStats_; }
    /// The screen layer as the last frame built it.
    const ScreenBatch& screen() const { return list_.screen(); }

private:
    std::unique_ptr<ScreenRenderer> screenRenderer_;
    std::unique_ptr<ScenePass> scene_;
    DrawList list_;
    FrameStats sceneStats_;
    const GlyphAtlas* glyphs_ = nullptr;
    const SpriteSource* sprites_ = nullptr;
    std::uint64_t frames_ = 0;
};

}  // namespace zorbel
