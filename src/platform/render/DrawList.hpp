#pragma once
// Everything one frame draws, gathered from a world for a target of a given
// size: the backdrop's gradient, the scene through the main camera (with the
// play area it fills), and the screen layer over them. Building it is the
// only place the drawing reads the world; the GL renderer draws the list and
// nothing else. The list keeps its buffers from frame to frame.
#include "platform/core/Color.hpp"
#include "platform/render/SceneList.hpp"
#include "platform/render/ScreenBatch.hpp"

namespace zorbel {

class World;

class DrawList {
public:
    /// The colour the target is cleared to: the backdrop gradient's middle, which shows above
    /// and below the play area in a window taller than it.
    static Color ClearColor();

    void SetGlyphs(const GlyphAtlas* glyphs) { screen_.SetGlyphs(glyphs); }
    void SetSprites(const SpriteSource* sprites) { screen_.SetSprites(sprites); }

    /// Fits the world's screen scalers to the target, then gathers the frame. The scene is
    /// gathered only when `withScene` (a renderer that can draw it) and the world has a main
    /// camera, which is then measured in reference pixels.
    void Build(World& world, int width, int height, bool withScene);

    /// Pixel rectangle of the target the scene fills, lower left first.
    struct Viewport {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    const ScreenBatch& backdrop() const { return backdrop_; }
    bool hasScene() const { return hasScene_; }
    const Viewport& sceneViewport() const { return sceneViewport_; }
    const SceneList& scene() const { return scene_; }
    const ScreenBatch& screen() const { return screen_; }

private:
    void BuildBackdrop(int width, int height, bool sceneCoversPlayArea);

    ScreenBatch backdrop_;
    bool hasScene_ = false;
    Viewport sceneViewport_;
    SceneList scene_;
    ScreenBatch screen_;
};

}  // namespace zorbel
