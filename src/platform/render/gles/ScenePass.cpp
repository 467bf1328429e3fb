/*
 * Turns a frame's scene list into instanced GL draws. Draw first streams the copies of all batches
 * and shadows into one instance buffer, then walks the batches twice, opaque and then blended,
 * with the shadows between and the particles last. For each batch, Upload finds or refreshes the
 * mesh's vertex array and BindInstances points that array at the batch's part of the shared
 * buffer, so the streaming has to come first. The frame counter stamps the meshes in use, and a
 * sweep at the end of Draw drops the stale ones.
 */
#include "platform/render/gles/ScenePass.hpp"

#include "platform/render/gles/VertexLayout.hpp"

#include "platform/mesh/Mesh.hpp"
#include "platform/mesh/ParticleVertex.hpp"

#include <glm/gtc/type_ptr.hpp>

#include <cstddef>

namespace zorbel {
namespace {

// What every instanced vertex shader reads: the mesh's vertex, then its copy's matrix and
// colours from the frame's instance buffer (see BindInstances). Inputs a shader leaves unused
// cost nothing.
#define ZORBEL_INSTANCED_INPUTS \
    "#version 300 es\n" \
    "layout(location = 0) in vec3 aPosition;\n" \
    "layout(location = 1) in vec3 aNormal;\n" \
    "layout(location = 2) in vec4 aColor;\n" \
    "layout(location = 3) in vec4 aModel0;\n" \
    "layout(location = 4) in vec4 aModel1;\n" \
    "layout(location = 5) in vec4 aModel2;\n" \
    "layout(location = 6) in vec4 aModel3;\n" \
    "layout(location = 7) in vec4 aBase;\n" \
    "layout(location = 8) in vec4 aShade;\n" \
    "uniform mat4 uViewProjection;\n"

const char* kLitVertex = ZORBEL_INSTANCED_INPUTS R"(
out vec3 vWorld;
out vec3 vNormal;
out vec4 vLit;
out vec4 vShade;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(model) * aNormal;
    // The vertex alpha says how far the renderer's colours tint the vertex's own.
    float tint = aColor.a;
    vLit = vec4(aColor.rgb * mix(vec3(1.0), aBase.rgb, tint), aBase.a);
    vShade = vec4(aColor.rgb * mix(vec3(1.0), aShade.rgb, tint), aShade.a);
    gl_Position = uViewProjection * world;
}
)";

// The normal is flipped on back faces so that both sides of a double-sided mesh take the light.
// The soft band is centred on a facing of 0.035, where shade and lit colour mix evenly. The rim
// begins where the cube passes 0.35, which is where the normal's dot with the eye direction drops
// below about 0.3.
const char* kLitFragment = R"(#version 300 es
precision mediump float;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vLit;
in vec4 vShade;
uniform vec3 uLight;
uniform vec3 uEye;
uniform vec3 uRim;
out vec4 outColor;
void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toEye = normalize(uEye - vWorld);
    // Toon light: lit and shaded sides meet in a narrow soft band rather than a gradient.
    float facing = dot(n, uLight);
    float lit = smoothstep(-0.05, 0.12, facing);
    // Without a shade colour of its own, the shaded side is the lit one darker and cooler.
    vec3 shade = vShade.a > 0.0 ? vShade.rgb : vLit.rgb * vec3(0.66, 0.64, 0.86);
    vec3 color = mix(shade, vLit.rgb, lit);
    // A little more light straight on, so round shapes still read as round.
    color *= 0.94 + 0.1 * smoothstep(0.55, 0.95, facing);
    // Cubed by hand: a software driver calls out to exp2 and log2 per pixel for pow().
    float away = 1.0 - max(dot(n, toEye), 0.0);
    float rim = away * away * away;
    color += uRim * smoothstep(0.35, 0.75, rim) * 0.35;
    outColor = vec4(color, vLit.a);
}
)";

// Unlit meshes (the backdrop, glowing parts) take their own program: a software driver works out
// every input a fragment shader declares, lit or not, so the lit one's would be wasted on them.
const char* kUnlitVertex = ZORBEL_INSTANCED_INPUTS R"(
out vec4 vColor;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vColor = vec4(aColor.rgb * mix(vec3(1.0), aBase.rgb, aColor.a), aBase.a);
    gl_Position = uViewProjection * model * vec4(aPosition, 1.0);
}
)";

