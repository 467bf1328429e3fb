#pragma once
// Draws the scene's meshes through a camera: every enabled MeshRenderer on an
// active object, gathered each frame into a render list keyed by mesh and
// material, so that all the renderers sharing one mesh are one instanced
// draw however many seats a table has. Opaque meshes first (front to back by
// the list's order, depth written), then the soft round shadows on the
// ground, then the blended meshes from the back. The look is toon shading:
// one key light falling off in a soft band to the shade colour, a cool rim
// light on the edges away from the camera, and the vertex colours tinted as
// Mesh::colors says. GPU copies of the meshes are kept by mesh id and
// version and dropped once a mesh has not been drawn for a while. Particles
// come last, every system's camera-facing quads in one draw.
#include "platform/render/ParticleVertex.hpp"
#include "platform/render/gles/GlProgram.hpp"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace zorbel {

class Camera;
class Mesh;
class World;

/// The camera's view and projection as GL takes them; its x right, y up and +Z forward become
/// GL's clip space so that a point lands on the pixel Camera::WorldToScreenPoint gives.
glm::mat4 ViewProjection(const Camera& camera);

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
    /// Draws into the current viewport, which must have the camera's aspect.
    Stats Draw(const World& world, const Camera& camera);
    /// Meshes uploaded and kept.
    std::size_t cachedMeshes() const { return meshes_.size(); }

    /// One drawn copy of a mesh: its matrix, colours and flags, as the shaders read them.
    struct Instance {
        glm::mat4 model;
        glm::vec4 base;
        glm::vec4 shade;
    };

private:
    struct GpuMesh {
        GLuint vao = 0;
        GLuint vbo = 0;
        GLuint ibo = 0;
        std::uint32_t version = 0;
        GLsizei indexCount = 0;
        std::uint64_t lastFrame = 0;
        // Of the uploaded version, so that a frame never walks a mesh's vertices.
        glm::vec3 centre{0};
        glm::vec3 halfSize{0};
        float radius = 0;
    };
    struct Batch {
        const Mesh* mesh;
        bool doubleSided;
        bool unlit;
        bool blended;
        // Blended: the copy's depth, drawn far to near. Opaque: the depth of the far side of
        // the batch's nearest copy, drawn near to far, so that the floor and the backdrop
        // come after what stands on them and the depth test spares shading them there.
        float depth;
        std::size_t first;
        std::size_t count;
    };

    GpuMesh& Upload(const Mesh& mesh);
    void DrawParticles(const World& world, const Camera& camera, const glm::mat4& viewProjection, Stats& stats);
    void BindInstances(std::size_t first);
    void StreamInstances();

    GlProgram lit_;
    GlProgram unlit_;
    GlProgram shadow_;
    GlProgram particles_;
    GLuint particleVao_ = 0;
    GLuint particleVbo_ = 0;
    GLuint particleIbo_ = 0;
    std::size_t particleCapacity_ = 0;
    std::size_t particleIndexCount_ = 0;
    std::vector<ParticleVertex> particleVertices_;
    std::vector<std::uint32_t> particleIndices_;
    GLuint instanceVbo_ = 0;
    std::size_t instanceCapacity_ = 0;
    GLuint quadVao_ = 0;
    GLuint quadVbo_ = 0;
    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    std::uint64_t frame_ = 0;
    std::vector<Instance> instances_;
    std::vector<Batch> batches_;
};

}  // namespace zorbel
