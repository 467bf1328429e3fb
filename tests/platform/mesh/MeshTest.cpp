/*
 * Builds solids and flat shapes with the mesh builders and checks them by geometry instead of by
 * stored vertex lists. Weld merges vertices that share a position, IsClosed counts directed edges
 * over the welded ids, FacesOutward compares winding with normals, and SignedVolume gives a size
 * to hold against the ideal formula. The builder tests run these helpers at full detail and inside
 * a CoarseDetail scope, which changes what the builders return for as long as it lives. The
 * remaining tests cover mesh identity and versions, appending with a transform and a tint, and
 * finding renderers in a World.
 */
#include "platform/mesh/Mesh.hpp"
#include "platform/mesh/MeshBuilders.hpp"
#include "platform/mesh/MeshRenderer.hpp"
#include "platform/scene/World.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <glm/gtc/matrix_transform.hpp>

#include <functional>
#include <map>
#include <string>
#include <tuple>

namespace zorbel {
namespace {

// Welds vertices by position so that seams and creases (duplicated vertices) count as shared.
std::vector<int> Weld(const Mesh& mesh) {
    // Positions are rounded to a grid of 0.0001, so 0.50001 and 0.5 both give 5000 and weld
    // together. Floats computed along two different paths to the same seam rarely match bit for
    // bit.
    std::map<std::tuple<long, long, long>, int> ids;
    std::vector<int> out;
    for (const glm::vec3& p : mesh.positions) {
        const auto key = std::make_tuple(std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4));
        // A position already in the map keeps its first id, because emplace does not overwrite. A
        // new one gets the map's size before insertion, so ids run 0, 1, 2 without gaps.
        out.push_back(ids.emplace(key, static_cast<int>(ids.size())).first->second);
    }
    return out;
}

// Closed and consistently wound: every directed edge appears once and its reverse once.
::testing::AssertionResult IsClosed(const Mesh& mesh) {
    const std::vector<int> w = Weld(mesh);
    // The key is a directed pair of welded ids, so edge 3 to 5 and edge 5 to 3 are counted apart.
    // Two neighbours wound the same way run along their shared edge in opposite directions.
    std::map<std::pair<int, int>, int> edges;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
        for (int k = 0; k < 3; ++k) ++edges[{w[mesh.indices[t + k]], w[mesh.indices[t + (k + 1) % 3]]}];
    for (const auto& [edge, count] : edges) {
        // A count of two means that two triangles run the same way along an edge: one of them is
        // flipped, or more than two meet there. A mesh without triangles has no edges and passes,
        // so callers check the triangle count themselves where that matters.
        if (count != 1) return ::testing::AssertionFailure() << "edge used " << count << " times one way";
        if (!edges.contains({edge.second, edge.first})) return ::testing::AssertionFailure() << "open edge";
    }
    return ::testing::AssertionSuccess();
}

// Adds up the signed tetrahedra between the origin and each triangle. For a closed mesh the parts
// outside the solid cancel, so the origin may lie anywhere. The sum is positive when triangles run
// counter-clockwise seen from outside, and negative for a solid turned inside out.
float SignedVolume(const Mesh& mesh) {
    float v = 0;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const glm::vec3& a = mesh.positions[mesh.indices[t]];
        const glm::vec3& b = mesh.positions[mesh.indices[t + 1]];
        const glm::vec3& c = mesh.positions[mesh.indices[t + 2]];
        v += glm::dot(a, glm::cross(b, c)) / 6.0f;
    }
    return v;
}

// Each triangle's winding agrees with the normals of its corners, and every normal is unit.
::testing::AssertionResult FacesOutward(const Mesh& mesh) {
    // Checked first because the loops below use one index for both positions and normals.
    if (mesh.normals.size() != mesh.positions.size() || mesh.colors.size() != mesh.positions.size())
        return ::testing::AssertionFailure() << "attribute counts differ";
    for (const glm::vec3& n : mesh.normals)
        if (std::abs(glm::length(n) - 1) > 1e-4f) return ::testing::AssertionFailure() << "normal of length " << glm::length(n);
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        // The three indices are checked before any of them is used to read a position.
        for (int k = 0; k < 3; ++k)
            if (mesh.indices[t + k] >= mesh.vertexCount()) return ::testing::AssertionFailure() << "index out of range";
        const glm::vec3& a = mesh.positions[mesh.indices[t]];
        const glm::vec3 face = glm::cross(mesh.positions[mesh.indices[t + 1]] - a, mesh.positions[mesh.indices[t + 2]] - a);
        // The cross product is twice the triangle's area. A triangle with no area has no direction
        // to compare, so it is reported as such instead of as a wrong normal.
        if (glm::length(face) < 1e-9f) return ::testing::AssertionFailure() << "degenerate triangle " << t / 3;
        for (int k = 0; k < 3; ++k)
            if (glm::dot(face, mesh.normals[mesh.indices[t + k]]) <= 0)
                return ::testing::AssertionFailure() << "triangle " << t / 3 << " faces against its normals";
    }
    return ::testing::AssertionSuccess();
}