const char* kUnlitFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 outColor;
void main() { outColor = vColor; }
)";

// The local position is taken before the model matrix, so the falloff reaches the quad's edges
// however the copy is scaled or stretched.
const char* kShadowVertex = ZORBEL_INSTANCED_INPUTS R"(
out vec2 vLocal;
out vec4 vColor;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vLocal = aPosition.xz;
    vColor = aBase;
    gl_Position = uViewProjection * model * vec4(aPosition, 1.0);
}
)";
#undef ZORBEL_INSTANCED_INPUTS

// Opacity is full out to 0.35 and gone at 1, so the quad's corners, about 1.41 out, stay clear and
// the square does not show. Halfway, at 0.675, the smoothstep gives 0.5 and squaring leaves a
// quarter.
const char* kShadowFragment = R"(#version 300 es
precision mediump float;
in vec2 vLocal;
in vec4 vColor;
out vec4 outColor;
void main() {
    float d = length(vLocal);
    float a = 1.0 - smoothstep(0.35, 1.0, d);
    outColor = vec4(vColor.rgb, vColor.a * a * a);
}
)";

// There is no model matrix here: positions are already in world space, which lets all the quads
// share one draw.
const char* kParticleVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aSoftness;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out float vSoftness;
void main() {
    vUv = aUv;
    vColor = aColor;
    vSoftness = aSoftness;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The distance is 0 at the quad's centre and 1 at the middle of an edge. Softness 0.5 keeps full
// strength out to 0.5 and has half left at 0.75. Softness 0 fills the whole square, and is tested
// apart because smoothstep is undefined when its two edges are equal.
const char* kParticleFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in float vSoftness;
out vec4 outColor;
void main() {
    float d = length(vUv * 2.0 - 1.0);
    float a = vSoftness > 0.0 ? 1.0 - smoothstep(1.0 - vSoftness, 1.0, d) : 1.0;
    // Premultiplied: an additive particle carries alpha 0 and only adds its light.
    outColor = vColor * a;
}
)";

// The key light comes from above, over the viewer's left shoulder.
const glm::vec3 kLight = glm::normalize(glm::vec3(-0.45f, 1.0f, -0.55f));
const glm::vec3 kRim{0.85f, 0.9f, 1.0f};
// Counted in calls to Draw, not in time: at 60 frames a second this is ten seconds.
constexpr std::uint64_t kKeepUnusedFrames = 600;

// One interleaved vertex as the mesh buffers hold it. Upload describes it to GL by offsets, so a
// change here needs the matching change there. The colour goes as normalised bytes: 255 reaches
// the shader as 1.0.
struct PackedVertex {
    glm::vec3 position;
    glm::vec3 normal;
    Color32 color;
};

using Instance = SceneList::Instance;

}  // namespace

ScenePass::ScenePass()
    : lit_("scene", kLitVertex, kLitFragment),
      unlit_("unlit scene", kUnlitVertex, kUnlitFragment),
      shadow_("blob shadow", kShadowVertex, kShadowFragment),
      particles_("particles", kParticleVertex, kParticleFragment) {
    particleVao_.Create();
    particleVbo_.Create();
    particleIbo_.Create();
    glBindVertexArray(particleVao_.id());
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_.id());
    // A vertex array remembers its element buffer, so DrawParticles can fill and use this one by
    // binding the array alone. The GL_ARRAY_BUFFER binding is not remembered, and has to be made
    // again before each refill.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, particleIbo_.id());
    SetVertexLayout(sizeof(ParticleVertex), {{0, 3, GL_FLOAT, GL_FALSE, offsetof(ParticleVertex, position)},
                                             {1, 2, GL_FLOAT, GL_FALSE, offsetof(ParticleVertex, uv)},
                                             {2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(ParticleVertex, color)},
                                             {3, 1, GL_FLOAT, GL_FALSE, offsetof(ParticleVertex, softness)}});
    glBindVertexArray(0);

    instanceVbo_.Create();
    // The shadow's quad: a square of side 2 on the ground, its own coordinates the distance out.
    const glm::vec3 quad[6] = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    quadVao_.Create();
    quadVbo_.Create();
    glBindVertexArray(quadVao_.id());
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_.id());
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    // The shadow shader uses just the position of the mesh inputs, so normal and colour are left
    // out. Its per-copy inputs are set by BindInstances at each draw.
    SetVertexLayout(sizeof(glm::vec3), {{0, 3, GL_FLOAT, GL_FALSE, 0}});
    glBindVertexArray(0);
}

