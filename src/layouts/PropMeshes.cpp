#include "layouts/PropMeshes.hpp"

#include "layouts/ModelKit.hpp"
#include "platform/mesh/MeshBuilders.hpp"

#include <cmath>
#include <cstdint>
#include <vector>

namespace zorbel {
namespace {

using namespace kit;
namespace mb = meshes;

constexpr float kPi = 3.14159265358979f;

Color32 Mix(Color32 a, Color32 b, float t) {
    auto m = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t));
    };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

// A flat ring of the floor from `inner` to `outer`, facing up; rings of a lathe run inwards so their normals point up.
Mesh FlatRings(const std::vector<float>& radii, int segments) {
    std::vector<glm::vec2> profile;
    for (auto r = radii.rbegin(); r != radii.rend(); ++r) profile.push_back({*r, 0});
    return mb::Lathe(profile, segments);
}

}  // namespace

std::shared_ptr<const Mesh> PropMeshes::Table() {
    static const std::shared_ptr<const Mesh> mesh = [] {
        Mesh m;
        const Color32 top = Own(255, 236, 200), rim = Own(240, 150, 80), wood = Own(200, 120, 70);
        m.Append(mb::Cylinder(tableRadius, tableRadius, 0.08f, 48), At({0, tableTop - 0.07f, 0}), top);
        m.Append(mb::Torus(tableRadius, 0.05f, 48, 10), At({0, tableTop - 0.06f, 0}), rim);
        m.Append(mb::Cylinder(tableRadius * 0.92f, tableRadius * 0.9f, 0.06f, 40), At({0, tableTop - 0.13f, 0}), wood);
        m.Append(mb::Cylinder(0.12f, 0.16f, tableTop - 0.16f, 16), At({0, (tableTop - 0.16f) / 2, 0}), wood);
        m.Append(mb::Cylinder(0.45f, 0.5f, 0.06f, 32), At({0, 0.03f, 0}), rim);
        // A painted ring on the top for the centre piece to sit in.
        m.Append(mb::Torus(0.5f, 0.02f, 40, 4), At({0, tableTop - 0.03f, 0}, {0, 0, 0}, {1, 0.3f, 1}), Own(255, 200, 140));
        return Share(std::move(m));
    }();
    return mesh;
}

std::shared_ptr<const Mesh> PropMeshes::Floor() {
    static const std::shared_ptr<const Mesh> mesh = [] {
        const std::vector<float> radii{0, 1.4f, 2.6f, 4, 6, 9, 14, 24};
        Mesh m = FlatRings(radii, 48);
        const Color32 centre = Own(255, 226, 170), edge = Own(255, 170, 120);
        for (std::size_t i = 0; i < m.vertexCount(); ++i) {
            const float r = glm::length(glm::vec2(m.positions[i].x, m.positions[i].z));
            m.colors[i] = Mix(centre, edge, std::min(r / 10.0f, 1.0f));
        }
        return Share(std::move(m));
    }();
    return mesh;
}

std::shared_ptr<const Mesh> PropMeshes::Backdrop() {
    static const std::shared_ptr<const Mesh> mesh = [] {
        // The cameras see only its lowest few units over the floor's far edge, so the sky
        // turns from the floor's own peach to blue within them.
        Mesh m = mb::Plane({80, 16}, 1, 16);
        const Color32 top = Own(110, 185, 255), bottom = Own(255, 170, 120);
        for (std::size_t i = 0; i < m.vertexCount(); ++i) {
            // z runs -8..8 before the card is stood up; +z ends at the top.
            const float t = std::clamp((m.positions[i].z + 7) / 7, 0.0f, 1.0f);
            m.colors[i] = Mix(bottom, top, t * t * (3 - 2 * t));
        }
        Mesh stood;
        stood.Append(m, At({0, 8, 0}, {-90, 0, 0}));
        // Stood up it faces +Z; turned round it faces the table and the cameras.
        Mesh facing;
        facing.Append(stood, At({0, 0, 0}, {0, 180, 0}));
        return Share(std::move(facing));
    }();
    return mesh;
}