// The mesh is held as a function, not a value, so that the same case can be built both outside and
// inside a CoarseDetail scope.
struct SolidCase {
    std::string name;
    std::function<Mesh()> build;
    glm::vec3 min, max;
    float volume;  // the ideal shape's; the tessellation comes close below it
};

constexpr float kPi = 3.14159265f;

TEST(MeshBuildersTest, SolidsAreClosedOutwardWithTheBoundsAsked) {
    // The volumes are the textbook formulas. The rounded box starts from 2·1·4 = 8 and loses what
    // rounding removes: at the eight corners a cube of side 2r less a sphere, and along the edges
    // (4 - pi)·r² times the straight lengths 1.5, 0.5 and 3.5, each a side less 2r. That leaves
    // about 7.645. The capsule's height of 3 includes its caps, so its straight part is 2 long.
    const std::vector<SolidCase> cases = {
        {"box", [] { return meshes::Box({2, 1, 4}); }, {-1, -0.5f, -2}, {1, 0.5f, 2}, 8},
        {"rounded box", [] { return meshes::RoundedBox({2, 1, 4}, 0.25f, 3); }, {-1, -0.5f, -2}, {1, 0.5f, 2},
         8 - (8 - 4.0f / 3 * kPi) * 0.25f * 0.25f * 0.25f - (4 - kPi) * 0.25f * 0.25f * (1.5f + 0.5f + 3.5f)},
        {"fully rounded box", [] { return meshes::RoundedBox({1, 1, 1}, 0.5f, 4); }, glm::vec3(-0.5f), glm::vec3(0.5f),
         4.0f / 3 * kPi * 0.125f},
        {"sphere", [] { return meshes::Sphere(0.5f, 24, 16); }, glm::vec3(-0.5f), glm::vec3(0.5f), 4.0f / 3 * kPi * 0.125f},
        {"ellipsoid", [] { return meshes::Ellipsoid({1, 2, 0.5f}, 24, 16); }, {-1, -2, -0.5f}, {1, 2, 0.5f},
         4.0f / 3 * kPi * 1 * 2 * 0.5f},
        {"capsule", [] { return meshes::Capsule(0.5f, 3, 24, 6); }, {-0.5f, -1.5f, -0.5f}, {0.5f, 1.5f, 0.5f},
         kPi * 0.25f * 2 + 4.0f / 3 * kPi * 0.125f},
        {"cylinder", [] { return meshes::Cylinder(1, 1, 2, 32); }, {-1, -1, -1}, {1, 1, 1}, kPi * 2},
        {"truncated cone", [] { return meshes::Cylinder(1, 0.5f, 1, 32); }, {-1, -0.5f, -1}, {1, 0.5f, 1},
         kPi / 3 * (1 + 0.5f + 0.25f)},
        {"cone", [] { return meshes::Cone(1, 3, 32); }, {-1, -1.5f, -1}, {1, 1.5f, 1}, kPi},
        {"torus", [] { return meshes::Torus(2, 0.5f, 32, 16); }, {-2.5f, -0.5f, -2.5f}, {2.5f, 0.5f, 2.5f},
         2 * kPi * kPi * 2 * 0.25f},
    };
    // Each shape at full detail, then its coarse copy, which must be the same solid with fewer
    // triangles (and a little less volume, its facets cutting inside the curve).
    for (const float detail : {1.0f, 0.5f}) {
        for (const SolidCase& c : cases) {
            SCOPED_TRACE(c.name + " at detail " + std::to_string(detail));
            // Counted before the coarse scope opens, so this is the full-detail number in both
            // passes.
            const std::size_t fine = c.build().triangleCount();
            // The optional opens the scope only in the coarse pass and closes it at the end of the
            // iteration, so the next case's fine count is at full detail again.
            std::optional<meshes::CoarseDetail> coarse;
            if (detail < 1) coarse.emplace(detail);
            const Mesh mesh = c.build();
            ASSERT_GT(mesh.triangleCount(), 0u);
            // Halving the segments round a shape leaves about half its triangles, and halving both
            // directions about a quarter, so 0.6 leaves some slack. The three box cases are left
            // out: a plain box has no curve to thin out, and a rounded one keeps its flat faces.
            if (detail < 1 && c.name.find("box") == std::string::npos) {
                EXPECT_LT(mesh.triangleCount(), fine * 0.6);
            }
            if (detail < 1 && c.name == "rounded box") {
                EXPECT_LT(mesh.triangleCount(), fine);
            }
            EXPECT_TRUE(IsClosed(mesh));
            EXPECT_TRUE(FacesOutward(mesh));
            const Bounds b = mesh.bounds();
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(b.min[k], c.min[k], 1e-4f) << "axis " << k;
                EXPECT_NEAR(b.max[k], c.max[k], 1e-4f) << "axis " << k;
            }
            const float v = SignedVolume(mesh);
            // Flat facets cut inside a curve, so the volume may fall short by a tenth, or by a
            // fifth when coarse. It may exceed the ideal only by the rounding allowed in the next
            // line.
            EXPECT_GT(v, (detail < 1 ? 0.8f : 0.9f) * c.volume);
            EXPECT_LE(v, 1.001f * c.volume);
        }
    }
}