ScenePass::~ScenePass() = default;

// Gives back the mesh's GPU copy, sending the data again only when the mesh is new or its version
// has changed. The frame is stamped before the early return, so that a mesh that never changes
// still counts as in use.
ScenePass::GpuMesh& ScenePass::Upload(const Mesh& mesh) {
    GpuMesh& g = meshes_[mesh.id()];
    g.lastFrame = frame_;
    // The version alone cannot tell: a fresh entry starts at version 0, which a mesh might also
    // have, so the vertex array's name shows whether anything was uploaded.
    if (g.vao.id() && g.version == mesh.version()) return g;
    if (!g.vao.id()) {
        g.vao.Create();
        g.vbo.Create();
        g.ibo.Create();
    }
    std::vector<PackedVertex> packed(mesh.vertexCount());
    for (std::size_t i = 0; i < packed.size(); ++i) {
        packed[i].position = mesh.positions[i];
        // Normals and colours may be fewer than the positions. A vertex without them gets an
        // upward normal and a default colour instead of a read past the end.
        packed[i].normal = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
        packed[i].color = i < mesh.colors.size() ? mesh.colors[i] : Color32{};
    }
    // Bound before the element buffer, because that binding is recorded in whichever vertex array
    // is current.
    glBindVertexArray(g.vao.id());
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedVertex)), packed.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    SetVertexLayout(sizeof(PackedVertex), {{0, 3, GL_FLOAT, GL_FALSE, offsetof(PackedVertex, position)},
                                           {1, 3, GL_FLOAT, GL_FALSE, offsetof(PackedVertex, normal)},
                                           {2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(PackedVertex, color)}});
    glBindVertexArray(0);
    g.version = mesh.version();
    g.indexCount = static_cast<GLsizei>(mesh.indices.size());
    return g;
}

// GLES 3.0 instanced draws take no first-instance argument, so the attributes are moved instead: a
// batch whose first is 10 starts 10 * sizeof(Instance) bytes in. The mesh's vertex array must be
// bound beforehand, since it stores these settings, and they are set again for each batch because
// the same mesh may be drawn from another offset.
void ScenePass::BindInstances(std::size_t first) {
    // The bound vertex array reads its per-copy attributes from the frame's instance buffer,
    // starting at this batch's first copy.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_.id());
    // A matrix takes four attribute slots, one for each column, and the shader puts them together
    // again in the same order.
    constexpr std::size_t model = offsetof(Instance, model), column = sizeof(glm::vec4);
    SetVertexLayout(sizeof(Instance),
                    {{3, 4, GL_FLOAT, GL_FALSE, model},
                     {4, 4, GL_FLOAT, GL_FALSE, model + column},
                     {5, 4, GL_FLOAT, GL_FALSE, model + 2 * column},
                     {6, 4, GL_FLOAT, GL_FALSE, model + 3 * column},
                     {7, 4, GL_FLOAT, GL_FALSE, offsetof(Instance, base)},
                     {8, 4, GL_FLOAT, GL_FALSE, offsetof(Instance, shade)}},
                    first * sizeof(Instance), 1);
}

// Storage grows to half as much again as is needed: 1000 bytes reserve 1500, so a later frame of
// 1400 fits without a new allocation. Growing discards the old contents, which costs nothing
// because the whole list is written each time.
void ScenePass::StreamInstances(const SceneList& list) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_.id());
    const std::vector<Instance>& instances = list.instances();
    const std::size_t bytes = instances.size() * sizeof(Instance);
    if (bytes > instanceCapacity_) {
        instanceCapacity_ = bytes * 3 / 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_DYNAMIC_DRAW);
    }
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

