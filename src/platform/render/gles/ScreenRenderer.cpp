/*
 * Draws a batch of screen quads in one call, with a single shader that covers glyphs, sprites and
 * rounded shapes. Draw brings the two atlas textures up to date through Upload, refills the vertex
 * and index buffers, sets the blending state and submits everything in the batch's own order.
 * Textures persist between calls, so a batch drawn with null sources uses whatever was uploaded
 * before, or the white texel set by the constructor.
 */
#include "platform/render/gles/ScreenRenderer.hpp"

#include "platform/render/gles/VertexLayout.hpp"

#include <cstddef>

namespace zorbel {
namespace {

// Positions run from 0 at the lower left to uViewport: with a width of 800, x = 200 becomes 200 /
// 800 * 2 - 1 = -0.5. The flat outputs are taken from one vertex of each triangle, not blended, so
// all corners of a quad must carry the same shape and fill.
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec4 aFill;
uniform vec2 uViewport;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out vec4 vShape;
flat out vec4 vFill;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vShape = aShape;
    vFill = aFill;
    gl_Position = vec4(aPosition / uViewport * 2.0 - 1.0, 0.0, 1.0);
}
)";

// vFill.x picks the kind: 1 is a glyph, 2 a shape multiplied by the sprite texture, others a plain
// shape. A glyph with vFill.w above 0.5 is read as a distance field with its edge at 0.5. For
// shapes, vShape holds half extents, corner radius and blur, and roundedBox is negative inside.
// vFill.y set to 1 cuts the shape off along x: half width 50 and vFill.z 0.25 put the edge at -50
// + 100 * 0.25 = -25, a quarter of the way across.
const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec4 vShape;
flat in vec4 vFill;
uniform sampler2D uFont;
uniform sampler2D uSprites;
out vec4 outColor;

float roundedBox(vec2 p, vec2 extent, float radius) {
    vec2 q = abs(p) - extent + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

void main() {
    vec4 color = vColor;
    int kind = int(vFill.x + 0.5);
    if (kind == 1) {
        float t = texture(uFont, vUv).r;
        float coverage = t;
        if (vFill.w > 0.5) {
            float w = max(fwidth(t), 1e-3) * 0.75;
            coverage = smoothstep(0.5 - w, 0.5 + w, t);
        }
        outColor = vec4(color.rgb, color.a * coverage);
        return;
    }
    float d = roundedBox(vLocal, vShape.xy, vShape.z);
    float aa = max(length(fwidth(vLocal)) * 0.7, 1e-4);
    float blur = vShape.w;
    float alpha = 1.0 - smoothstep(-aa - blur * 0.5, aa + blur * 0.5, d);
    int fillKind = int(vFill.y + 0.5);
    if (fillKind == 1) {
        float edge = -vShape.x + 2.0 * vShape.x * vFill.z;
        alpha *= 1.0 - smoothstep(edge - aa, edge + aa, vLocal.x);
    } else if (fillKind == 2) {
        // Clockwise from twelve o'clock, as a dial runs.
        float turn = atan(vLocal.x, vLocal.y) / 6.2831853;
        if (turn < 0.0) turn += 1.0;
        if (turn > vFill.z) alpha = 0.0;
    }
    if (kind == 2) color *= texture(uSprites, vUv);
    outColor = vec4(color.rgb, color.a * alpha);
}
)";

