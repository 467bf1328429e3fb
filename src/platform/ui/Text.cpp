/*
 * Turns the tagged string into characters, corners, a mesh and bounds, all in units around the
 * pivot. Setters only mark the layout dirty; the first read through runs(), parsedText() or
 * layout() finds it stale and calls Rebuild, which parses the tags, splits lines, measures them,
 * places the characters and last shrinks the result to the maximum width. WriteVertices changes
 * the built mesh in place, so its values last only until the next rebuild.
 */
#include "platform/ui/Text.hpp"

#include "platform/core/Log.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/TextScale.hpp"

#include <glm/common.hpp>

#include <algorithm>
#include <limits>

namespace zorbel {
namespace {

// Blank characters still advance the pen and take up vertices; they are only marked invisible and
// left out of the bounds.
bool IsBlank(char32_t c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0x00A0 || c == 0x3000 || (c >= 0x2000 && c <= 0x200B);
}

// The run pointer leads into the vector given to SplitLines, so that vector must not change while
// the lines are in use.
struct Placed {
    char32_t character;
    const TextRun* run;
};

// The pair adjustment in front of the i-th character of a line, at that character's size, so a
// size tag in mid-word still kerns as the larger letter would.
float KernBefore(const std::vector<Placed>& line, std::size_t i, const FontMetrics& metrics) {
    if (i == 0 || line[i].character == '\n') return 0;
    return metrics.Kerning(line[i - 1].character, line[i].character, line[i].run->size);
}

// Splits the characters into lines; a line break ends the line it stands in.
std::vector<std::vector<Placed>> SplitLines(const std::vector<TextRun>& runs) {
    // Starting with one line means an empty text has one empty line, and "a" followed by a line
    // break has two.
    std::vector<std::vector<Placed>> lines(1);
    for (const TextRun& run : runs)
        for (char32_t c : run.characters) {
            lines.back().push_back({c, &run});
            if (c == '\n') lines.emplace_back();
        }
    return lines;
}

}  // namespace

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    dirty_ = true;
}

void Text::SetFontSize(float size) {
    size = std::max(size, 0.0f);
    if (size == fontSize_) return;
    fontSize_ = size;
    dirty_ = true;
}

void Text::SetAlignment(TextAlignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    dirty_ = true;
}

void Text::SetMaxWidth(float width) {
    width = std::max(width, 0.0f);
    if (width == maxWidth_) return;
    maxWidth_ = width;
    dirty_ = true;
}

void Text::SetFontMetrics(const FontMetrics* metrics) {
    // There is no test for equality here: setting the same metrics again still forces a rebuild.
    metrics_ = metrics;
    dirty_ = true;
}

const std::vector<TextRun>& Text::runs() const {
    if (Stale()) Rebuild();
    return runs_;
}

const std::string& Text::parsedText() const {
    if (Stale()) Rebuild();
    return parsedText_;
}

const TextLayout& Text::layout() const {
    if (Stale()) Rebuild();
    return layout_;
}

void Text::RebuildLayout() { Rebuild(); }

bool Text::WriteVertices(std::span<const glm::vec3> vertices, std::span<const Color32> colors) {
    // Building first makes the counts match the current string, and keeps the next read from
    // building over what is written here.
    if (Stale()) Rebuild();
    const std::size_t count = layout_.mesh.vertices.size();
    if (vertices.size() != count || colors.size() != count) {
        Log::Error("Text '{0}': {1} vertex positions and {2} colours written to a mesh of {3} vertices", text_,
                   vertices.size(), colors.size(), count);
        return false;
    }
    // Only the mesh takes the new values; the characters' own corners and colours and the bounds
    // stay as laid out.
    std::copy(vertices.begin(), vertices.end(), layout_.mesh.vertices.begin());
    std::copy(colors.begin(), colors.end(), layout_.mesh.colors.begin());
    return true;
}

float Text::LaidOutSize() const {
    // A text counts as being on a canvas when its topmost parent, or itself if it has none,
    // carries a RectTransform.
    const Transform* root = &transform();
    while (root->parent()) root = root->parent();
    if (!root->gameObject().GetComponent<RectTransform>()) return fontSize_;
    const TextScale* scale = world().services().Find<TextScale>();
    return scale ? fontSize_ * scale->screen : fontSize_;
}

bool Text::Stale() const {
    if (dirty_) return true;
    const TextScale* scale = world().services().Find<TextScale>();
    // The text gets no notice when the scale changes, so each read compares it with the one used
    // for the last build; a world without the service counts as 1.
    return (scale ? scale->screen : 1.0f) != builtScale_;
}

