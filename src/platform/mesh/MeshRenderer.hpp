#pragma once
// Draws a shared mesh at its object's transform. The renderer finds these on
// the active objects of the world each frame; the component itself is plain
// data so that the headless backend and the tests can read what would be
// drawn. Meshes are shared: many renderers pointing at one mesh with
// different colours are one upload and, batched, one draw.
#include "platform/mesh/Mesh.hpp"
#include "platform/scene/Component.hpp"
#include "platform/core/Color.hpp"

#include <memory>

namespace zorbel {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<const Mesh> m, Color base = Color(1)) : mesh(std::move(m)), baseColor(base) {}

    std::shared_ptr<const Mesh> mesh;
    /// Tints the vertex colours as far as their alpha says (see Mesh::colors); its own alpha is
    /// the mesh's opacity: below 1 the mesh is drawn blended, after the opaque ones.
    Color baseColor{1};
    /// The colour that the side turned from the key light falls to, and the rim light's tint,
    /// applied to the vertices the same way as the base colour. With alpha 0 (the default)
    /// the renderer darkens and cools the lit colour itself.
    Color shadeColor{0};
    /// A soft round shadow on the ground under the object (y = shadowGroundY in the world),
    /// of `shadowRadius` world units; 0 takes half the mesh's widest horizontal extent.
    bool castsBlobShadow = false;
    float shadowRadius = 0;
    float shadowGroundY = 0;
    /// Drawn in its colours as they are, without light (backdrops, glows, sparks).
    bool unlit = false;
    /// Both sides drawn (flat cards, open shapes seen from behind).
    bool doubleSided = false;
    /// Hidden without deactivating the object, so its children still draw.
    bool enabled = true;
};

}  // namespace zorbel
