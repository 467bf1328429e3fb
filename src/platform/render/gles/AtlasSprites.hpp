#pragma once
// A sprite atlas (the opponents' flags) as the picture source the screen
// layer draws images from: an image whose sprite names a picture of the
// atlas shows that picture.
#include "platform/render/gles/SpriteSource.hpp"
#include "platform/ui/SpriteAtlas.hpp"

#include <utility>

namespace zorbel {

class AtlasSprites : public SpriteSource {
public:
    explicit AtlasSprites(SpriteAtlas atlas) : atlas_(std::move(atlas)) {}

    int width() const override { return atlas_.width(); }
    int height() const override { return atlas_.height(); }
    const std::vector<std::uint8_t>& pixels() const override { return atlas_.pixels(); }
    std::optional<Rect> UvOf(const std::string& sprite) const override { return atlas_.UvOf(sprite); }

private:
    SpriteAtlas atlas_;
};

}  // namespace zorbel
