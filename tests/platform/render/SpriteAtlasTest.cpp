/*
 * Loads sprite atlases from a PNG and a text index and checks lookup, error messages and the
 * embedded flag sheet. The first two tests use a picture of 4 by 2 pixels held in memory, where
 * each colour and rectangle is known in advance. The flag test can only sample points and compare
 * them loosely with the colours a flag should have. PixelAt does the reading in both situations.
 */
#include "platform/render/SpriteAtlas.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace zorbel {
namespace {

// A 4×2 RGBA picture: the left half opaque red, the right half half-transparent blue.
constexpr unsigned char kTinyPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x04, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x7f, 0xa8, 0x7d, 0x63, 0x00, 0x00, 0x00, 0x14, 0x49,
    0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x84, 0x81, 0xa8, 0x01, 0x8c, 0xd1, 0x05, 0x00,
    0xf0, 0x48, 0x0d, 0xf5, 0x5e, 0x54, 0x88, 0x7f, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60,
    0x82};

// The length is passed explicitly because PNG data contains zero bytes, which would cut a plain C
// string short.
std::string_view TinyPng() { return {reinterpret_cast<const char*>(kTinyPng), sizeof kTinyPng}; }

// Reads four bytes per pixel, row after row. In an atlas 4 wide, pixel (1, 1) starts at byte (1·4
// + 1)·4 = 20. The caller must keep x and y inside the picture.
std::array<int, 4> PixelAt(const SpriteAtlas& atlas, int x, int y) {
    const auto* p = &atlas.pixels()[(static_cast<std::size_t>(y) * atlas.width() + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

TEST(SpriteAtlasTest, FindsPicturesByNameInPixelsAndTextureCoordinates) {
    // The index carries a Windows line end and an empty line on purpose; both must be tolerated.
    const SpriteAtlas atlas(TinyPng(), "atlas 4 2\r\nleft 0 0 2 2\n\nright 2 0 2 2\n");
    ASSERT_EQ(atlas.width(), 4);
    ASSERT_EQ(atlas.height(), 2);
    EXPECT_EQ(atlas.Find("right"), (Rect{2, 0, 2, 2}));
    // Texture coordinates are pixels divided by the atlas size: x 2/4, width 2/4, height 2/2.
    EXPECT_EQ(atlas.UvOf("right"), (Rect{0.5f, 0, 0.5f, 1}));
    EXPECT_FALSE(atlas.Find("middle"));
    EXPECT_FALSE(atlas.UvOf("middle"));
    EXPECT_EQ(atlas.Names(), (std::vector<std::string>{"left", "right"}));
    EXPECT_EQ(PixelAt(atlas, 1, 1), (std::array{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(atlas, 3, 0), (std::array{0, 0, 255, 128}));
}

TEST(SpriteAtlasTest, RefusesPicturesAndIndexesThatDoNotAgree) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "empty"},
        {"atlas 4 3\n", "index is for 4x3"},
        {"atlas four 2\n", "line 1"},
        {"atlas 4 2\nleft 0 0 2\n", "line 2"},
        {"atlas 4 2\nleft 0 0 2 2 extra\n", "line 2"},
        {"atlas 4 2\nleft 3 0 2 2\n", "outside"},
        {"atlas 4 2\nleft 0 -1 2 2\n", "outside"},
        {"atlas 4 2\nleft 0 0 0 2\n", "outside"},
        {"atlas 4 2\nleft 0 0 2 2\nleft 2 0 2 2\n", "twice"},
    };
    for (const auto& [index, message] : cases) {
        try {
            SpriteAtlas(TinyPng(), index, "tiny");
            // Reached only if the constructor did not throw. It records the failure without ending
            // the test, so the other cases still run.
            ADD_FAILURE() << "accepted: " << index;
        } catch (const AtlasError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
            // Searching backwards from position 0 can match only at the start, so this checks that
            // the message begins with the name passed in.
            EXPECT_EQ(std::string(e.what()).rfind("tiny: ", 0), 0u) << e.what();
        }
    }
    // The first 40 bytes begin like a real picture but end too early, while the next line's input
    // is no picture from the start.
    EXPECT_THROW(SpriteAtlas(TinyPng().substr(0, 40), "atlas 4 2\n"), AtlasError);
    EXPECT_THROW(SpriteAtlas("not a picture", "atlas 4 2\n"), AtlasError);
}

// The embedded flags, read where a flag's own colours are known: a packing
// that put a rectangle on the wrong cell or turned the rows over shows here.
TEST(SpriteAtlasTest, EmbeddedFlagsShowTheirOwnColoursInTheirRectangles) {
    const SpriteAtlas flags = SpriteAtlas::Flags();
    EXPECT_LE(flags.width(), 2048);
    EXPECT_LE(flags.height(), 2048);
    for (const std::string& name : flags.Names()) {
        EXPECT_EQ(name.rfind("flags/", 0), 0u) << name;
        EXPECT_GE(flags.Find(name)->width, 96) << name;
    }
    // Takes a point as fractions of the flag's rectangle, so the test needs no pixel positions.
    // Both fractions must stay below 1, since 1 is already the first pixel past the rectangle.
    auto sample = [&](const char* name, float u, float v) {
        const Rect r = *flags.Find(name);
        return PixelAt(flags, static_cast<int>(r.x + u * r.width), static_cast<int>(r.y + v * r.height));
    };
    // The centre falls on the red disc and 0.15 across on the white field. Green tells them apart,
    // being low in red and high in white.
    const auto jpDisc = sample("flags/jp", 0.5f, 0.5f), jpField = sample("flags/jp", 0.15f, 0.5f);
    EXPECT_GT(jpDisc[0], 150);
    EXPECT_LT(jpDisc[1], 80);
    EXPECT_GT(jpField[1], 180);
    EXPECT_GT(jpField[2], 180);
    // Black over red over gold, top to bottom.
    const auto deTop = sample("flags/de", 0.5f, 0.2f), deBottom = sample("flags/de", 0.5f, 0.85f);
    EXPECT_LT(deTop[0] + deTop[1] + deTop[2], 200);
    EXPECT_GT(deBottom[0], 180);
    EXPECT_GT(deBottom[1], 130);
    EXPECT_LT(deBottom[2], 90);
    EXPECT_EQ(sample("flags/de", 0.5f, 0.5f)[3], 255);
}

}  // namespace
}  // namespace zorbel