// Counts on Draw having left depth testing and blending on and depth writes off. The particle
// program is checked here because valid() does not cover it: without it the rest of the scene is
// still drawn.
void ScenePass::DrawParticles(const SceneList& list, Stats& stats) {
    const std::vector<ParticleVertex>& vertices = list.particles();
    if (vertices.empty() || !particles_.valid()) return;
    const std::size_t quads = vertices.size() / 4;
    // The quads' indices only grow with the largest burst seen; they never change otherwise.
    while (particleIndices_.size() < quads * 6) {
        // Each quad has four vertices and six indices. With 12 indices held, the next base is 12 /
        // 6 * 4 = 8, and the new quad adds 8, 9, 10 and 8, 10, 11.
        const auto base = static_cast<std::uint32_t>(particleIndices_.size() / 6 * 4);
        particleIndices_.insert(particleIndices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    glBindVertexArray(particleVao_.id());
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_.id());
    const std::size_t bytes = vertices.size() * sizeof(ParticleVertex);
    if (bytes > particleCapacity_) {
        particleCapacity_ = bytes * 3 / 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleCapacity_), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    if (particleIndices_.size() > particleIndexCount_) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleIndices_.size() * sizeof(std::uint32_t)),
                     particleIndices_.data(), GL_STATIC_DRAW);
        particleIndexCount_ = particleIndices_.size();
    }
    glDisable(GL_CULL_FACE);
    // The colour is added as it comes and the target is dimmed by the particle's alpha, so alpha 0
    // adds light and alpha 1 covers, both within one draw.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(particles_.id());
    glUniformMatrix4fv(particles_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(list.viewProjection()));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(quads * 2);
}

ScenePass::Stats ScenePass::Draw(const SceneList& list) {
    Stats stats;
    // Advanced before any mesh is stamped, so a mesh drawn now has age 0 in the sweep below.
    ++frame_;
    if (!valid()) return stats;
    stats.coarseCopies = list.coarseCopies();
    stats.culledCopies = list.culledCopies();
    const glm::mat4& viewProjection = list.viewProjection();
    const glm::vec3& eye = list.eye();
    StreamInstances(list);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Clockwise triangles count as front faces. Both the culling and gl_FrontFacing in the lit
    // shader depend on this.
    glFrontFace(GL_CW);
    glUseProgram(unlit_.id());
    glUniformMatrix4fv(unlit_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    // Uniform values stay with their program, so setting both programs once lets the batches
    // switch between them freely.
    glUseProgram(lit_.id());
    glUniformMatrix4fv(lit_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(lit_.Uniform("uLight"), 1, glm::value_ptr(kLight));
    glUniform3fv(lit_.Uniform("uEye"), 1, glm::value_ptr(eye));
    glUniform3fv(lit_.Uniform("uRim"), 1, glm::value_ptr(kRim));
    GLuint current = lit_.id();
    auto drawBatch = [&](const SceneList::Batch& b) {
        const GLuint program = b.unlit ? unlit_.id() : lit_.id();
        if (program != current) glUseProgram(current = program);
        // Upload leaves no vertex array bound after sending data, so the binding has to follow it.
        GpuMesh& g = Upload(*b.mesh);
        glBindVertexArray(g.vao.id());
        BindInstances(b.first);
        if (b.doubleSided) glDisable(GL_CULL_FACE);
        else glEnable(GL_CULL_FACE);
        glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(b.count));
        ++stats.drawCalls;
        stats.triangles += g.indexCount / 3 * static_cast<int>(b.count);
    };
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const SceneList::Batch& b : list.batches())
        if (!b.blended) drawBatch(b);

    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 1 *
    // 0.5 = 1, where weighting it like the colour would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still hidden by opaque ones, but do not hide what is drawn after them.
    glDepthMask(GL_FALSE);
    if (list.shadowCount()) {
        glDisable(GL_CULL_FACE);
        glUseProgram(shadow_.id());
        glUniformMatrix4fv(shadow_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
        glBindVertexArray(quadVao_.id());
        BindInstances(list.shadowFirst());
        glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(list.shadowCount()));
        ++stats.drawCalls;
        stats.triangles += 2 * static_cast<int>(list.shadowCount());
        // drawBatch skips the switch when its program equals current, so the program replaced for
        // the shadows must be put back.
        glUseProgram(current);
    }
    for (const SceneList::Batch& b : list.batches())
        if (b.blended) drawBatch(b);
    DrawParticles(list, stats);

    glBindVertexArray(0);
    // The depth mask also governs glClear: left off, it would keep the depth buffer from being
    // cleared.
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    // Meshes nobody drew for a while (a level unloaded) give their buffers back.
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (frame_ - it->second.lastFrame > kKeepUnusedFrames) {
            // Erasing the entry deletes its GL names through their destructors, and erase returns
            // the next entry to look at.
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    return stats;
}

}  // namespace zorbel
