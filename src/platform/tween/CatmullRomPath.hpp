#pragma once
// A smooth curve through a list of points: one Catmull-Rom segment between
// each pair of neighbours (and from the last back to the first when closed).
// The curve passes through every point. It is measured once, with
// `resolution` samples per segment, so that PointAt can go along it at an
// even pace: equal steps of the percentage cover equal lengths of curve.
#include <glm/glm.hpp>

#include <vector>

namespace zorbel {

class CatmullRomPath {
public:
    /// An open path ends at the last point; its ends are continued straight for the curve's shape.
    CatmullRomPath(std::vector<glm::vec3> points, bool closed, int resolution = 10);

    /// The point at `percentage` (clamped to 0..1) of the curve's length from the first point.
    glm::vec3 PointAt(double percentage) const;
    /// The point at parameter `t` (0..1) of segment `segment`, which runs from point `segment`
    /// to the next; not at an even pace.
    glm::vec3 Evaluate(int segment, double t) const;
    /// The share of the measured length at which PointAt passes point `index`.
    double PercentageAt(int index) const;

    double Length() const { return cumulative_.empty() ? 0.0 : cumulative_.back(); }
    int SegmentCount() const { return segments_; }
    const std::vector<glm::vec3>& points() const { return points_; }

private:
    const glm::vec3& Control(int index) const;
    glm::dvec3 Velocity(int segment, double t) const;
    double ArcLength(int segment, double a, double b) const;

    std::vector<glm::vec3> points_;
    std::vector<glm::vec3> controls_;  // points_ with one control point before and after
    std::vector<double> cumulative_;   // length from the start to each sample
    int segments_ = 0;
    int resolution_ = 10;
};

}  // namespace zorbel
