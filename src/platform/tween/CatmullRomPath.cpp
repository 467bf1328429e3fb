#include "platform/tween/CatmullRomPath.hpp"

#include <algorithm>

namespace zorbel {

CatmullRomPath::CatmullRomPath(std::vector<glm::vec3> points, bool closed, int resolution)
    : points_(std::move(points)), resolution_(std::max(1, resolution)) {
    const int n = static_cast<int>(points_.size());
    if (n == 0) points_.push_back(glm::vec3(0));
    segments_ = n < 2 ? 0 : (closed ? n : n - 1);

    // Control points, one before the first point and two after the last, so every segment
    // reads four neighbours. An open path's ends are continued straight ahead; a closed one wraps.
    const int m = static_cast<int>(points_.size());
    controls_.reserve(m + 3);
    auto at = [&](int i) -> glm::vec3 {
        if (m == 1) return points_[0];
        if (closed) return points_[((i % m) + m) % m];
        if (i < 0) return 2.0f * points_[0] - points_[1];
        if (i >= m) return 2.0f * points_[m - 1] - points_[m - 2];
        return points_[i];
    };
    for (int i = -1; i <= m + 1; ++i) controls_.push_back(at(i));

    // Each sample's share of length is the integral of the speed, not the chord, so that a
    // tight bend measured with few samples is not taken for a short one.
    cumulative_.assign(1, 0.0);
    for (int s = 0; s < segments_; ++s)
        for (int j = 0; j < resolution_; ++j) {
            const double a = static_cast<double>(j) / resolution_, b = static_cast<double>(j + 1) / resolution_;
            cumulative_.push_back(cumulative_.back() + ArcLength(s, a, b));
        }
}

const glm::vec3& CatmullRomPath::Control(int index) const { return controls_[index + 1]; }

glm::vec3 CatmullRomPath::Evaluate(int segment, double t) const {
    if (segments_ == 0) return points_[0];
    segment = std::clamp(segment, 0, segments_);
    if (segment == segments_) return Control(segments_);
    const glm::dvec3 p0 = Control(segment - 1), p1 = Control(segment), p2 = Control(segment + 1),
                     p3 = Control(segment + 2);
    const double t2 = t * t, t3 = t2 * t;
    return glm::vec3(0.5 * (2.0 * p1 + (p2 - p0) * t + (2.0 * p0 - 5.0 * p1 + 4.0 * p2 - p3) * t2 +
                            (3.0 * p1 - p0 - 3.0 * p2 + p3) * t3));
}

glm::dvec3 CatmullRomPath::Velocity(int segment, double t) const {
    const glm::dvec3 p0 = Control(segment - 1), p1 = Control(segment), p2 = Control(segment + 1),
                     p3 = Control(segment + 2);
    return 0.5 * ((p2 - p0) + 2.0 * (2.0 * p0 - 5.0 * p1 + 4.0 * p2 - p3) * t +
                  3.0 * (3.0 * p1 - p0 - 3.0 * p2 + p3) * t * t);
}

double CatmullRomPath::ArcLength(int segment, double a, double b) const {
    // Five-point Gauss-Legendre: exact for the polynomial parts, close for the square root.
    static constexpr double x[] = {0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640,
                                   0.9061798459386640};
    static constexpr double w[] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                                   0.2369268850561891, 0.2369268850561891};
    const double half = (b - a) / 2, mid = (a + b) / 2;
    double sum = 0;
    for (int i = 0; i < 5; ++i) sum += w[i] * glm::length(Velocity(segment, mid + half * x[i]));
    return sum * half;
}

glm::vec3 CatmullRomPath::PointAt(double percentage) const {
    const double length = Length();
    if (segments_ == 0 || length <= 0) return points_[0];
    if (percentage <= 0) return points_[0];
    if (percentage >= 1) return Control(segments_);
    const double distance = percentage * length;
    const auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
    const int last = static_cast<int>(cumulative_.size()) - 2;
    const int i = std::clamp(static_cast<int>(std::distance(cumulative_.begin(), it)) - 1, 0, last);
    const int segment = i / resolution_;
    const double a = static_cast<double>(i % resolution_) / resolution_, b = a + 1.0 / resolution_;
    const double wanted = distance - cumulative_[i];
    const double span = cumulative_[i + 1] - cumulative_[i];
    // The speed can change several times over within one sample of a tight segment, so the
    // first guess is refined by Newton steps on the measured length.
    double t = span > 0 ? a + (b - a) * (wanted / span) : a;
    for (int step = 0; step < 3; ++step) {
        const double speed = glm::length(Velocity(segment, t));
        if (speed <= 1e-12) break;
        t = std::clamp(t - (ArcLength(segment, a, t) - wanted) / speed, a, b);
    }
    return Evaluate(segment, t);
}

double CatmullRomPath::PercentageAt(int index) const {
    const double length = Length();
    if (length <= 0) return 0;
    index = std::clamp(index, 0, segments_);
    return cumulative_[index * resolution_] / length;
}

}  // namespace zorbel
