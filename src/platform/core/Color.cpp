/*
 * Converts colours between floats, bytes and hex text. Both text directions go through bytes, so a
 * colour written and read back is rounded to steps of 1/255.
 */
#include "platform/core/Color.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace zorbel {
namespace {

std::uint8_t ToByte(float v) {
    // NaN passes through clamp unchanged and has no meaningful integer value, so it is caught
    // first.
    if (std::isnan(v)) return 0;
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Color32 ToColor32(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Color ToColor(Color32 c) { return Color(c.r, c.g, c.b, c.a) / 255.0f; }

std::optional<Color> ColorFromHex(std::string_view hex) {
    if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#') return std::nullopt;
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    // Byte i / 2 comes from the digits at i + 1 and i + 2: in "#FF8000", i = 2 reads "80" into
    // bytes[1].
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i + 1]);
        const int lo = HexDigit(hex[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return ToColor({bytes[0], bytes[1], bytes[2], bytes[3]});
}

std::string ColorToHex(const Color& color) {
    const Color32 c = ToColor32(color);
    // Tested after rounding, so an alpha of 0.999 becomes 255 and gives the short form.
    if (c.a == 255) return fmt::format("#{:02X}{:02X}{:02X}", c.r, c.g, c.b);
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

}  // namespace zorbel
