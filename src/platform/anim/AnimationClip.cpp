/*
 * Turns a time into a value by cubic interpolation between the two keys around it. The search
 * needs keys in time order, which Track sees to by sorting; keys put straight into a track must
 * already be sorted. A track without keys gives the value that leaves its part at rest.
 */
#include "platform/anim/AnimationClip.hpp"

#include <algorithm>

namespace zorbel {

glm::vec3 AnimationTrack::Neutral(AnimatedProperty property) {
    return property == AnimatedProperty::Scale ? glm::vec3(1) : glm::vec3(0);
}

glm::vec3 AnimationTrack::Evaluate(float time) const {
    if (keys.empty()) return Neutral(property);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto upper = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Keyframe& k) { return t < k.time; });
    // The early returns leave only times strictly inside the keys, so both i and i + 1 exist.
    const std::size_t i = static_cast<std::size_t>(upper - keys.begin()) - 1;
    const Keyframe& a = keys[i];
    const Keyframe& b = keys[i + 1];
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    // Catmull-Rom tangents, flat at the ends, so a motion eases out of its first pose and into its last.
    auto tangent = [this](std::size_t k) {
        if (k == 0 || k + 1 >= keys.size()) return glm::vec3(0);
        const float dt = keys[k + 1].time - keys[k - 1].time;
        return dt > 0 ? (keys[k + 1].value - keys[k - 1].value) / dt : glm::vec3(0);
    };
    const float s = (time - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    // Tangents are per second, hence the factor span. With just two keys, 0 and 1, a quarter of
    // the way gives 0.15625.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * tangent(i) + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * span * tangent(i + 1);
}

// The returned reference lasts only until the next track is added, since the vector may move its
// elements.
AnimationTrack& AnimationClip::Track(std::string path, AnimatedProperty property, std::vector<Keyframe> keys) {
    std::sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    tracks.push_back({std::move(path), property, std::move(keys)});
    return tracks.back();
}

}  // namespace zorbel
