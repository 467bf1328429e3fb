#pragma once
// A text on the screen layer or in the scene. Its string may carry the
// colour and size tags of RichText. It is laid out on one line per line
// break, each line centred on the text's pivot (or starting or ending there,
// as its alignment says) and the block of lines centred on it vertically,
// with the characters' sizes taken from its font metrics; nothing wraps, but
// a text given a maximum width is drawn smaller as a whole when its longest
// line would be wider, so a long name still fits its box. The layout (characters, corners, mesh, bounds) is
// built when first read after a change and kept until the next change, so
// vertex positions and colours written back with WriteVertices stay until
// the string, the size, the colour or the metrics change or
// RebuildLayout is called.
#include "platform/text/FontMetrics.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/text/RichText.hpp"
#include "platform/text/TextLayout.hpp"

#include <glm/vec3.hpp>

#include <span>
#include <string>
#include <vector>

namespace zorbel {

enum class TextAlignment { Left, Center, Right };

class Text : public Graphic {
public:
    /// The string as set, tags included.
    const std::string& text() const { return text_; }
    /// Setting the string it already shows changes nothing, not even written-back vertices.
    void SetText(std::string text);

    float fontSize() const { return fontSize_; }
    /// Negative sizes count as 0.
    void SetFontSize(float size);

    TextAlignment alignment() const { return alignment_; }
    /// Where each line stands against the pivot: starting at it, centred on it, or ending at it.
    void SetAlignment(TextAlignment alignment);

    float maxWidth() const { return maxWidth_; }
    /// The widest the longest line may be drawn; 0 (and below) for no limit.
    void SetMaxWidth(float width);

    /// Lays out with these metrics instead of the installed ones; nullptr goes back to those.
    /// The metrics must outlive the text.
    void SetFontMetrics(const FontMetrics* metrics);
    /// The metrics the text is laid out with: its own, else the installed ones.
    const FontMetrics& fontMetrics() const { return metrics_ ? *metrics_ : FontMetrics::Active(); }

    /// The string split into runs of equal colour and size.
    const std::vector<TextRun>& runs() const;
    /// The characters that are shown, without tags, as UTF-8.
    const std::string& parsedText() const;
    /// The layout, built now if anything changed since it was last built; the reference holds
    /// until the next change.
    const TextLayout& layout() const;
    const Rect& bounds() const { return layout().bounds; }

    /// Rebuilds the layout now from the string, dropping written-back vertices.
    void RebuildLayout();
    /// Replaces the mesh's vertex positions and colours; refused with an error line, and false,
    /// when either count differs from the mesh's vertex count.
    bool WriteVertices(std::span<const glm::vec3> vertices, std::span<const Color32> colors);

protected:
    void ColorChanged() override { dirty_ = true; }

private:
    void Rebuild() const;
    /// True when the layout is out of date: a change, or another screen text scale.
    bool Stale() const;
    /// The size laid out: the font size, times the screen's text scale on a canvas.
    float LaidOutSize() const;

    std::string text_;
    float fontSize_ = 36;
    TextAlignment alignment_ = TextAlignment::Center;
    float maxWidth_ = 0;
    const FontMetrics* metrics_ = nullptr;

    mutable bool dirty_ = true;
    mutable float builtScale_ = 1;
    mutable std::vector<TextRun> runs_;
    mutable std::string parsedText_;
    mutable TextLayout layout_;
};

}  // namespace zorbel
