/*
 * Gives meshes their identity and grows their geometry. Construction, copying and copy assignment
 * each draw an id from one process-wide counter, so data kept under an old id is not mistaken for
 * the new contents. The building calls append to parallel arrays and leave version() alone, so a
 * mesh changed after its upload still needs MarkChanged().
 */
#include "platform/mesh/Mesh.hpp"

#include <atomic>

namespace zorbel {

namespace {

std::uint64_t NextMeshId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// Adding 127 rounds to the nearest value, so 255 leaves the other byte as it was: 200 * 255 gives
// 200, and 128 * 128 gives 64.
std::uint8_t MulByte(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

}  // namespace

Mesh::Mesh() : id_(NextMeshId()) {}

Mesh::Mesh(const Mesh& other)
    : positions(other.positions),
      normals(other.normals),
      colors(other.colors),
      indices(other.indices),
      id_(NextMeshId()) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    positions = other.positions;
    normals = other.normals;
    colors = other.colors;
    indices = other.indices;
    id_ = NextMeshId();
    version_ = 1;
    return *this;
}

Bounds Mesh::bounds() const {
    Bounds b;
    for (const glm::vec3& p : positions) b.Encapsulate(p);
    return b;
}

std::uint32_t Mesh::AddVertex(const glm::vec3& position, const glm::vec3& normal, Color32 color) {
    positions.push_back(position);
    normals.push_back(normal);
    colors.push_back(color);
    return static_cast<std::uint32_t>(positions.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::Paint(Color32 color) { colors.assign(positions.size(), color); }

void Mesh::Append(const Mesh& other, const glm::mat4& transform, Color32 tint) {
    // Taken before any vertex is pushed, because the other mesh's indices count from its own zero:
    // with 8 vertices here already, its index 2 becomes 10.
    const auto base = static_cast<std::uint32_t>(positions.size());
    // Keeps normals perpendicular under uneven scaling; the transform must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // A mirroring transform turns every triangle inside out unless the winding flips with it.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    for (std::size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(glm::vec3(transform * glm::vec4(other.positions[i], 1)));
        normals.push_back(glm::normalize(normalMatrix * other.normals[i]));
        const Color32 c = i < other.colors.size() ? other.colors[i] : Color32{};
        colors.push_back({MulByte(c.r, tint.r), MulByte(c.g, tint.g), MulByte(c.b, tint.b), MulByte(c.a, tint.a)});
    }
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        if (mirrored)
            AddTriangle(base + other.indices[i], base + other.indices[i + 2], base + other.indices[i + 1]);
        else
            AddTriangle(base + other.indices[i], base + other.indices[i + 1], base + other.indices[i + 2]);
    }
}

}  // namespace zorbel
