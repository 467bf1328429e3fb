#pragma once
// A laid-out text as the renderer draws it: one entry per character of the
// text without its tags, and a mesh of four vertices per character, in the
// order bottom-left, top-left, top-right, bottom-right, starting at the
// character's vertexIndex. Positions are in the text's local space, whose
// origin is the text's pivot.
#include "platform/core/Color.hpp"
#include "platform/core/Rect.hpp"

#include <glm/vec3.hpp>

#include <vector>

namespace zorbel {

struct TextCharacter {
    char32_t character = 0;
    /// False for spaces and line breaks, which take room but draw nothing.
    bool isVisible = false;
    int vertexIndex = 0;
    int lineNumber = 0;
    float size = 0;
    Color32 color;
    glm::vec3 bottomLeft{0};
    glm::vec3 topLeft{0};
    glm::vec3 topRight{0};
    glm::vec3 bottomRight{0};
};

struct GlyphMesh {
    std::vector<glm::vec3> vertices;
    std::vector<Color32> colors;
};

struct TextLayout {
    int characterCount = 0;
    int lineCount = 0;
    std::vector<TextCharacter> characters;
    GlyphMesh mesh;
    /// The box round the visible characters; empty, at the origin, when none is visible.
    Rect bounds;
};

}  // namespace zorbel
