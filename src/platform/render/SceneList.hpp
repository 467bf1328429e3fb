#pragma once
// What the scene pass draws in one frame, gathered from a world through a
// camera: every enabled MeshRenderer on an active object, in a render list
// keyed by mesh and material, so that all the renderers sharing one mesh are
// one instanced draw however many seats a table has. Opaque batches come
// front to back (the far side of each batch's nearest copy), then the soft
// round shadows on the ground, then the blended copies from the back.
// Copies wholly outside the view are left out before the driver sees them,
// and copies small on the screen are drawn from their mesh's coarse copy.
// Particles are every system's camera-facing quads, in one list. The list
// keeps its vectors from frame to frame, so a steady table allocates nothing.
#include "platform/mesh/ParticleVertex.hpp"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace zorbel {

class Camera;
class Mesh;
class World;

/// The camera's view and projection as GL takes them; its x right, y up and +Z forward become
/// GL's clip space so that a point lands on the pixel Camera::WorldToScreenPoint gives.
glm::mat4 ViewProjection(const Camera& camera);

class SceneList {
public:
    /// One drawn copy of a mesh: its matrix, colours and flags, as the shaders read them.
    struct Instance {
        glm::mat4 model;
        glm::vec4 base;
        glm::vec4 shade;
    };
    /// Copies [first, first + count) of `instances`, all of one mesh drawn one way.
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

    /// Gathers the world as `camera` sees it; what the last call gathered is gone.
    void Build(const World& world, const Camera& camera);

    const glm::mat4& viewProjection() const { return viewProjection_; }
    const glm::vec3& eye() const { return eye_; }
    const std::vector<Instance>& instances() const { return instances_; }
    /// Opaque batches in drawing order, then blended ones in drawing order.
    const std::vector<Batch>& batches() const { return batches_; }
    /// The shadows are instances [shadowFirst, shadowFirst + shadowCount), each a ground quad's matrix.
    std::size_t shadowFirst() const { return shadowFirst_; }
    std::size_t shadowCount() const { return shadowCount_; }
    /// Four vertices a quad, in the order the particle systems wrote them.
    const std::vector<ParticleVertex>& particles() const { return particles_; }
    /// Copies drawn from their mesh's coarse copy, and copies left out as outside the view.
    int coarseCopies() const { return coarseCopies_; }
    int culledCopies() const { return culledCopies_; }

private:
    // Of a mesh's version, kept so that a frame never walks a mesh's vertices.
    struct MeshBounds {
        std::uint32_t version = 0;
        bool known = false;
        glm::vec3 centre{0};
        glm::vec3 halfSize{0};
        float radius = 0;
        std::uint64_t lastFrame = 0;
    };
    struct Opaque {
        const Mesh* mesh = nullptr;
        float depth = 1e30f;
        std::vector<Instance> copies;
    };
    struct Blended {
        const Mesh* mesh;
        bool doubleSided;
        bool unlit;
        float depth;
        Instance instance;
    };

    const MeshBounds& BoundsOf(const Mesh& mesh);
    void GatherParticles(const World& world, const Camera& camera);

    glm::mat4 viewProjection_{1};
    glm::vec3 eye_{0};
    std::vector<Instance> instances_;
    std::vector<Batch> batches_;
    std::size_t shadowFirst_ = 0;
    std::size_t shadowCount_ = 0;
    std::vector<ParticleVertex> particles_;
    int coarseCopies_ = 0;
    int culledCopies_ = 0;
    std::uint64_t frame_ = 0;
    std::unordered_map<std::uint64_t, MeshBounds> bounds_;
    std::map<std::tuple<std::uint64_t, bool, bool>, Opaque> opaque_;
    std::vector<Blended> blended_;
    std::vector<Instance> shadows_;
};

}  // namespace zorbel
