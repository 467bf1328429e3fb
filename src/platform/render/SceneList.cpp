#include "platform/render/SceneList.hpp"

#include "platform/camera/Camera.hpp"
#include "platform/fx/ParticleSystem.hpp"
#include "platform/mesh/Mesh.hpp"
#include "platform/mesh/MeshRenderer.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/scene/World.hpp"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace zorbel {
namespace {

const glm::vec4 kShadowColor{0.16f, 0.09f, 0.32f, 0.42f};
// As long as the renderer keeps a mesh's GPU copy nobody drew: a level unloaded.
constexpr std::uint64_t kKeepUnusedFrames = 600;
// A copy whose bounding sphere projects smaller than this radius, in the camera's pixels (the
// 1920-high reference), is drawn from its mesh's coarse copy. Hands and chests come to 40-90
// there at every table, heads to 95-145 at a table of 16 and mostly 150-180 at the shipped tables.
constexpr float kCoarseBelowPixels = 150;

float WidestHalfExtent(const glm::vec3& halfSize, const glm::mat4& model) {
    const float sx = glm::length(glm::vec3(model[0])), sz = glm::length(glm::vec3(model[2]));
    return std::max(halfSize.x * sx, halfSize.z * sz);
}

// The view volume's six planes (xyz the normal, w the offset), the inside on the positive side.
std::array<glm::vec4, 6> ViewPlanes(const glm::mat4& viewProjection) {
    const glm::vec4 x = glm::row(viewProjection, 0), y = glm::row(viewProjection, 1),
                    z = glm::row(viewProjection, 2), w = glm::row(viewProjection, 3);
    std::array<glm::vec4, 6> planes{w + x, w - x, w + y, w - y, w + z, w - z};
    for (glm::vec4& p : planes) p /= std::max(glm::length(glm::vec3(p)), 1e-9f);
    return planes;
}

// Whether any of the sphere can be inside the view volume; it may say yes for a sphere just
// outside a corner, never no for one that shows.
bool MayShow(const std::array<glm::vec4, 6>& planes, const glm::vec3& centre, float radius) {
    for (const glm::vec4& p : planes)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
}

float LargestScale(const glm::mat4& model) {
    return std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                     glm::length(glm::vec3(model[2]))});
}

}  // namespace

glm::mat4 ViewProjection(const Camera& camera) {
    const Transform& t = camera.transform();
    // Camera space: x right, y up, z forward, as the Camera measures.
    const glm::mat4 view = glm::mat4_cast(glm::inverse(t.rotation())) * glm::translate(glm::mat4(1), -t.position());
    const float n = camera.nearClipPlane(), f = camera.farClipPlane();
    glm::mat4 p(0);
    if (camera.orthographic()) {
        const float h = camera.orthographicSize();
        p[0][0] = 1 / (h * camera.aspect());
        p[1][1] = 1 / h;
        p[2][2] = 2 / (f - n);
        p[3][2] = -(f + n) / (f - n);
        p[3][3] = 1;
    } else {
        const float h = std::tan(glm::radians(camera.fieldOfView()) * 0.5f);
        p[0][0] = 1 / (h * camera.aspect());
        p[1][1] = 1 / h;
        // Clip w is the depth in front of the camera, which grows along +Z.
        p[2][2] = (f + n) / (f - n);
        p[2][3] = 1;
        p[3][2] = -2 * f * n / (f - n);
    }
    return p * view;
}

const SceneList::MeshBounds& SceneList::BoundsOf(const Mesh& mesh) {
    MeshBounds& b = bounds_[mesh.id()];
    b.lastFrame = frame_;
    if (b.known && b.version == mesh.version()) return b;
    const Bounds bounds = mesh.bounds();
    b.known = true;
    b.version = mesh.version();
    b.centre = bounds.center();
    b.halfSize = bounds.size() * 0.5f;
    b.radius = glm::length(b.halfSize);
    return b;
}