TEST(MeshBuildersTest, CoarseDetailKeepsFewSidedShapesAndEndsWithItsScope) {
    // The reference counts are taken at full detail, before the scope below changes what the same
    // calls return.
    const std::size_t pyramid = meshes::Cone(1, 1, 4).triangleCount();
    const std::size_t sphere = meshes::Sphere(1, 20, 12).triangleCount();
    const std::size_t least = meshes::Sphere(1, 6, 4).triangleCount();
    const std::size_t halved = meshes::Sphere(1, 10, 6).triangleCount();
    {
        const meshes::CoarseDetail coarse(0.5f);
        EXPECT_EQ(meshes::Cone(1, 1, 4).triangleCount(), pyramid) << "a four-sided pyramid stays one";
        // Half of 8 segments would be 4, but the result matches a sphere asked for with 6 segments
        // and 4 rings.
        EXPECT_EQ(meshes::Sphere(1, 8, 6).triangleCount(), least) << "halved, but to no fewer than six round";
        EXPECT_EQ(meshes::Sphere(1, 20, 12).triangleCount(), halved) << "half the segments and half the rings";
    }
    EXPECT_EQ(meshes::Sphere(1, 20, 12).triangleCount(), sphere) << "full detail again after the scope";
}

TEST(MeshBuildersTest, LatheCreasesWhereAPointRepeatsAndIsSmoothElsewhere) {
    // A vase: flat bottom, a sharp foot, then a smooth belly up to a closed top.
    const std::vector<glm::vec2> profile{{0, 0}, {1, 0}, {1, 0}, {1.2f, 0.5f}, {1, 1}, {0, 1.2f}};
    const Mesh vase = meshes::Lathe(profile, 20);
    EXPECT_TRUE(IsClosed(vase));
    EXPECT_TRUE(FacesOutward(vase));
    int downAtFoot = 0, sideAtFoot = 0;
    for (std::size_t i = 0; i < vase.vertexCount(); ++i) {
        // Keeps only the foot ring, at height 0 and radius 1. The centre of the bottom is also at
        // height 0, but its radius is 0.
        if (std::abs(vase.positions[i].y) > 1e-5f || glm::length(glm::vec2(vase.positions[i].x, vase.positions[i].z)) < 0.99f)
            continue;
        if (vase.normals[i].y < -0.999f) ++downAtFoot;
        // The side leaves the foot by (0.2, 0.5), so its normal there has a y of about -0.37, well
        // inside the limit. A normal averaged across the crease would tilt further down and be
        // counted on neither side.
        if (std::abs(vase.normals[i].y) < 0.5f) ++sideAtFoot;
    }
    // The foot ring has vertices facing straight down (bottom) and others facing out (side).
    EXPECT_GT(downAtFoot, 0);
    EXPECT_GT(sideAtFoot, 0);
    EXPECT_NEAR(vase.bounds().max.x, 1.2f, 1e-4f);
}

