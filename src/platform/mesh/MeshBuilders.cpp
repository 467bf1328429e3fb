/*
 * Builds indexed meshes for simple shapes, mostly by turning a profile about +Y. Sphere goes
 * through Ellipsoid, and Cone through Cylinder and Lathe, and these, like Capsule and Torus, end
 * in Revolve, which places the vertices and drops collapsed triangles. Box is a RoundedBox of
 * radius 0, made from six face grids, while Disc and Plane lay out flat vertices directly. A
 * per-thread detail share, set by CoarseDetail, lowers the counts that pass through Detailed.
 */
#include "platform/mesh/MeshBuilders.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zorbel::meshes {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kTiny = 1e-6f;

thread_local float detailShare = 1;

// A count of segments, rings or steps at the current detail.
int Detailed(int count, int least = 6) {
    // Counts at or below the least pass unchanged, and larger ones never drop under it. At a share
    // of 0.5, 16 becomes 8, 10 is raised from 5 to 6, and 4 stays 4.
    if (detailShare >= 1 || count <= least) return count;
    return std::max(least, static_cast<int>(std::lround(static_cast<float>(count) * detailShare)));
}

struct ProfilePoint {
    glm::vec2 p;  // (radius, y)
    glm::vec2 n;  // outward normal in the (radius, y) plane
};

bool Same(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) < kTiny; }

// Each ring repeats its first vertex at the seam so that every column has its own normals;
// triangles that collapse at a pole are left out, which keeps the solid closed when welded.
Mesh Revolve(const std::vector<ProfilePoint>& profile, int segments) {
    // The profile must run upward along the outside, or the triangles wind inward. Each profile
    // point becomes a row of segments + 1 vertices, so 11 points at 16 segments make 187.
    segments = std::max(Detailed(segments), 3);
    Mesh mesh;
    const int rows = static_cast<int>(profile.size());
    const int cols = segments + 1;
    for (const ProfilePoint& pp : profile) {
        for (int j = 0; j < cols; ++j) {
            // The modulo gives the last column exactly the angle of the first, so the seam's
            // positions match and the solid welds shut.
            const float a = 2 * kPi * static_cast<float>(j % segments) / static_cast<float>(segments);
            const float s = std::sin(a), c = std::cos(a);
            mesh.AddVertex({pp.p.x * s, pp.p.y, pp.p.x * c}, glm::normalize(glm::vec3(pp.n.x * s, pp.n.y, pp.n.x * c)));
        }
    }
    auto at = [cols](int row, int col) { return static_cast<std::uint32_t>(row * cols + col); };
    auto add = [&mesh](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto& p = mesh.positions;
        // At a pole a whole row shares one position, so one triangle of each quad has no area and
        // is dropped while the other stays. Where a profile point is doubled, both go, leaving two
        // rows with separate normals and no faces between them.
        if (Same(p[a], p[b]) || Same(p[b], p[c]) || Same(p[a], p[c])) return;
        mesh.AddTriangle(a, b, c);
    };
    for (int i = 0; i + 1 < rows; ++i) {
        for (int j = 0; j < segments; ++j) {
            const auto a = at(i, j), b = at(i, j + 1), c = at(i + 1, j + 1), d = at(i + 1, j);
            add(a, b, d);
            add(b, c, d);
        }
    }
    return mesh;
}

// Turns the direction a quarter clockwise, so an upward segment (0, 1) faces outward as (1, 0). A
// zero-length segment gives zero and adds nothing to a sum.
glm::vec2 SegmentNormal(const glm::vec2& from, const glm::vec2& to) {
    const glm::vec2 d = to - from;
    const float len = glm::length(d);
    return len < kTiny ? glm::vec2(0) : glm::vec2(d.y, -d.x) / len;
}

// Quarter-circle steps for a rounded edge: tan keeps the normals' angles evenly spaced.
std::vector<float> RoundedSamples(float half, float radius, int segments) {
    if (radius <= 0 || segments <= 0) return {-half, half};
    // Samples lie on the sharp box's face before it is rounded. With half 1, radius 0.2 and 2
    // segments they are -1, -0.883, -0.8, 0.8, 0.883 and 1. The outermost stands at 45 degrees,
    // where the neighbouring face takes over.
    const float inner = half - radius;
    std::vector<float> out;
    for (int k = segments; k >= 1; --k)
        out.push_back(-inner - radius * std::tan(static_cast<float>(k) * kPi / 4 / static_cast<float>(segments)));
    out.push_back(-inner);
    // When the radius takes up the whole half side, both inner samples are 0, and keeping one
    // avoids a strip without width.
    if (inner > kTiny) out.push_back(inner);
    for (int k = 1; k <= segments; ++k)
        out.push_back(inner + radius * std::tan(static_cast<float>(k) * kPi / 4 / static_cast<float>(segments)));
    // Exact ends free the edges from rounding in tan, so adjoining faces meet at the same
    // positions.
    out.front() = -half;
    out.back() = half;
    return out;
}

}  // namespace

