/*
 * Checks the conversions between hex text, float colours and byte colours, including malformed
 * text and out-of-range channels.
 */
#include "platform/core/Color.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zorbel {
namespace {

TEST(Color, FromHexReadsSixOrEightDigits) {
    EXPECT_EQ(ToColor32(*ColorFromHex("#FF9E00")), (Color32{255, 158, 0, 255}));
    EXPECT_EQ(ToColor32(*ColorFromHex("#ff9e00")), (Color32{255, 158, 0, 255}));
    EXPECT_EQ(ToColor32(*ColorFromHex("#80808040")), (Color32{128, 128, 128, 64}));
    // Covers a missing hash, five and seven digits, letters that are not hex, and a trailing
    // blank.
    for (const char* bad : {"FF9E00", "#FF9E0", "#FF9E000", "#GG0000", "", "#", "#FF9E00 "})
        EXPECT_FALSE(ColorFromHex(bad).has_value()) << bad;
}

TEST(Color, BytesAreNearestAndClamped) {
    // 0.5 * 255 = 127.5 rounds up to 128, while 0.49 of one byte step rounds to 0.
    EXPECT_EQ(ToColor32({0.5f, 1.0f / 255 * 0.49f, 2.0f, -1.0f}), (Color32{128, 0, 255, 0}));
    EXPECT_EQ(ToColor32({std::numeric_limits<float>::quiet_NaN(), 0, 0, 1}).r, 0);
}

TEST(Color, HexRoundTrips) {
    EXPECT_EQ(ColorToHex(*ColorFromHex("#FF9E00")), "#FF9E00");
    EXPECT_EQ(ColorToHex(*ColorFromHex("#12345678")), "#12345678");
}

}  // namespace
}  // namespace zorbel
