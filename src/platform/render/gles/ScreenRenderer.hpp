#pragma once
// Draws a ScreenBatch: the frame's whole screen layer goes into one vertex
// buffer and one draw call, with the glyph atlas and the sprite atlas bound
// side by side so that text, pictures and shapes need no switch between them.
#include "platform/render/gles/GlName.hpp"
#include "platform/render/gles/GlProgram.hpp"
#include "platform/render/ScreenBatch.hpp"

namespace zorbel {

class ScreenRenderer {
public:
    ScreenRenderer();
    ~ScreenRenderer();
    ScreenRenderer(const ScreenRenderer&) = delete;
    ScreenRenderer& operator=(const ScreenRenderer&) = delete;

    bool valid() const { return program_.valid(); }
    /// Draws the batch over what is on the target, blending, without depth; returns the draw calls made.
    int Draw(const ScreenBatch& batch, const GlyphAtlas* glyphs, const SpriteSource* sprites);

private:
    void Upload(const GlyphAtlas* glyphs, const SpriteSource* sprites);

    GlProgram program_;
    GlVertexArray vao_;
    GlBuffer vbo_;
    GlBuffer ibo_;
    GlTexture fontTexture_;
    GlTexture spriteTexture_;
    const void* fontUploaded_ = nullptr;
    const void* spritesUploaded_ = nullptr;
    std::uint32_t spritesVersion_ = 0;
    std::size_t vboCapacity_ = 0;
    std::size_t iboCapacity_ = 0;
};

}  // namespace zorbel