// A nested share replaces the outer one rather than multiplying it: 0.5 inside 0.5 is still 0.5.
// The destructor puts the saved value back, so instances must end in the reverse order of their
// making.
CoarseDetail::CoarseDetail(float share) : previous_(detailShare) { detailShare = std::clamp(share, 0.1f, 1.0f); }

CoarseDetail::~CoarseDetail() { detailShare = previous_; }

Mesh Box(const glm::vec3& size) { return RoundedBox(size, 0, 0); }

Mesh RoundedBox(const glm::vec3& size, float radius, int segments) {
    segments = Detailed(segments, 1);
    const glm::vec3 half = size * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    // A sharp box needs just the two end samples per side, giving 4 vertices a face and 24 in all.
    if (radius <= 0) segments = 0;
    const glm::vec3 inner = half - glm::vec3(radius);
    struct Face {
        int n, u, v;
        float sign;
    };
    // (u, v) ordered so that cross(u, v) is the outward normal.
    const Face faces[] = {{0, 1, 2, 1}, {0, 2, 1, -1}, {1, 2, 0, 1}, {1, 0, 2, -1}, {2, 0, 1, 1}, {2, 1, 0, -1}};
    Mesh mesh;
    for (const Face& f : faces) {
        const std::vector<float> su = RoundedSamples(half[f.u], radius, segments);
        const std::vector<float> sv = RoundedSamples(half[f.v], radius, segments);
        const auto base = static_cast<std::uint32_t>(mesh.vertexCount());
        for (float b : sv) {
            for (float a : su) {
                glm::vec3 q(0);
                q[f.n] = f.sign * half[f.n];
                q[f.u] = a;
                q[f.v] = b;
                // Clamping into the box shrunk by the radius finds the nearest core point, and the
                // surface lies one radius from it. On the flat part the offset follows the face
                // normal; near an edge or corner it leans towards the neighbouring faces, which
                // reach the same shared points. With radius 0 the offset vanishes and the face
                // normal stands.
                const glm::vec3 core = glm::clamp(q, -inner, inner);
                const glm::vec3 offset = q - core;
                glm::vec3 normal(0);
                normal[f.n] = f.sign;
                if (glm::length(offset) > kTiny) normal = glm::normalize(offset);
                mesh.AddVertex(core + normal * radius, normal);
            }
        }
        const auto nu = static_cast<std::uint32_t>(su.size());
        for (std::uint32_t j = 0; j + 1 < sv.size(); ++j) {
            for (std::uint32_t i = 0; i + 1 < nu; ++i) {
                const std::uint32_t p00 = base + j * nu + i, p10 = p00 + 1, p01 = p00 + nu, p11 = p01 + 1;
                mesh.AddTriangle(p00, p10, p11);
                mesh.AddTriangle(p00, p11, p01);
            }
        }
    }
    return mesh;
}

Mesh Sphere(float radius, int segments, int rings) { return Ellipsoid(glm::vec3(radius), segments, rings); }

Mesh Ellipsoid(const glm::vec3& radii, int segments, int rings) {
    rings = std::max(Detailed(rings, 4), 2);
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= rings; ++i) {
        const float a = -kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(rings);
        const glm::vec2 n(std::cos(a), std::sin(a));
        // The radius is set to exactly 0 at the poles, where the computed cosine may miss it
        // slightly.
        profile.push_back({i == 0 || i == rings ? glm::vec2(0, n.y) : n, n});
    }
    Mesh mesh = Revolve(profile, segments);
    // Scaling after Revolve keeps its collapse test on a unit sphere, whatever the radii. Normals
    // are divided by the radii, not multiplied, to stay perpendicular to the stretched surface, so
    // no radius may be 0.
    for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
        mesh.positions[i] *= radii;
        mesh.normals[i] = glm::normalize(mesh.normals[i] / radii);
    }
    return mesh;
}