void SceneList::Build(const World& world, const Camera& camera) {
    ++frame_;
    coarseCopies_ = culledCopies_ = 0;
    viewProjection_ = ViewProjection(camera);
    const std::array<glm::vec4, 6> planes = ViewPlanes(viewProjection_);
    eye_ = camera.transform().position();
    const glm::vec3 forward = camera.transform().rotation() * glm::vec3(0, 0, 1);

    for (auto& [key, o] : opaque_) {
        o.depth = 1e30f;
        o.copies.clear();
    }
    blended_.clear();
    shadows_.clear();
    // Pixels a world unit spans at a depth of one unit, for the size a copy shows at.
    const float pixelsPerUnit =
        static_cast<float>(camera.pixelHeight()) * 0.5f *
        (camera.orthographic() ? 1 / std::max(camera.orthographicSize(), 1e-6f)
                               : 1 / std::tan(glm::radians(camera.fieldOfView()) * 0.5f));
    for (const MeshRenderer* r : world.FindObjectsOfType<MeshRenderer>()) {
        if (!r->enabled || !r->mesh || r->mesh->indices.empty() || r->baseColor.a <= 0) continue;
        const glm::mat4 model = r->transform().localToWorldMatrix();
        const Instance instance{model, glm::vec4(r->baseColor), glm::vec4(r->shadeColor)};
        const MeshBounds& g = BoundsOf(*r->mesh);
        const glm::vec3 centre(model * glm::vec4(g.centre, 1));
        const float depth = glm::dot(centre - eye_, forward);
        const float radius = g.radius * LargestScale(model);
        if (r->castsBlobShadow) {
            const float spread = r->shadowRadius > 0 ? r->shadowRadius : WidestHalfExtent(g.halfSize, model);
            const glm::vec3 at(model[3].x, r->shadowGroundY + 0.01f, model[3].z);
            if (MayShow(planes, at, spread * 1.5f)) {
                glm::mat4 m = glm::translate(glm::mat4(1), at);
                m = glm::scale(m, glm::vec3(spread, 1, spread));
                shadows_.push_back({m, kShadowColor, glm::vec4(0)});
            }
        }
        if (!MayShow(planes, centre, radius)) {
            ++culledCopies_;
            continue;
        }
        const Mesh* mesh = r->mesh.get();
        const float shown = radius * pixelsPerUnit / (camera.orthographic() ? 1 : std::max(depth, 1e-3f));
        if (mesh->coarse && !mesh->coarse->indices.empty() && shown < kCoarseBelowPixels) {
            mesh = mesh->coarse.get();
            ++coarseCopies_;
        }
        if (r->baseColor.a < 1) {
            blended_.push_back({mesh, r->doubleSided, r->unlit, depth, instance});
        } else {
            Opaque& o = opaque_[{mesh->id(), r->doubleSided, r->unlit}];
            o.mesh = mesh;
            o.depth = std::min(o.depth, depth + radius);
            o.copies.push_back(instance);
        }
    }
    std::stable_sort(blended_.begin(), blended_.end(),
                     [](const Blended& a, const Blended& b) { return a.depth > b.depth; });

    instances_.clear();
    batches_.clear();
    for (auto it = opaque_.begin(); it != opaque_.end();) {
        const Opaque& o = it->second;
        if (o.copies.empty()) {
            it = opaque_.erase(it);  // a mesh this frame did not show
            continue;
        }
        batches_.push_back(
            {o.mesh, std::get<1>(it->first), std::get<2>(it->first), false, o.depth, instances_.size(), o.copies.size()});
        instances_.insert(instances_.end(), o.copies.begin(), o.copies.end());
        ++it;
    }
    std::stable_sort(batches_.begin(), batches_.end(), [](const Batch& a, const Batch& b) { return a.depth < b.depth; });
    shadowFirst_ = instances_.size();
    shadowCount_ = shadows_.size();
    instances_.insert(instances_.end(), shadows_.begin(), shadows_.end());
    for (const Blended& b : blended_) {
        batches_.push_back({b.mesh, b.doubleSided, b.unlit, true, b.depth, instances_.size(), 1});
        instances_.push_back(b.instance);
    }
    GatherParticles(world, camera);
    for (auto it = bounds_.begin(); it != bounds_.end();) {
        if (frame_ - it->second.lastFrame > kKeepUnusedFrames) it = bounds_.erase(it);
        else ++it;
    }
}

void SceneList::GatherParticles(const World& world, const Camera& camera) {
    particles_.clear();
    const glm::quat turn = camera.transform().rotation();
    const glm::vec3 right = turn * glm::vec3(1, 0, 0), up = turn * glm::vec3(0, 1, 0);
    for (const ParticleSystem* system : world.FindObjectsOfType<ParticleSystem>())
        if (system->enabled()) system->AppendQuads(right, up, particles_);
}

}  // namespace zorbel