void Text::Rebuild() const {
    dirty_ = false;
    const TextScale* scale = world().services().Find<TextScale>();
    builtScale_ = scale ? scale->screen : 1.0f;
    const float fontSize = LaidOutSize();
    runs_ = RichText::Parse(text_, fontSize);
    parsedText_ = RichText::PlainText(runs_);
    const FontMetrics& metrics = metrics_ ? *metrics_ : FontMetrics::Active();
    const Color base = color();

    const auto lines = SplitLines(runs_);
    std::vector<float> widths, heights;
    float totalHeight = 0;
    for (const auto& line : lines) {
        float width = 0;
        // An empty line has no run to take a height from, so it uses the text's own size. Other
        // lines take their tallest run: sizes 36 and 72 together give the line height of 72.
        float height = line.empty() ? metrics.LineHeight(fontSize) : 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const Placed& p = line[i];
            // A line break adds no width, yet its run still counts towards the height below.
            if (p.character != '\n') width += KernBefore(line, i, metrics) + metrics.GlyphOf(p.character, p.run->size).advance;
            height = std::max(height, metrics.LineHeight(p.run->size));
        }
        widths.push_back(width);
        heights.push_back(height);
        totalHeight += height;
    }

    layout_ = TextLayout{};
    layout_.lineCount = static_cast<int>(lines.size());
    // The limits start inside out, so the first visible box replaces both.
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    // Line heights of 40 and 60 start the top at 50 and put the line bottoms at 10 and -50, which
    // centres the block on 0.
    float top = totalHeight * 0.5f;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const float bottom = top - heights[l];
        float pen = alignment_ == TextAlignment::Left    ? 0
                    : alignment_ == TextAlignment::Right ? -widths[l]
                                                         : -widths[l] * 0.5f;
        for (std::size_t i = 0; i < lines[l].size(); ++i) {
            const Placed& p = lines[l][i];
            TextCharacter ch;
            ch.character = p.character;
            ch.isVisible = !IsBlank(p.character);
            // Taken before the corners are added. Every character adds four vertices, blanks and
            // line breaks too, so character 3 starts at vertex 12.
            ch.vertexIndex = static_cast<int>(layout_.mesh.vertices.size());
            ch.lineNumber = static_cast<int>(l);
            ch.size = p.run->size;
            // A tag gives the colour, the text's alpha still fades it.
            ch.color = ToColor32(p.run->color ? Color(glm::vec3(*p.run->color), p.run->color->a * base.a) : base);
            // A line break keeps this empty box at the pen, which gives it four vertices in one
            // spot.
            Rect box{pen, bottom, 0, 0};
            if (p.character != '\n') {
                // Kerning and advance are added just as in the measuring loop, so the pen ends at
                // its start plus the measured width.
                pen += KernBefore(lines[l], i, metrics);
                const FontMetrics::Glyph glyph = metrics.GlyphOf(p.character, p.run->size);
                box = Rect{pen + glyph.box.x, bottom + glyph.box.y, glyph.box.width, glyph.box.height};
                pen += glyph.advance;
            }
            ch.bottomLeft = {box.x, box.y, 0};
            ch.topLeft = {box.x, box.y + box.height, 0};
            ch.topRight = {box.x + box.width, box.y + box.height, 0};
            ch.bottomRight = {box.x + box.width, box.y, 0};
            // The corner order is bottom left, top left, top right, bottom right; code that writes
            // vertices back must keep to it.
            for (const glm::vec3& v : {ch.bottomLeft, ch.topLeft, ch.topRight, ch.bottomRight}) {
                layout_.mesh.vertices.push_back(v);
                layout_.mesh.colors.push_back(ch.color);
            }
            if (ch.isVisible) {
                lo = glm::min(lo, box.min());
                hi = glm::max(hi, box.max());
            }
            layout_.characters.push_back(ch);
        }
        top = bottom;
    }
    layout_.characterCount = static_cast<int>(layout_.characters.size());
    // With no visible character the limits are still inside out, and the bounds keep their
    // default.
    if (lo.x <= hi.x) layout_.bounds = Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};

    // Too wide for its box: the whole text is drawn smaller about its pivot, which keeps its
    // alignment and its vertical centre, and its line breaks and tags as they were.
    const float widest = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
    if (maxWidth_ <= 0 || widest <= maxWidth_) return;
    // A limit of 300 and a widest line of 400 give 0.75, so a character of size 36 becomes 27. The
    // return above rules out a zero divisor.
    const float k = maxWidth_ / widest;
    for (TextCharacter& ch : layout_.characters) {
        ch.size *= k;
        for (glm::vec3* v : {&ch.bottomLeft, &ch.topLeft, &ch.topRight, &ch.bottomRight}) *v *= k;
    }
    // The mesh holds its own copies of the corners, so it is scaled by the same factor to stay in
    // step with the characters.
    for (glm::vec3& v : layout_.mesh.vertices) v *= k;
    Rect& b = layout_.bounds;
    b = Rect{b.x * k, b.y * k, b.width * k, b.height * k};
}

}  // namespace zorbel
