#pragma once
// Pictures packed into one RGBA bitmap, found by name: the flags beside the
// computer opponents are one atlas, so that every flag of the bracket shares
// one texture and batches with the rest of the screen layer. The index beside
// the bitmap is text: a header "atlas WIDTH HEIGHT", then one line per
// picture, "NAME X Y WIDTH HEIGHT" in pixels from the top-left corner.
#include "platform/core/Rect.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

class AtlasError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SpriteAtlas {
public:
    /// Decodes the PNG and reads the index; `name` only labels errors. Throws AtlasError for a
    /// picture that does not decode, an index line that does not parse, a rectangle that leaves
    /// the bitmap, or an index made for a bitmap of another size.
    SpriteAtlas(std::string_view png, std::string_view index, std::string name = "atlas");

    /// The flag pictures embedded from resources/flags/; a flag's name is "flags/" and the
    /// picture's stem, as the opponents' tables write it. Throws AtlasError when missing.
    static SpriteAtlas Flags();

    int width() const { return width_; }
    int height() const { return height_; }
    /// Four bytes per pixel (RGBA, not premultiplied), rows top first.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    /// The picture's rectangle in pixels, y down from the top row; absent for an unknown name.
    std::optional<Rect> Find(std::string_view name) const;
    /// The same rectangle in texture coordinates (0 to 1, y down).
    std::optional<Rect> UvOf(std::string_view name) const;
    /// Every picture's name, sorted.
    std::vector<std::string> Names() const;

private:
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::map<std::string, Rect, std::less<>> rects_;
};

}  // namespace zorbel
