#pragma once
// The screen layer of one frame as the GPU draws it: every image, shadow,
// slider and text of every canvas, walked in draw order (parents before
// children, siblings in order), turned into quads in window pixels in one
// vertex array. Shapes (rounded rectangles, pills, circles, soft shadows,
// fills) are not textures but distances the fragment shader measures from
// each quad's own coordinates, so one buffer and one draw call serve the
// whole layer. Graphics that hang in the scene instead of on a canvas (seat
// names, chest counts) are placed where the camera sees their object and
// drawn at the canvas' scale, facing the player.
#include "platform/render/SpriteSource.hpp"
#include "platform/text/GlyphAtlas.hpp"
#include "platform/core/Color.hpp"
#include "platform/core/Rect.hpp"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace zorbel {

class Camera;
class GameObject;
class Graphic;
class Image;
class RectTransform;
class Text;
class World;

/// How the 1080×1920 reference frame sits in a window, as ScreenScaler fits it: the scale of
/// one reference unit in pixels and the pixel of the frame's lower-left corner.
struct ScreenFrame {
    static constexpr float referenceWidth = 1080;
    static constexpr float referenceHeight = 1920;

    float scale = 1;
    glm::vec2 offset{0};
    glm::vec2 window{referenceWidth, referenceHeight};

    static ScreenFrame Fit(int width, int height);
    /// The window pixel of a point given in reference units from the frame's lower-left corner.
    glm::vec2 ToPixels(const glm::vec2& reference) const { return offset + reference * scale; }
};

/// What the fragment shader does with a quad.
enum class QuadKind : std::uint8_t { Shape = 0, Glyph = 1, Sprite = 2 };
enum class FillKind : std::uint8_t { None = 0, Horizontal = 1, Radial = 2 };

struct ScreenVertex {
    glm::vec2 position;  // window pixels, (0, 0) at the lower left
    glm::vec2 uv;
    Color32 color;
    glm::vec2 local;     // in the shape's own units, from its centre
    glm::vec4 shape;     // half width, half height, corner radius, blur
    glm::vec4 fill;      // quad kind, fill kind, fill amount, distance field flag
};

/// A shape in the shape's own units, drawn through `toPixels`.
struct ShapeQuad {
    Rect rect;
    float radius = 0;
    float blur = 0;
    Color color{1};
    FillKind fill = FillKind::None;
    float fillAmount = 1;
    QuadKind kind = QuadKind::Shape;
    Rect uv{0, 0, 0, 0};
};

class ScreenBatch {
public:
    explicit ScreenBatch(const GlyphAtlas* glyphs = nullptr) : glyphs_(glyphs) {}

    void SetGlyphs(const GlyphAtlas* glyphs) { glyphs_ = glyphs; }
    void SetSprites(const SpriteSource* sprites) { sprites_ = sprites; }

    /// Starts a frame for a window of the given pixel size.
    void Begin(int width, int height);
    /// Adds the graphics that hang in the scene, seen through `camera`, then every canvas of the
    /// world over them.
    void AddWorld(const World& world, const Camera* camera);
    /// The graphics that hang in the scene, where `camera` shows them.
    void AddSceneLabels(const World& world, const Camera& camera);
    /// Adds one element and its children with the given reference-to-pixels matrix.
    void AddTree(const GameObject& object, const glm::mat4& parentToPixels);

    /// Adds one shape with its corners taken through the matrix.
    void AddShape(const ShapeQuad& quad, const glm::mat4& toPixels);
    /// Adds a text's characters as its layout holds them, written-back vertices included.
    void AddText(const Text& text, const glm::mat4& toPixels, glm::vec2 shift = {0, 0},
                 const Color* tint = nullptr);

    const ScreenFrame& frame() const { return frame_; }
    const std::vector<ScreenVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    int quadCount() const { return static_cast<int>(vertices_.size() / 4); }

    /// The reference-to-pixels matrix of a canvas root: its rectangle fills the frame.
    glm::mat4 CanvasToPixels(const RectTransform& canvas) const;
    /// Reference units from the frame's lower-left corner to window pixels.
    glm::mat4 ReferenceToPixels() const;
    /// Adds a quad whose vertices are already complete.
    void AddRaw(const ScreenVertex (&corners)[4]) { AddQuad(corners); }

private:
    void AddElement(const GameObject& object, const glm::mat4& toPixels);
    void AddImage(const Image& image, const RectTransform& rect, const glm::mat4& toPixels);
    void AddQuad(const ScreenVertex (&corners)[4]);

    const GlyphAtlas* glyphs_;
    const SpriteSource* sprites_ = nullptr;
    ScreenFrame frame_;
    std::vector<ScreenVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

/// How an image's sprite name reads as a shape: "pill", "circle", "rounded" or "rounded:R"
/// (R in the element's units), "soft:B" (a blurred blob); anything else is a picture from the
/// sprite atlas, or a plain rectangle when the atlas has no such picture.
struct SpriteShape {
    enum class Form { Rectangle, Rounded, Pill, Circle, Picture } form = Form::Rectangle;
    float radius = 0;
    float blur = 0;
    static SpriteShape Parse(std::string_view sprite);
};

}  // namespace zorbel