// Leaves the texture bound on the active unit, ready for the glTexImage2D that follows. No mipmaps
// are made, so the filter must be set to plain linear: GL's default minifying filter expects them
// and would treat the texture as incomplete. Clamping stops edge texels from blending with the
// opposite side.
void Bind2D(GlTexture& texture) {
    texture.Create();
    glBindTexture(GL_TEXTURE_2D, texture.id());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

ScreenRenderer::ScreenRenderer() : program_("screen", kVertex, kFragment) {
    vao_.Create();
    vbo_.Create();
    ibo_.Create();
    glBindVertexArray(vao_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vbo_.id());
    // Recorded in vao_ while it is bound, which is why Draw needs no attribute setup of its own.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_.id());
    SetVertexLayout(sizeof(ScreenVertex), {{0, 2, GL_FLOAT, GL_FALSE, offsetof(ScreenVertex, position)},
                                           {1, 2, GL_FLOAT, GL_FALSE, offsetof(ScreenVertex, uv)},
                                           {2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(ScreenVertex, color)},
                                           {3, 2, GL_FLOAT, GL_FALSE, offsetof(ScreenVertex, local)},
                                           {4, 4, GL_FLOAT, GL_FALSE, offsetof(ScreenVertex, shape)},
                                           {5, 4, GL_FLOAT, GL_FALSE, offsetof(ScreenVertex, fill)}});
    glBindVertexArray(0);

    // One white texel in each unit until the atlases come, so every kind of quad samples something.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    Bind2D(fontTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, white);
    Bind2D(spriteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
}

ScreenRenderer::~ScreenRenderer() = default;

// Sources are recognised by address, and sprites by version too. A null source, or one with fewer
// pixels than its size calls for, leaves the earlier texture in place; as nothing is recorded
// then, it is tried again at the next draw.
void ScreenRenderer::Upload(const GlyphAtlas* glyphs, const SpriteSource* sprites) {
    // Rows are sent without padding. GL's default alignment of 4 would read a one-byte-a-pixel
    // atlas 101 wide as if each row took 104 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The atlas is built once at start-up and never changes, so one upload per atlas is enough.
    if (glyphs && glyphs != fontUploaded_ &&
        glyphs->pixels().size() >= static_cast<std::size_t>(glyphs->width()) * glyphs->height()) {
        Bind2D(fontTexture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, glyphs->width(), glyphs->height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     glyphs->pixels().data());
        fontUploaded_ = glyphs;
    }
    if (sprites && (sprites != spritesUploaded_ || sprites->version() != spritesVersion_) &&
        sprites->pixels().size() >= static_cast<std::size_t>(sprites->width()) * sprites->height() * 4) {
        Bind2D(spriteTexture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sprites->width(), sprites->height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, sprites->pixels().data());
        spritesUploaded_ = sprites;
        spritesVersion_ = sprites->version();
    }
}

// Returns the number of draw calls made, 0 or 1, for the caller to add to its count. An empty
// batch returns before Upload, so new atlases wait for the next batch that has quads.
int ScreenRenderer::Draw(const ScreenBatch& batch, const GlyphAtlas* glyphs, const SpriteSource* sprites) {
    if (!valid() || batch.indices().empty()) return 0;
    Upload(glyphs, sprites);
    glBindVertexArray(vao_.id());
    // The buffers grow to the largest frame and are then refilled in place.
    const std::size_t vbytes = batch.vertices().size() * sizeof(ScreenVertex);
    const std::size_t ibytes = batch.indices().size() * sizeof(std::uint32_t);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_.id());
    if (vbytes > vboCapacity_) {
        vboCapacity_ = vbytes * 3 / 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboCapacity_), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), batch.vertices().data());
    // Must come after vao_ is bound, since the element buffer binding belongs to the bound vertex
    // array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_.id());
    if (ibytes > iboCapacity_) {
        iboCapacity_ = ibytes * 3 / 2;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(iboCapacity_), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), batch.indices().data());

    // Overlaps are settled by order alone, later quads over earlier ones, and with culling off
    // either winding is drawn.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_.id());
    // Positions are divided by the batch's own window size, not the GL viewport, so they must be
    // in that window's units.
    glUniform2f(program_.Uniform("uViewport"), batch.frame().window.x, batch.frame().window.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, fontTexture_.id());
    // A sampler uniform takes the number of the texture unit, not the texture's name.
    glUniform1i(program_.Uniform("uFont"), 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, spriteTexture_.id());
    glUniform1i(program_.Uniform("uSprites"), 1);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices().size()), GL_UNSIGNED_INT, nullptr);
    // Leaves the first unit active, as GL starts out, so that later texture calls do not land on
    // the second.
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
    return 1;
}

}  // namespace zorbel
