#pragma once
// A camera: where the scene is seen from (its object's transform, looking
// along +Z with +Y up) and how it is projected onto a screen of a given size
// in pixels, with (0, 0) at the bottom left. Perspective by default,
// orthographic on request. The headless backend only keeps these values; the
// window backend draws through them and reports the window's pixel size.
#include "platform/camera/Ray.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Roster.hpp"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace zorbel {

class World;

class Camera : public Behaviour {
public:
    /// The first enabled camera marked main on an active object, in creation order; nullptr when none.
    static Camera* Main(const World& world);

    bool isMainCamera() const { return main_; }
    void SetMainCamera(bool main) { main_ = main; }

    /// Vertical field of view in degrees, kept within (0, 180).
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return near_; }
    float farClipPlane() const { return far_; }
    void SetClipPlanes(float nearPlane, float farPlane);

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool value) { orthographic_ = value; }
    /// Half the height of the view in world units, for an orthographic camera.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight);

    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    /// The screen's size in pixels; each side is at least 1.
    void SetPixelSize(int width, int height);
    float aspect() const { return static_cast<float>(pixelWidth_) / static_cast<float>(pixelHeight_); }

    /// Pixel x and y of the world point, and in z its depth in front of the camera in world units
    /// (negative behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    /// The world point at pixel x and y and at depth z in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    /// The ray from the near plane through the pixel, into the scene.
    Ray ScreenPointToRay(const glm::vec2& screen) const;

protected:
    void Attached() override { roster_.Join(*this); }

private:
    glm::vec3 ToCameraSpace(const glm::vec3& world) const;
    glm::vec2 ViewHalfExtentsAt(float depth) const;

    bool main_ = false;
    float fieldOfView_ = 60;
    float near_ = 0.3f;
    float far_ = 1000;
    bool orthographic_ = false;
    float orthographicSize_ = 5;
    int pixelWidth_ = 1080;
    int pixelHeight_ = 1920;
    Roster<Camera>::Entry roster_;
};

}  // namespace zorbel
