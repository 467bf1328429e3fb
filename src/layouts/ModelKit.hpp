#pragma once
// Small helpers for the models made in code: placing a shape in a part and
// painting it. A part painted with Tint takes the seat's colour (lighter or
// darker by its grey); one painted with Own keeps the colour it is given,
// whatever seat it sits in (eyes, a pot, a beak).
#include "platform/mesh/Mesh.hpp"
#include "platform/mesh/MeshBuilders.hpp"
#include "platform/mesh/MeshRenderer.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/World.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <memory>

namespace zorbel::kit {

/// The seat's colour scaled by `grey` (255 as it is); `amount` below 255 lets some white through.
inline Color32 Tint(std::uint8_t grey = 255, std::uint8_t amount = 255) { return {grey, grey, grey, amount}; }
/// A colour of its own, untouched by the seat's.
inline Color32 Own(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {r, g, b, 0}; }

/// Moves, turns (Euler degrees, applied Y, X, Z as Transform does) and scales a shape.
inline glm::mat4 At(const glm::vec3& position, const glm::vec3& degrees = glm::vec3(0), const glm::vec3& scale = glm::vec3(1)) {
    glm::mat4 m = glm::translate(glm::mat4(1), position);
    m = glm::rotate(m, glm::radians(degrees.y), {0, 1, 0});
    m = glm::rotate(m, glm::radians(degrees.x), {1, 0, 0});
    m = glm::rotate(m, glm::radians(degrees.z), {0, 0, 1});
    return glm::scale(m, scale);
}

inline std::shared_ptr<const Mesh> Share(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }

/// The share of their segments that models keep in their coarse copy.
inline constexpr float kCoarseShare = 0.6f;

/// `fine` with `coarse` as the copy drawn when it is small on the screen.
inline std::shared_ptr<const Mesh> WithCoarse(const std::shared_ptr<const Mesh>& fine, std::shared_ptr<const Mesh> coarse) {
    Mesh m = *fine;
    m.coarse = std::move(coarse);
    return Share(std::move(m));
}

/// A mesh made by `build`, with a coarse copy made by the same builder at kCoarseShare.
template <class Build>
std::shared_ptr<const Mesh> ShareWithCoarse(Build build) {
    Mesh fine = build();
    {
        const meshes::CoarseDetail coarse(kCoarseShare);
        fine.coarse = Share(build());
    }
    return Share(std::move(fine));
}

/// A child object drawing `mesh`, at `position` under `parent`.
inline MeshRenderer& Draw(World& world, Transform& parent, const char* name, std::shared_ptr<const Mesh> mesh,
                          const glm::vec3& position = glm::vec3(0)) {
    GameObject& part = world.CreateObject(name, &parent);
    part.transform().SetLocalPosition(position);
    return part.AddComponent<MeshRenderer>(std::move(mesh));
}

}  // namespace zorbel::kit