Mesh Capsule(float radius, float height, int segments, int rings) {
    rings = std::max(rings, 2);
    // Half the length of the straight side: radius 0.5 and height 2 give 0.5. A height under twice
    // the radius gives 0, and the result is a sphere.
    const float reach = std::max(height * 0.5f - radius, 0.0f);
    std::vector<ProfilePoint> profile;
    for (int cap = 0; cap < 2; ++cap) {
        const float centre = cap == 0 ? -reach : reach;
        for (int i = 0; i <= rings; ++i) {
            // The first cap runs from -90 to 0 degrees and the second from 0 to 90. Both have a
            // row at 0, and the strip joining those two rows is the straight side.
            const float a = -kPi / 2 + kPi / 2 * (static_cast<float>(cap * rings + i) / static_cast<float>(rings));
            const glm::vec2 n(std::cos(a), std::sin(a));
            const bool pole = (cap == 0 && i == 0) || (cap == 1 && i == rings);
            profile.push_back({glm::vec2(pole ? 0 : radius * n.x, centre + radius * n.y), n});
        }
    }
    return Revolve(profile, segments);
}

Mesh Cylinder(float bottomRadius, float topRadius, float height, int segments) {
    const float h = height * 0.5f;
    // The rim points are doubled so that caps and side keep separate normals. A top radius near
    // zero ends the profile at the tip, with no cap to add.
    std::vector<glm::vec2> profile{{0, -h}, {bottomRadius, -h}, {bottomRadius, -h}, {topRadius, h}};
    if (topRadius > kTiny) profile.insert(profile.end(), {{topRadius, h}, {0, h}});
    return Lathe(profile, segments);
}

Mesh Cone(float radius, float height, int segments) { return Cylinder(radius, 0, height, segments); }

Mesh Torus(float majorRadius, float minorRadius, int segments, int sides) {
    sides = std::max(Detailed(sides, 4), 3);
    std::vector<ProfilePoint> profile;
    for (int k = 0; k <= sides; ++k) {
        // The closing row repeats the angle of row 0 exactly, so the tube joins without a gap.
        const float a = 2 * kPi * static_cast<float>(k % sides) / static_cast<float>(sides);
        const glm::vec2 n(std::cos(a), std::sin(a));
        profile.push_back({glm::vec2(majorRadius, 0) + minorRadius * n, n});
    }
    return Revolve(profile, segments);
}

Mesh Lathe(std::span<const glm::vec2> profile, int segments) {
    std::vector<ProfilePoint> points;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        // Each point averages the unit normals of its two segments, whatever their lengths: a
        // floor facing (0, -1) meeting a wall facing (1, 0) gives about (0.71, -0.71). A doubled
        // point sees one real segment on each side, hence the crease. If the normals cancel out,
        // (1, 0) stands in.
        glm::vec2 n(0);
        if (i > 0) n += SegmentNormal(profile[i - 1], profile[i]);
        if (i + 1 < profile.size()) n += SegmentNormal(profile[i], profile[i + 1]);
        const float len = glm::length(n);
        points.push_back({profile[i], len < kTiny ? glm::vec2(1, 0) : n / len});
    }
    return Revolve(points, segments);
}

Mesh Disc(float radius, int segments) {
    segments = std::max(segments, 3);
    Mesh mesh;
    const glm::vec3 up(0, 1, 0);
    const std::uint32_t centre = mesh.AddVertex({0, 0, 0}, up);
    for (int j = 0; j < segments; ++j) {
        const float a = 2 * kPi * static_cast<float>(j) / static_cast<float>(segments);
        mesh.AddVertex({radius * std::sin(a), 0, radius * std::cos(a)}, up);
    }
    // Vertex 0 is the centre, so the rim starts at 1, and the modulo leads the last triangle back
    // there.
    for (int j = 0; j < segments; ++j)
        mesh.AddTriangle(centre, 1 + static_cast<std::uint32_t>(j), 1 + static_cast<std::uint32_t>((j + 1) % segments));
    return mesh;
}

Mesh Plane(const glm::vec2& size, int divisionsX, int divisionsZ) {
    divisionsX = std::max(divisionsX, 1);
    divisionsZ = std::max(divisionsZ, 1);
    Mesh mesh;
    for (int z = 0; z <= divisionsZ; ++z)
        for (int x = 0; x <= divisionsX; ++x)
            mesh.AddVertex({size.x * (static_cast<float>(x) / static_cast<float>(divisionsX) - 0.5f), 0,
                            size.y * (static_cast<float>(z) / static_cast<float>(divisionsZ) - 0.5f)},
                           {0, 1, 0});
    // Vertices per row, one more than the cells: with 2 divisions along x, the vertex after 1 in z
    // is 4.
    const auto row = static_cast<std::uint32_t>(divisionsX + 1);
    for (std::uint32_t z = 0; z < static_cast<std::uint32_t>(divisionsZ); ++z) {
        for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(divisionsX); ++x) {
            const std::uint32_t a = z * row + x, b = a + 1, c = a + row, d = c + 1;
            // +Z then +X turns the normal to +Y.
            mesh.AddTriangle(a, c, d);
            mesh.AddTriangle(a, d, b);
        }
    }
    return mesh;
}

}  // namespace zorbel::meshes
