#pragma once
// Where the renderer finds the screen layer's pictures (flags, icons): one
// RGBA bitmap and the rectangle of each named sprite in it, in texture
// coordinates. The atlas is built elsewhere; the renderer only uploads the
// bitmap and reads the rectangles.
#include "platform/core/Rect.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zorbel {

class SpriteSource {
public:
    virtual ~SpriteSource() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    /// Four bytes per texel (RGBA), row 0 at the top.
    virtual const std::vector<std::uint8_t>& pixels() const = 0;
    virtual std::optional<Rect> UvOf(const std::string& sprite) const = 0;
    virtual std::uint32_t version() const { return 1; }
};

}  // namespace zorbel
