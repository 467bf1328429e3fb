/*
 * Turns the world's screen elements into one run of vertices and indices in window pixels. Begin
 * comes first in a frame: it fits the reference frame to the window and empties the buffers that
 * the later calls append to. AddWorld places the scene labels through the camera, then walks each
 * canvas from its root, multiplying matrices down the tree. AddElement splits an object into
 * shadow, image, slider and text, which reach AddQuad through AddShape or AddText. What is added
 * later is drawn over what came before, so the order of calls decides what covers what.
 */
#include "platform/render/ScreenBatch.hpp"

#include "platform/camera/Camera.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScreenScaler.hpp"
#include "platform/ui/Shadow.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <charconv>

namespace zorbel {
namespace {

// Shadows in the look are soft: about 8 px of blur on a 540 px wide phone.
constexpr float kShadowBlur = 16;

// Scale acts first, then rotation, then translation, so an element's position is in its parent's
// units and its own scale does not move it.
glm::mat4 LocalMatrix(const Transform& t) {
    glm::mat4 m = glm::translate(glm::mat4(1), t.localPosition());
    m *= glm::mat4_cast(t.localRotation());
    return glm::scale(m, t.localScale());
}

// The whole text has to be a number: "12" gives 12, while "12px", an empty text or a value out of
// range gives the fallback.
float ParseNumber(std::string_view text, float fallback) {
    float value = fallback;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : fallback;
}

// A tint replaces red, green and blue outright, and only the alphas are multiplied: a character of
// alpha 0.5 under a tint of alpha 0.4 comes out at 0.2. This keeps a text's shadow in one hue even
// where its characters differ in colour.
Color Multiply(const Color32& c, const Color* tint) {
    Color out = ToColor(c);
    if (tint) out = Color(glm::vec3(*tint), out.a * tint->a);
    return out;
}

// Only the topmost ancestor decides, to match AddWorld, whose canvas walk starts at parentless
// RectTransforms. A graphic under such a root is left to that walk, and the others are scene
// labels, so the two passes do not both draw it.
bool OnCanvas(const Transform& t) {
    const Transform* root = &t;
    while (root->parent()) root = root->parent();
    return root->gameObject().GetComponent<RectTransform>() != nullptr;
}

}  // namespace

ScreenFrame ScreenFrame::Fit(int width, int height) {
    ScreenScaler fit;
    fit.FitScreen(width, height);
    ScreenFrame f;
    f.window = {std::max(width, 1), std::max(height, 1)};
    f.scale = fit.scaleFactor();
    f.offset = fit.offset();
    return f;
}

SpriteShape SpriteShape::Parse(std::string_view sprite) {
    SpriteShape s;
    if (sprite.empty()) return s;
    // Exact words are tried before prefixes, and the substr offsets are the prefix lengths.
    // "rounded:12" gives radius 12, and "rounded:" falls back to 20 because nothing follows the
    // colon. "soft:24" is a pill with a blur of 24.
    if (sprite == "pill") s.form = Form::Pill;
    else if (sprite == "circle") s.form = Form::Circle;
    else if (sprite == "rounded") s.form = Form::Rounded, s.radius = 20;
    else if (sprite.starts_with("rounded:")) s.form = Form::Rounded, s.radius = ParseNumber(sprite.substr(8), 20);
    else if (sprite.starts_with("soft:")) s.form = Form::Pill, s.blur = ParseNumber(sprite.substr(5), kShadowBlur);
    else s.form = Form::Picture;
    return s;
}

// Clearing keeps the vectors' capacity, so frames of a similar size need no new allocation.
void ScreenBatch::Begin(int width, int height) {
    frame_ = ScreenFrame::Fit(width, height);
    vertices_.clear();
    indices_.clear();
}

// The scale acts before the offset, the same mapping as ScreenFrame::ToPixels: with scale 0.5 and
// offset (0, 60), the reference point (1080, 1920) lands on pixel (540, 1020).
glm::mat4 ScreenBatch::ReferenceToPixels() const {
    const glm::mat4 m = glm::translate(glm::mat4(1), glm::vec3(frame_.offset, 0));
    return glm::scale(m, glm::vec3(frame_.scale, frame_.scale, 1));
}

glm::mat4 ScreenBatch::CanvasToPixels(const RectTransform& canvas) const {
    const Rect r = canvas.rect();
    // The origin is the rectangle's lower-left corner in world units. AddTree multiplies the
    // canvas' own position back in, so the two cancel and that corner lands on the frame's corner:
    // a canvas at (540, 960) whose rectangle starts at (-540, -960) has origin (0, 0).
    const glm::vec3 origin = canvas.transform().position() + glm::vec3(r.x, r.y, 0);
    // The canvas keeps the reference frame's scale whatever its own rectangle, so a panel
    // laid out in reference units stays where the designer put it.
    return glm::translate(ReferenceToPixels(), -origin);
}

void ScreenBatch::AddWorld(const World& world, const Camera* camera) {
    // Labels in the scene (seat names, the centre piece's letter) belong to the scene, so they go
    // first: a panel or an overlay drawn over the table covers them as it covers the table.
    if (camera) AddSceneLabels(world, *camera);
    // Nested RectTransforms are skipped here because AddTree reaches them through their root;
    // starting from them as well would draw them twice.
    for (RectTransform* canvas : world.FindObjectsOfType<RectTransform>())
        if (!canvas->transform().parent()) AddTree(canvas->gameObject(), CanvasToPixels(*canvas));
}

void ScreenBatch::AddSceneLabels(const World& world, const Camera& camera) {
    // Nearest last, so that it covers the ones behind it.
    struct Placed {
        const Graphic* graphic;
        glm::vec3 screen;
    };
    std::vector<Placed> placed;
    for (Graphic* g : world.FindObjectsOfType<Graphic>()) {
        if (!g->enabled() || OnCanvas(g->transform())) continue;
        const glm::vec3 s = camera.WorldToScreenPoint(g->transform().position());
        // Points at or behind the near plane have no usable projection, and a label behind the
        // camera would otherwise turn up on the screen.
        if (s.z <= camera.nearClipPlane()) continue;
        placed.push_back({g, s});
    }
    // Depth falls along the list, and the stable sort leaves labels of equal depth in the order
    // the world gave them, so that they do not trade places through the sort.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.screen.z > b.screen.z; });
    // Seat labels are sized for the camera at its usual height over a table.
    for (const Placed& p : placed) {
        // The camera measures in reference units, as the screen layer does.
        glm::mat4 m = glm::translate(glm::mat4(1), glm::vec3(frame_.ToPixels(glm::vec2(p.screen)), 0));
        // Only the object's own local scale enters, with no rotation, parent scale or distance.
        // The label therefore faces the player and keeps its size as the camera moves: local scale
        // 0.5 at frame scale 0.5 gives a quarter pixel per unit.
        m = glm::scale(m, glm::vec3(frame_.scale, frame_.scale, 1) * p.graphic->transform().localScale());
        // Children are not walked from here, since a child with a Graphic is found by the search
        // above and placed by its own position.
        AddElement(p.graphic->gameObject(), m);
    }
}

void ScreenBatch::AddTree(const GameObject& object, const glm::mat4& parentToPixels) {
    // An inactive object takes its whole subtree with it, because the children are reached only
    // through this call.
    if (!object.activeSelf()) return;
    const glm::mat4 m = parentToPixels * LocalMatrix(object.transform());
    AddElement(object, m);
    for (const Transform* child : object.transform().children()) AddTree(child->gameObject(), m);
}

// Adds from back to front: image shadow, image, slider track, slider bar, text shadow, text.
// Images and sliders need a RectTransform for their size, whereas a text is drawn without one
// because its layout already holds the vertex positions.
void ScreenBatch::AddElement(const GameObject& object, const glm::mat4& toPixels) {
    const auto* rect = object.GetComponent<RectTransform>();
    const auto* image = object.GetComponent<Image>();
    const auto* text = object.GetComponent<Text>();
    const auto* shadow = object.GetComponent<Shadow>();
    const bool shadowed = shadow && shadow->enabled() && shadow->effectColor().a > 0;
    if (image && image->enabled() && rect) {
        if (shadowed) {
            const SpriteShape s = SpriteShape::Parse(image->sprite());
            ShapeQuad q;
            q.rect = rect->rect();
            q.rect.x += shadow->effectDistance().x;
            q.rect.y += shadow->effectDistance().y;
            // The shadow follows the outline AddImage will draw, with square corners for
            // rectangles and pictures, and half the shorter side for pills and circles.
            q.radius = s.form == SpriteShape::Form::Rounded ? s.radius
                       : s.form == SpriteShape::Form::Rectangle || s.form == SpriteShape::Form::Picture
                           ? 0
                           : std::min(q.rect.width, q.rect.height) * 0.5f;
            // An image with a wider blur of its own keeps it: "soft:24" casts a blur of 24, other
            // forms cast 16.
            q.blur = std::max(s.blur, kShadowBlur);
            q.color = shadow->effectColor();
            q.color.a *= image->alpha();
            AddShape(q, toPixels);
        }
        AddImage(*image, *rect, toPixels);
    }
    if (const auto* slider = object.GetComponent<Slider>(); slider && slider->enabled() && rect) {
        ShapeQuad track;
        track.rect = rect->rect();
        track.radius = std::min(track.rect.width, track.rect.height) * 0.5f;
        track.color = {0.165f, 0.106f, 0.361f, 0.25f};
        AddShape(track, toPixels);
        // The bar is the track's own quad with a fill, not a narrower rectangle, so both share one
        // outline and the rounding does not change with the value. At 0.25 a 400 unit slider shows
        // its left 100.
        ShapeQuad bar = track;
        bar.color = image ? image->color() : Color(1);
        bar.fill = FillKind::Horizontal;
        bar.fillAmount = slider->normalizedValue();
        AddShape(bar, toPixels);
    }
    if (text && text->enabled()) {
        if (shadowed) {
            // The shadow's colour, faded by the text's alpha, travels as the tint that takes the
            // place of each character's own colour.
            const Color c = shadow->effectColor() * glm::vec4(1, 1, 1, text->alpha());
            AddText(*text, toPixels, shadow->effectDistance(), &c);
        }
        AddText(*text, toPixels);
    }
}

void ScreenBatch::AddImage(const Image& image, const RectTransform& rect, const glm::mat4& toPixels) {
    if (image.alpha() <= 0 || image.fillAmount() <= 0) return;
    const SpriteShape s = SpriteShape::Parse(image.sprite());
    ShapeQuad q;
    q.rect = rect.rect();
    q.color = image.color();
    q.blur = s.blur;
    q.fillAmount = image.fillAmount();
    switch (s.form) {
        case SpriteShape::Form::Rectangle: break;
        case SpriteShape::Form::Rounded: q.radius = s.radius; break;
        case SpriteShape::Form::Pill: q.radius = std::min(q.rect.width, q.rect.height) * 0.5f; break;
        case SpriteShape::Form::Circle: q.radius = std::min(q.rect.width, q.rect.height) * 0.5f; break;
        // Without a sprite source, or for a name it does not hold, the quad stays a plain
        // rectangle in the image's colour. A picture that is found gets slightly rounded corners,
        // 7.2 units on a 100 by 60 image.
        case SpriteShape::Form::Picture:
            if (sprites_)
                if (auto uv = sprites_->UvOf(image.sprite())) {
                    q.kind = QuadKind::Sprite;
                    q.uv = *uv;
                    q.radius = std::min(q.rect.width, q.rect.height) * 0.12f;
                }
            break;
    }
    // A ring or a dial empties round its centre; a bar empties from its right end.
    if (q.fillAmount < 1)
        q.fill = s.form == SpriteShape::Form::Circle ? FillKind::Radial : FillKind::Horizontal;
    AddShape(q, toPixels);
}

void ScreenBatch::AddShape(const ShapeQuad& q, const glm::mat4& toPixels) {
    // The quad is grown on every side so that the blur and the edge's anti-aliasing have pixels to
    // fall on. With half size (50, 20) and blur 16 the margin is 17, and local runs to 67 and 37.
    const float margin = q.blur + 1;
    const glm::vec2 half = q.rect.size() * 0.5f;
    const glm::vec2 centre = q.rect.center();
    // Corners go lower left, upper left, upper right, lower right, the order AddQuad's triangles
    // expect. The texture's v is flipped against them because its rows start at the top.
    const glm::vec2 corner[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    const glm::vec2 uvCorner[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    const Color32 color = ToColor32(q.color);
    ScreenVertex v[4];
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 local = corner[i] * (half + margin);
        const glm::vec4 p = toPixels * glm::vec4(centre + local, 0, 1);
        v[i].position = glm::vec2(p);
        // The margin is outside the picture: its texture coordinates run on past the edge,
        // where the shape's own edge cuts them off.
        const glm::vec2 t = uvCorner[i] + (uvCorner[i] * 2.0f - 1.0f) * (margin / glm::max(half * 2.0f, glm::vec2(1e-3f)));
        // A 100 unit wide shape with margin 1 has t from -0.01 to 1.01. The floor of 1e-3 on the
        // size keeps a shape of no width from dividing by zero.
        v[i].uv = glm::vec2(q.uv.x, q.uv.y) + t * glm::vec2(q.uv.width, q.uv.height);
        v[i].color = color;
        v[i].local = local;
        // Half size, radius and blur stay in the shape's units, like local, so they hold at any
        // scale. The radius is capped at half the shorter side: 20 on a box 30 high becomes 15.
        v[i].shape = {half, std::min(q.radius, std::min(half.x, half.y)), q.blur};
        v[i].fill = {static_cast<float>(q.kind), static_cast<float>(q.fill), q.fillAmount, 0};
    }
    AddQuad(v);
}

void ScreenBatch::AddText(const Text& text, const glm::mat4& toPixels, glm::vec2 shift, const Color* tint) {
    // A tinted call goes on even at zero alpha, as the tint brings its own.
    if (text.alpha() <= 0 && !tint) return;
    const TextLayout& layout = text.layout();
    const FontMetrics* face = &text.fontMetrics();
    for (const TextCharacter& ch : layout.characters) {
        if (!ch.isVisible) continue;
        const std::size_t at = static_cast<std::size_t>(ch.vertexIndex);
        // The mesh can be shorter than the character list expects, so a character whose four
        // vertices do not all exist is passed over.
        if (at + 4 > layout.mesh.vertices.size()) continue;
        const GlyphAtlas::Entry* glyph = glyphs_ ? glyphs_->Find(face, ch.character) : nullptr;
        // With no atlas, every visible character takes this path. It also catches an outline
        // without width or height, by which the fractions further down would divide.
        if (!glyph || glyph->box.width <= 0 || glyph->box.height <= 0) {
            // A character the font cannot draw still shows where it stands.
            ShapeQuad box;
            const glm::vec3 lo = layout.mesh.vertices[at], hi = layout.mesh.vertices[at + 2];
            box.rect = Rect{lo.x + shift.x, lo.y + shift.y, hi.x - lo.x, hi.y - lo.y};
            // Insets the box by 12 percent a side: a 100 unit character gets a box from 12 to 88,
            // so neighbours stay apart.
            box.rect.x += box.rect.width * 0.12f;
            box.rect.width *= 0.76f;
            box.radius = box.rect.width * 0.2f;
            box.color = Multiply(layout.mesh.colors[at], tint);
            AddShape(box, toPixels);
            continue;
        }
        // The character's quad covers the outline's box; the distance field reaches past it, and
        // the edge's anti-aliasing needs that margin, so the quad is widened to the glyph's whole
        // cell along its own sides (a quad the game moved or turned keeps its shape).
        const glm::vec3 bl = layout.mesh.vertices[at], tl = layout.mesh.vertices[at + 1],
                        br = layout.mesh.vertices[at + 3];
        const Rect& ink = glyph->box;
        const Rect& cell = glyph->plane;
        // The cell's edges as fractions of the outline's box: an outline from 0 to 10 in a cell
        // from -2 to 12 gives -0.2 and 1.2. Applied along the quad's own sides, they push each
        // corner outwards by that share.
        const float s0 = (cell.x - ink.x) / ink.width, s1 = (cell.x + cell.width - ink.x) / ink.width;
        const float t0 = (cell.y - ink.y) / ink.height, t1 = (cell.y + cell.height - ink.y) / ink.height;
        const glm::vec2 params[4] = {{s0, t0}, {s0, t1}, {s1, t1}, {s1, t0}};
        const glm::vec2 uvs[4] = {{glyph->uv.x, glyph->uv.y + glyph->uv.height},
                                  {glyph->uv.x, glyph->uv.y},
                                  {glyph->uv.x + glyph->uv.width, glyph->uv.y},
                                  {glyph->uv.x + glyph->uv.width, glyph->uv.y + glyph->uv.height}};
        ScreenVertex v[4];
        for (int i = 0; i < 4; ++i) {
            const glm::vec3 p3 = bl + (br - bl) * params[i].x + (tl - bl) * params[i].y;
            // The shift is added before the matrix, so a shadow's distance scales and turns with
            // its text.
            const glm::vec4 p = toPixels * glm::vec4(glm::vec2(p3) + shift, p3.z, 1);
            v[i].position = glm::vec2(p);
            v[i].uv = uvs[i];
            // Each corner keeps the colour written to it, so a gradient written back shows.
            v[i].color = ToColor32(Multiply(layout.mesh.colors[at + i], tint));
            v[i].local = glm::vec2(0);
            // With local at zero and half sizes this large, the quad counts as deep inside any
            // shape edge, leaving the glyph's outline to the distance field.
            v[i].shape = {1e6f, 1e6f, 0, 0};
            v[i].fill = {static_cast<float>(QuadKind::Glyph), 0, 1, 1};
        }
        AddQuad(v);
    }
}

void ScreenBatch::AddQuad(const ScreenVertex (&corners)[4]) {
    // Taken before the insert, so it is the index of the quad's first corner. The second quad has
    // base 4 and indices 4, 5, 6 and 4, 6, 7, two triangles sharing a diagonal.
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), std::begin(corners), std::end(corners));
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace zorbel