std::shared_ptr<const Mesh> PropMeshes::Bomb() {
    static const std::shared_ptr<const Mesh> mesh = [] {
        Mesh m;
        m.Append(mb::Sphere(bombRadius, 24, 14), At({0, 0, 0}), Own(52, 50, 78));
        m.Append(mb::Ellipsoid({0.05f, 0.035f, 0.02f}, 10, 5), At({-0.08f, 0.09f, 0.15f}, {-30, -25, 30}), Own(200, 205, 240));
        m.Append(mb::Cylinder(0.07f, 0.07f, 0.07f, 16), At({0, bombRadius, 0}), Own(120, 120, 150));
        m.Append(mb::Torus(0.07f, 0.015f, 16, 6), At({0, bombRadius + 0.035f, 0}), Own(150, 150, 180));
        // The fuse: a short rope bending over to one side.
        m.Append(mb::Cylinder(0.018f, 0.018f, 0.1f, 8), At({0, bombRadius + 0.1f, 0}), Own(190, 160, 110));
        m.Append(mb::Cylinder(0.018f, 0.016f, 0.1f, 8), At({0.03f, bombRadius + 0.18f, 0}, {0, 0, -35}), Own(190, 160, 110));
        return Share(std::move(m));
    }();
    return mesh;
}

std::shared_ptr<const Mesh> PropMeshes::Spark() {
    static const std::shared_ptr<const Mesh> mesh = [] {
        Mesh m;
        m.Append(mb::Sphere(0.035f, 10, 6), At({0, 0, 0}), Own(255, 240, 150));
        return Share(std::move(m));
    }();
    return mesh;
}

std::shared_ptr<const Mesh> PropMeshes::Coin() {
    static const std::shared_ptr<const Mesh> mesh = [] {
        Mesh m;
        m.Append(mb::Cylinder(0.5f, 0.5f, 0.12f, 24), At({0, 0, 0}, {90, 0, 0}), Own(255, 196, 40));
        m.Append(mb::Torus(0.45f, 0.04f, 24, 6), At({0, 0, 0.06f}, {90, 0, 0}), Own(255, 226, 110));
        m.Append(mb::Torus(0.45f, 0.04f, 24, 6), At({0, 0, -0.06f}, {90, 0, 0}), Own(255, 226, 110));
        m.Append(mb::Cylinder(0.12f, 0.12f, 0.16f, 4), At({0, 0, 0}, {90, 0, 45}, {1, 1.6f, 1}), Own(255, 236, 150));
        return Share(std::move(m));
    }();
    return mesh;
}

std::shared_ptr<const Mesh> PropMeshes::ChestBase() {
    // One at every seat, so a crowded table draws many, each small: they carry a coarse copy.
    static const std::shared_ptr<const Mesh> mesh = ShareWithCoarse([] {
        Mesh m;
        const Color32 wood = Own(190, 105, 55), band = Own(255, 200, 60);
        m.Append(mb::RoundedBox({0.44f, 0.3f, 0.32f}, 0.04f, 2), At({0, -0.15f, 0}), wood);
        for (float x : {-0.15f, 0.15f}) m.Append(mb::Box({0.05f, 0.31f, 0.33f}), At({x, -0.15f, 0}), band);
        m.Append(mb::RoundedBox({0.09f, 0.1f, 0.03f}, 0.015f, 2), At({0, -0.03f, 0.165f}), band);
        // The dark inside shows when the lid is up.
        m.Append(mb::Box({0.38f, 0.01f, 0.26f}), At({0, 0.0f, 0}), Own(70, 35, 20));
        return m;
    });
    return mesh;
}

