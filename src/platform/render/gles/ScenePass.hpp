#pragma once
// Draws a frame's scene list (see SceneList): each batch one instanced draw.
// Opaque batches first (in the list's order, depth written), then the soft
// round shadows on the ground, then the blended copies from the back. The
// look is toon shading:
// one key light falling off in a soft band to the shade colour, a cool rim
// light on the edges away from the camera, and the vertex colours tinted as
// Mesh::colors says. GPU copies of the meshes are kept by mesh id and
// version and dropped once a mesh has not been drawn for a while. Particles
// come last, every system's camera-facing quads in one draw.
#include "platform/render/SceneList.hpp"
#include "platform/render/gles/GlName.hpp"
#include "platform/render/gles/GlProgram.hpp"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace zorbel {

class Mesh;

class ScenePass {
public:
    ScenePass();
    ~ScenePass();
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;

    bool valid() const { return lit_.valid() && unlit_.valid() && shadow_.valid(); }

    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
        /// Copies drawn from their mesh's coarse copy.
        int coarseCopies = 0;
        /// Copies left out, being wholly outside the view.
        int culledCopies = 0;
    };
    /// Draws into the current viewport, which must have the aspect of the camera the list was built for.
    Stats Draw(const SceneList& list);
    /// Meshes uploaded and kept.
    std::size_t cachedMeshes() const { return meshes_.size(); }

private:
    struct GpuMesh {
        GlVertexArray vao;
        GlBuffer vbo;
        GlBuffer ibo;
        std::uint32_t version = 0;
        GLsizei indexCount = 0;
        std::uint64_t lastFrame = 0;
    };

    GpuMesh& Upload(const Mesh& mesh);
    void DrawParticles(const SceneList& list, Stats& stats);
    void BindInstances(std::size_t first);
    void StreamInstances(const SceneList& list);

    GlProgram lit_;
    GlProgram unlit_;
    GlProgram shadow_;
    GlProgram particles_;
    GlVertexArray particleVao_;
    GlBuffer particleVbo_;
    GlBuffer particleIbo_;
    std::size_t particleCapacity_ = 0;
    std::size_t particleIndexCount_ = 0;
    std::vector<std::uint32_t> particleIndices_;
    GlBuffer instanceVbo_;
    std::size_t instanceCapacity_ = 0;
    GlVertexArray quadVao_;
    GlBuffer quadVbo_;
    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    std::uint64_t frame_ = 0;
};

}  // namespace zorbel
