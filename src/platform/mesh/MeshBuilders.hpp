#pragma once
// The shapes our models are made of. Every builder gives an indexed mesh
// with unit normals, white vertex colours and outward winding (see Mesh);
// the solids are closed: welded by position, every edge has two triangles.
// Solids are centred on the origin with their axis along +Y; the disc and
// the plane lie in y = 0 facing +Y. Segment counts below the least that
// still makes the shape (3 round, 2 along) are raised to it.
#include "platform/mesh/Mesh.hpp"

#include <glm/glm.hpp>

#include <span>

namespace zorbel::meshes {

/// While one is alive on this thread, the builders make their round shapes with `share` of the
/// segments, rings and steps asked for: the coarse copy of a model, drawn when it is small on
/// the screen (Mesh::coarse). Counts of six or fewer are kept, so that a four-sided pyramid or
/// a six-sided bolt keeps its shape, and none goes below six.
class CoarseDetail {
public:
    explicit CoarseDetail(float share);
    ~CoarseDetail();
    CoarseDetail(const CoarseDetail&) = delete;
    CoarseDetail& operator=(const CoarseDetail&) = delete;

private:
    float previous_;
};

Mesh Box(const glm::vec3& size);
/// A box whose edges and corners are quarter circles of `radius` (clamped to half the
/// smallest side), each made of `segments` steps.
Mesh RoundedBox(const glm::vec3& size, float radius, int segments = 3);
Mesh Sphere(float radius, int segments = 16, int rings = 10);
Mesh Ellipsoid(const glm::vec3& radii, int segments = 16, int rings = 10);
/// `height` is the whole length, caps included; `rings` steps make each cap.
Mesh Capsule(float radius, float height, int segments = 16, int rings = 4);
/// A closed cylinder, or a truncated cone when the radii differ; a zero top radius makes a cone.
Mesh Cylinder(float bottomRadius, float topRadius, float height, int segments = 16);
Mesh Cone(float radius, float height, int segments = 16);
/// A ring about +Y in the XZ plane: `majorRadius` to the tube's centre, `minorRadius` the tube.
Mesh Torus(float majorRadius, float minorRadius, int segments = 24, int sides = 10);
/// Turns a profile of (radius, y) points about +Y. The profile runs from the bottom to the
/// top along the outside; a point given twice in a row makes a sharp crease there, and a
/// point of radius 0 closes the shape at that pole. Not centred: the profile's own y is kept.
Mesh Lathe(std::span<const glm::vec2> profile, int segments = 16);
/// A flat round disc, for blob shadows and table tops; open, so not closed.
Mesh Disc(float radius, int segments = 24);
/// A flat rectangle of `size` (x, z) split into a grid, so vertex colours can make gradients.
Mesh Plane(const glm::vec2& size, int divisionsX = 1, int divisionsZ = 1);

}  // namespace zorbel::meshes
