#pragma once
// Colours of the screen layer. A Color is four floats (red, green, blue,
// alpha) in [0, 1], the form that tweens and designers work in; a Color32 is
// the four bytes that a mesh's vertices carry.
#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorbel {

using Color = glm::vec4;

/// One vertex colour: four bytes, red, green, blue, alpha.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const Color32&) const = default;
};

/// Each channel clamped to [0, 1] and rounded to the nearest byte.
Color32 ToColor32(const Color& color);
/// Each byte divided by 255.
Color ToColor(Color32 color);

/// "#RRGGBB" or "#RRGGBBAA" (hex digits of either case) as a colour; absent for anything else.
std::optional<Color> ColorFromHex(std::string_view hex);
/// The colour as "#RRGGBB", or "#RRGGBBAA" when it is not fully opaque.
std::string ColorToHex(const Color& color);

}  // namespace zorbel
