#pragma once
// A triangle mesh kept on the CPU: positions, unit normals, a colour per
// vertex and 32-bit indices, three per triangle. Triangles wind so that
// cross(b - a, c - a) points along the outside normal. The renderer uploads
// a mesh once and keeps it by id(); a change to the data must be followed by
// MarkChanged(), which bumps version() so the upload is redone.
// Meshes are shared between renderers through std::shared_ptr<const Mesh>,
// so the thirty heads of a table are one buffer and can be drawn in one call.
#include "platform/core/Color.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace zorbel {

/// An axis-aligned box; empty (min > max) until a point is added.
struct Bounds {
    glm::vec3 min{1e30f};
    glm::vec3 max{-1e30f};

    bool empty() const { return min.x > max.x; }
    glm::vec3 size() const { return empty() ? glm::vec3(0) : max - min; }
    glm::vec3 center() const { return empty() ? glm::vec3(0) : (min + max) * 0.5f; }
    void Encapsulate(const glm::vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
};

class Mesh {
public:
    Mesh();
    /// A copy is a different mesh to the renderer: it gets its own id.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    Mesh(Mesh&&) noexcept = default;
    Mesh& operator=(Mesh&&) noexcept = default;

    /// Unique in the process for every mesh made or copied; kept by a move.
    std::uint64_t id() const { return id_; }
    /// Bumped by MarkChanged; starts at 1.
    std::uint32_t version() const { return version_; }
    /// Tells the renderer that the vertex or index data changed.
    void MarkChanged() { ++version_; }

    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    /// The vertex's own colour (rgb) and how much the renderer's base and shade colours tint it
    /// (alpha, 255 fully, 0 not at all): drawn = rgb × mix(1, base, alpha / 255). So the default
    /// opaque white takes the base colour as it is, and a part painted with alpha 0 (the white
    /// of an eye on a seat-coloured head) keeps its own colour in one merged mesh.
    std::vector<Color32> colors;
    std::vector<std::uint32_t> indices;
    /// The same shape with fewer triangles, or none: the renderer draws it instead of this one
    /// where a copy is small on the screen (a seat at a crowded table), which looks the same
    /// there and costs a software driver far less geometry work.
    std::shared_ptr<const Mesh> coarse;

    std::size_t vertexCount() const { return positions.size(); }
    std::size_t triangleCount() const { return indices.size() / 3; }
    Bounds bounds() const;

    /// Adds a vertex and returns its index.
    std::uint32_t AddVertex(const glm::vec3& position, const glm::vec3& normal, Color32 color = {});
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Sets every vertex colour.
    void Paint(Color32 color);
    /// Appends another mesh moved by `transform` (normals by its inverse transpose), each of its
    /// vertex colours' four channels multiplied by `tint`'s, for merging the still parts of a
    /// model into one draw. A tint with alpha 0 makes the part keep its own colour.
    void Append(const Mesh& other, const glm::mat4& transform = glm::mat4(1), Color32 tint = {});

private:
    std::uint64_t id_;
    std::uint32_t version_ = 1;
};

}  // namespace zorbel