TEST(MeshBuildersTest, FlatShapesFaceUpAtTheSizeAsked) {
    const Mesh disc = meshes::Disc(0.75f, 5);  // raised to no segment count: 5 is enough
    const Mesh plane = meshes::Plane({4, 2}, 3, 2);
    for (const Mesh* m : {&disc, &plane}) {
        EXPECT_TRUE(FacesOutward(*m));
        for (const glm::vec3& n : m->normals) EXPECT_FLOAT_EQ(n.y, 1);
    }
    EXPECT_EQ(disc.triangleCount(), 5u);
    // With only five sides, the full radius is reached along z only if a rim vertex lies on that
    // axis.
    EXPECT_NEAR(disc.bounds().max.z, 0.75f, 1e-5f);
    // 3 by 2 cells need 4 by 3 = 12 vertices, and at two triangles a cell also 12 triangles.
    EXPECT_EQ(plane.vertexCount(), 12u);
    EXPECT_EQ(plane.triangleCount(), 12u);
    EXPECT_FLOAT_EQ(plane.bounds().size().x, 4);
    EXPECT_FLOAT_EQ(plane.bounds().size().z, 2);
    EXPECT_FLOAT_EQ(plane.bounds().size().y, 0);
}

TEST(MeshBuildersTest, TooFewSegmentsAreRaisedToAShape) {
    EXPECT_TRUE(IsClosed(meshes::Sphere(1, 0, 0)));
    EXPECT_TRUE(FacesOutward(meshes::Torus(1, 0.2f, 1, 1)));
    EXPECT_EQ(meshes::Disc(1, 0).triangleCount(), 3u);
}

TEST(MeshTest, CopiesAreNewMeshesAndChangesBumpTheVersion) {
    Mesh a = meshes::Box({1, 1, 1});
    const auto id = a.id();
    EXPECT_EQ(a.version(), 1u);
    a.MarkChanged();
    EXPECT_EQ(a.version(), 2u);
    // A copy is a mesh of its own with a fresh id, and its version starts at 1 again although the
    // source stood at 2. The move below hands the id on instead.
    const Mesh copy = a;
    EXPECT_NE(copy.id(), id);
    EXPECT_EQ(copy.version(), 1u);
    const Mesh moved = std::move(a);
    EXPECT_EQ(moved.id(), id);
}

TEST(MeshTest, AppendMovesTintsAndKeepsMirroredPartsOutward) {
    Mesh merged;
    const Mesh ball = meshes::Sphere(0.5f, 12, 8);
    // The ball's radius of 0.5 moved by 2 puts the largest x at 2.5, which is checked below.
    merged.Append(ball, glm::translate(glm::mat4(1), {2, 0, 0}), {255, 0, 0, 255});
    // A mirrored copy (an ear on the other side) must not come out inside out.
    merged.Append(ball, glm::scale(glm::mat4(1), {-1, 2, 1}), {0, 0, 255, 255});
    EXPECT_TRUE(FacesOutward(merged));
    EXPECT_EQ(merged.vertexCount(), 2 * ball.vertexCount());
    EXPECT_NEAR(merged.bounds().max.x, 2.5f, 1e-4f);
    EXPECT_NEAR(merged.bounds().max.y, 1.0f, 1e-4f);
    EXPECT_EQ(merged.colors.front(), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(merged.colors.back(), (Color32{0, 0, 255, 255}));
    EXPECT_GT(SignedVolume(merged), 0);
}

TEST(MeshRendererTest, IsFoundOnActiveObjectsSharingOneMesh) {
    World world;
    auto shared = std::make_shared<const Mesh>(meshes::Sphere(1));
    GameObject& a = world.CreateObject("a");
    GameObject& b = world.CreateObject("b");
    a.AddComponent<MeshRenderer>(shared, Color(1, 0, 0, 1));
    b.AddComponent<MeshRenderer>(shared, Color(0, 1, 0, 1));
    // Both objects hold the same mesh, so the colour checked below is what shows that the one
    // found is a and not b.
    b.SetActive(false);
    const auto found = world.FindObjectsOfType<MeshRenderer>();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->mesh->id(), shared->id());
    EXPECT_EQ(found[0]->baseColor, Color(1, 0, 0, 1));
}

}  // namespace
}  // namespace zorbel
