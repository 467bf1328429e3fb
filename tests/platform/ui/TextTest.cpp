/*
 * Checks how a text component turns a string with tags into placed characters and a glyph mesh,
 * and which calls make it do that work again. The fixture owns one label; a test sets its string,
 * size, colour, alignment or width limit and reads the result straight from layout() or bounds(),
 * with no frame stepped between. Other tests copy the layout, edit its mesh and hand it back
 * through WriteVertices, then look at what survives. Positions are relative to the pivot and
 * compared exactly, which works because these sizes give whole and half numbers that floats hold
 * without rounding.
 */
#include "platform/text/FixedFontMetrics.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/Text.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace zorbel {
namespace {

// At size 2 the fixed metrics make every character 1 wide and 2 tall.
class TextTest : public ::testing::Test {
protected:
    TextTest() : text(world.CreateObject("label").AddComponent<Text>()) { text.SetFontSize(2); }

    // Builds all four expected corners from two opposite ones, at z = 0, so a skewed or swapped
    // quad fails as well as a misplaced one.
    static void ExpectCorners(const TextCharacter& c, glm::vec2 bottomLeft, glm::vec2 topRight) {
        EXPECT_EQ(c.bottomLeft, glm::vec3(bottomLeft, 0));
        EXPECT_EQ(c.topLeft, glm::vec3(bottomLeft.x, topRight.y, 0));
        EXPECT_EQ(c.topRight, glm::vec3(topRight, 0));
        EXPECT_EQ(c.bottomRight, glm::vec3(topRight.x, bottomLeft.y, 0));
    }

    // Must be declared before text: members are initialised in declaration order, and the
    // constructor makes the label in this world.
    World world;
    Text& text;
};

// Five characters 1 wide make a line from x = -2.5 to 2.5, so character i starts at -2.5 + i; the
// line is 2 tall, from -1 to 1.
TEST_F(TextTest, QuadsAreCentredOnThePivotInVertexOrder) {
    text.SetText("HELLO");
    const TextLayout& info = text.layout();
    ASSERT_EQ(info.characterCount, 5);
    EXPECT_EQ(info.bounds, (Rect{-2.5f, -1, 5, 2}));
    ASSERT_EQ(info.mesh.vertices.size(), 20u);
    for (int i = 0; i < 5; ++i) {
        const TextCharacter& c = info.characters[i];
        EXPECT_TRUE(c.isVisible);
        EXPECT_EQ(c.vertexIndex, 4 * i);
        ExpectCorners(c, {-2.5f + i, -1}, {-1.5f + i, 1});
        // Corner k of a character is mesh vertex vertexIndex + k in this order. Code that edits
        // the mesh depends on it.
        const glm::vec3 corners[] = {c.bottomLeft, c.topLeft, c.topRight, c.bottomRight};
        for (int k = 0; k < 4; ++k) EXPECT_EQ(info.mesh.vertices[c.vertexIndex + k], corners[k]);
    }
}

TEST_F(TextTest, TagsAreNotCharactersButColourTheirVertices) {
    text.SetText("<#808080>R</color>ED");
    const TextLayout& info = text.layout();
    EXPECT_EQ(text.parsedText(), "RED");
    ASSERT_EQ(info.characterCount, 3);
    // Three characters 1 wide: the tags add no width.
    EXPECT_EQ(info.bounds.width, 3);
    const Color32 grey{128, 128, 128, 255}, white{255, 255, 255, 255};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(info.mesh.colors[k], grey);
        EXPECT_EQ(info.mesh.colors[4 + k], white);
    }
}

TEST_F(TextTest, AlphaFadesTaggedAndUntaggedCharacters) {
    text.SetText("<#FF9E00>K</color>x");
    // The colour goes first because it carries an alpha of its own, 1, while SetAlpha changes the
    // alpha alone.
    text.SetColor({0, 0, 1, 1});
    text.SetAlpha(0.5f);
    EXPECT_EQ(text.color(), Color(0, 0, 1, 0.5f));
    const TextLayout& info = text.layout();
    // A tag sets red, green and blue but the alpha still comes from the text: 0.5 × 255 = 127.5,
    // stored as 128.
    EXPECT_EQ(info.characters[0].color, (Color32{255, 158, 0, 128}));
    EXPECT_EQ(info.characters[1].color, (Color32{0, 0, 255, 128}));
}

TEST_F(TextTest, SizeTagGrowsItsCharactersOnTheSameLineBottom) {
    text.SetText("A<size=200%>B");
    const TextLayout& info = text.layout();
    // One line 4 high (the tallest character) and 3 wide, centred on the pivot.
    EXPECT_EQ(info.bounds, (Rect{-1.5f, -2, 3, 4}));
    // A is 1 by 2 and B, at size 4, is 2 by 4. Both stand on y = -2, so A ends at y = 0 and B at y
    // = 2.
    ExpectCorners(info.characters[0], {-1.5f, -2}, {-0.5f, 0});
    ExpectCorners(info.characters[1], {-0.5f, -2}, {1.5f, 2});
    EXPECT_EQ(info.characters[1].size, 4);
}