std::shared_ptr<const Mesh> PropMeshes::ChestLid() {
    static const std::shared_ptr<const Mesh> mesh = ShareWithCoarse([] {
        const Color32 wood = Own(210, 120, 60), band = Own(255, 200, 60);
        // Half a barrel lying across the box, its hinge at the back (z = 0 here is the box's back edge).
        auto halfBarrel = [](float radius, float length) {
            Mesh barrel = mb::Cylinder(radius, radius, length, 20);
            for (glm::vec3& p : barrel.positions) p.x = std::max(p.x, 0.0f);
            return barrel;
        };
        Mesh lid;
        lid.Append(halfBarrel(0.16f, 0.44f), At({0, 0, 0.16f}, {0, 0, 90}), wood);
        for (float x : {-0.15f, 0.15f}) lid.Append(halfBarrel(0.167f, 0.05f), At({x, 0, 0.16f}, {0, 0, 90}), band);
        Mesh m;
        m.Append(lid, glm::scale(glm::mat4(1), {1, 0.7f, 1}));
        return m;
    });
    return mesh;
}

std::shared_ptr<const Mesh> PropMeshes::SeatMarker() {
    static const std::shared_ptr<const Mesh> mesh = [] {
        Mesh m;
        const Color32 gold = Own(255, 214, 60), light = Own(255, 240, 150);
        m.Append(mb::Cone(0.14f, 0.22f, 4), At({0, 0, 0}, {180, 45, 0}), gold);
        m.Append(mb::Cylinder(0.06f, 0.06f, 0.16f, 4), At({0, 0.18f, 0}, {0, 45, 0}), light);
        return Share(std::move(m));
    }();
    return mesh;
}

std::shared_ptr<const Mesh> PropMeshes::Pointer() {
    static const std::shared_ptr<const Mesh> mesh = [] {
        Mesh m;
        // Coral, to stand out on the cream table top.
        const Color32 colour = Own(255, 105, 80);
        m.Append(mb::Cone(0.11f, 0.22f, 3), At({0, 0, 0.6f}, {90, 0, 0}, {1, 1, 0.25f}), colour);
        m.Append(mb::RoundedBox({0.07f, 0.03f, 0.2f}, 0.012f, 2), At({0, 0, 0.42f}), colour);
        return Share(std::move(m));
    }();
    return mesh;
}

std::shared_ptr<const Mesh> PropMeshes::RingTrack() {
    static const std::shared_ptr<const Mesh> mesh = [] {
        Mesh m;
        m.Append(mb::Torus(0.3f, 0.035f, 48, 8), At({0, 0, 0}, {0, 0, 0}, {1, 0.5f, 1}), Own(255, 255, 255));
        return Share(std::move(m));
    }();
    return mesh;
}

std::shared_ptr<const Mesh> PropMeshes::RingSegment() {
    static const std::shared_ptr<const Mesh> mesh = [] {
        // One stretch of a fatter copy of the track round +Z, cut from a finely divided ring so
        // that lit arcs side by side join into one smooth band.
        const float half = kPi / static_cast<float>(ringSegments);
        Mesh ring = mb::Torus(0.3f, 0.042f, ringSegments * 6, 8);
        Mesh arc;
        std::vector<std::uint32_t> kept(ring.vertexCount(), UINT32_MAX);
        auto keep = [&](std::uint32_t v) {
            if (kept[v] == UINT32_MAX) kept[v] = arc.AddVertex(ring.positions[v], ring.normals[v], ring.colors[v]);
            return kept[v];
        };
        for (std::size_t i = 0; i + 2 < ring.indices.size(); i += 3) {
            const std::uint32_t a = ring.indices[i], b = ring.indices[i + 1], c = ring.indices[i + 2];
            const glm::vec3 centre = (ring.positions[a] + ring.positions[b] + ring.positions[c]) / 3.0f;
            if (std::abs(std::atan2(centre.x, centre.z)) <= half) arc.AddTriangle(keep(a), keep(b), keep(c));
        }
        Mesh m;
        m.Append(arc, At({0, 0.012f, 0}, {0, 0, 0}, {1, 0.6f, 1}));
        return Share(std::move(m));
    }();
    return mesh;
}

}  // namespace zorbel