TEST_F(TextTest, LineBreaksStartCentredLinesAndTakeNoRoom) {
    text.SetText("AB\nC");
    const TextLayout& info = text.layout();
    // The break counts as a character, so C has index 3, not 2.
    ASSERT_EQ(info.characterCount, 4);
    EXPECT_EQ(info.lineCount, 2);
    EXPECT_FALSE(info.characters[2].isVisible);
    ExpectCorners(info.characters[0], {-1, 0}, {0, 2});
    ExpectCorners(info.characters[3], {-0.5f, -2}, {0.5f, 0});
    EXPECT_EQ(info.characters[3].lineNumber, 1);
    EXPECT_EQ(info.bounds, (Rect{-1, -2, 2, 4}));
}

TEST_F(TextTest, SpacesTakeRoomButNotTheBounds) {
    text.SetText(" A B ");
    const TextLayout& info = text.layout();
    EXPECT_FALSE(info.characters[0].isVisible);
    EXPECT_FALSE(info.characters[2].isVisible);
    // The whole line is 5 wide from -2.5, but the bounds run from A's left at -1.5 to B's right at
    // 1.5. The inner space lies between them and so is covered.
    EXPECT_EQ(info.bounds, (Rect{-1.5f, -1, 3, 2}));
    // Invisible characters own four vertices too: 5 × 4 = 20.
    EXPECT_EQ(info.mesh.vertices.size(), 20u);
}

TEST_F(TextTest, EmptyTextHasNoCharactersAndEmptyBounds) {
    // Laid out with letters first, so that the empty string has an old result to replace.
    text.SetText("HELLO");
    (void)text.layout();
    text.SetText("");
    EXPECT_EQ(text.layout().characterCount, 0);
    EXPECT_TRUE(text.layout().mesh.vertices.empty());
    EXPECT_EQ(text.bounds(), Rect{});
}

// What a letter-change animation does: fade some letters, move the last one
// to the pivot keeping its shape, and write the mesh back.
TEST_F(TextTest, WrittenBackVerticesStayUntilTheTextChanges) {
    text.SetText("ABCDE");
    text.RebuildLayout();
    // A copy, so the edits below reach the label through WriteVertices and in no other way.
    TextLayout info = text.layout();
    for (int j = 0; j < 4; ++j)
        for (int k = 0; k < 4; ++k) info.mesh.colors[info.characters[j].vertexIndex + k].a = 0;
    const TextCharacter& last = info.characters[4];
    // E spans x 1.5 to 2.5 and y -1 to 1, so its centre is (2, 0). Subtracting that moves the
    // letter onto the pivot at its own size.
    const glm::vec3 centre = (last.bottomLeft + last.topLeft + last.topRight + last.bottomRight) / 4.0f;
    const glm::vec3 corners[] = {last.bottomLeft, last.topLeft, last.topRight, last.bottomRight};
    for (int k = 0; k < 4; ++k) {
        info.mesh.vertices[last.vertexIndex + k] = corners[k] - centre;
        info.mesh.colors[last.vertexIndex + k] = Color32{255, 158, 0, 255};
    }
    ASSERT_TRUE(text.WriteVertices(info.mesh.vertices, info.mesh.colors));

    text.SetText("ABCDE");  // the same string: the animation's result stays
    const GlyphMesh& mesh = text.layout().mesh;
    // Vertices 0 to 15 belong to the four faded letters and 16 to 19 to E; 16 is its bottom left
    // corner and 18 its top right.
    EXPECT_EQ(mesh.colors[0].a, 0);
    EXPECT_EQ(mesh.colors[15].a, 0);
    EXPECT_EQ(mesh.vertices[16], glm::vec3(-0.5f, -1, 0));
    EXPECT_EQ(mesh.vertices[18], glm::vec3(0.5f, 1, 0));
    EXPECT_EQ(mesh.colors[19], (Color32{255, 158, 0, 255}));
    // The layout itself is not moved by written-back vertices.
    EXPECT_EQ(text.layout().characters[4].bottomLeft, glm::vec3(1.5f, -1, 0));

    // An explicit rebuild drops the written mesh even though the string is the same.
    text.RebuildLayout();
    EXPECT_EQ(text.layout().mesh.colors[0].a, 255);
    EXPECT_EQ(text.layout().mesh.vertices[16], glm::vec3(1.5f, -1, 0));
}

// A new colour, size or string each gives a fresh mesh; the alpha of 0 written back first must be
// gone after the colour change.
TEST_F(TextTest, ChangesRebuildTheMesh) {
    text.SetText("AB");
    TextLayout info = text.layout();
    info.mesh.colors[0].a = 0;
    ASSERT_TRUE(text.WriteVertices(info.mesh.vertices, info.mesh.colors));
    text.SetColor({1, 0, 0, 1});
    EXPECT_EQ(text.layout().mesh.colors[0], (Color32{255, 0, 0, 255}));
    text.SetFontSize(4);
    EXPECT_EQ(text.bounds(), (Rect{-2, -2, 4, 4}));
    text.SetText("ABC");
    EXPECT_EQ(text.layout().mesh.vertices.size(), 12u);
}

TEST_F(TextTest, MismatchedWriteBackIsRefused) {
    LogCapture log;
    text.SetText("AB");
    TextLayout info = text.layout();
    // One position short: 7 against a mesh of 8. The colours do have the right count, yet they
    // must not be applied on their own.
    info.mesh.vertices.pop_back();
    info.mesh.colors[0].a = 0;
    EXPECT_FALSE(text.WriteVertices(info.mesh.vertices, info.mesh.colors));
    EXPECT_EQ(text.layout().mesh.colors[0].a, 255);
    EXPECT_TRUE(log.HasSubstring("7 vertex positions and 8 colours written to a mesh of 8 vertices"));
}

// A font whose "W" is three times as wide as other characters and whose
// lines have a gap above them, to show layout asks the metrics.
class WideW : public FontMetrics {
public:
    // At size 2 a W is 3 wide and other characters are 1, all of them 2 tall.
    Glyph GlyphOf(char32_t c, float size) const override {
        const float w = c == U'W' ? 1.5f * size : 0.5f * size;
        return {w, Rect{0, 0, w, size}};
    }
    float LineHeight(float size) const override { return 2 * size; }
};

TEST_F(TextTest, LayoutUsesTheTextsOrTheInstalledMetrics) {
    WideW wide;
    text.SetText("WA");
    text.SetFontMetrics(&wide);
    // 3 + 1 = 4 wide. The line is 4 high, from y = -2 to 2, and the glyphs fill its lower half, so
    // the bounds end at 0.
    EXPECT_EQ(text.bounds(), (Rect{-2, -2, 4, 2}));

    Text& other = world.CreateObject("other").AddComponent<Text>();
    other.SetFontSize(2);
    other.SetText("WA");
    // Installed metrics are shared by texts that have none of their own. The returned pointer is
    // put back before wide goes out of scope, and the text is rebuilt by hand after each change.
    const FontMetrics* previous = FontMetrics::Install(&wide);
    other.RebuildLayout();
    EXPECT_EQ(other.bounds().width, 4);
    FontMetrics::Install(previous);
    other.RebuildLayout();
    EXPECT_EQ(other.bounds().width, 2);
}

TEST_F(TextTest, AlignmentPutsEachLineStartCentreOrEndAtThePivot) {
    text.SetText("HELLO\nHI");
    const struct {
        TextAlignment alignment;
        float firstLeft, secondLeft;
    } cases[] = {{TextAlignment::Left, 0, 0}, {TextAlignment::Center, -2.5f, -1}, {TextAlignment::Right, -5, -2}};
    // HELLO is 5 wide and HI is 2. Character 5 is the line break, so 6 is the H of the second
    // line; centred, the two lines start at -2.5 and -1.
    for (const auto& c : cases) {
        text.SetAlignment(c.alignment);
        const TextLayout& info = text.layout();
        ASSERT_EQ(info.characterCount, 8);
        EXPECT_EQ(info.characters[0].bottomLeft.x, c.firstLeft);
        EXPECT_EQ(info.characters[6].bottomLeft.x, c.secondLeft);
        EXPECT_EQ(info.bounds.x, c.firstLeft);
        EXPECT_EQ(info.bounds.width, 5);
    }
}

TEST_F(TextTest, ALineWiderThanTheMaximumIsDrawnSmallerToFit) {
    text.SetAlignment(TextAlignment::Left);
    text.SetMaxWidth(4);
    text.SetText("ABC");
    EXPECT_EQ(text.bounds(), (Rect{0, -1, 3, 2})) << "narrower than the limit: as it was";
    text.SetText("ABCDEFGH");
    const TextLayout& info = text.layout();
    // Half size about the pivot: 8 characters 0.5 wide and 1 tall from x = 0.
    EXPECT_EQ(info.bounds, (Rect{0, -0.5f, 4, 1}));
    ExpectCorners(info.characters[7], {3.5f, -0.5f}, {4, 0.5f});
    EXPECT_EQ(info.mesh.vertices[4 * 7 + 2], glm::vec3(4, 0.5f, 0));
    // The reported size shrinks with the drawing: 2 × 4 / 8 = 1.
    EXPECT_EQ(info.characters[7].size, 1);
    text.SetMaxWidth(0);
    EXPECT_EQ(text.bounds().width, 8) << "no limit";
}

}  // namespace
}  // namespace zorbel
