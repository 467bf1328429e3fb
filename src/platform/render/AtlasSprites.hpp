#pragma once
// A sprite atlas (the opponents' flags) as the picture source the screen
// layer draws images from: an image whose sprite names a picture of the
// atlas shows that picture. Decoding the flag atlas takes about 140 ms, and
// only a tournament's bracket shows flags, so it can be decoded on a thread
// of its own while the game starts: until it is done no sprite is found (an
// image shows its plain shape), then the version moves on and the renderer
// uploads the pictures.
#include "platform/render/SpriteSource.hpp"
#include "platform/render/SpriteAtlas.hpp"

#include <functional>
#include <future>
#include <optional>

namespace zorbel {

class AtlasSprites : public SpriteSource {
public:
    explicit AtlasSprites(SpriteAtlas atlas) : atlas_(std::move(atlas)), version_(2) {}
    /// Runs `load` on a thread of its own; an AtlasError it throws is logged and leaves no sprites.
    explicit AtlasSprites(std::function<SpriteAtlas()> load);
    /// Waits for a load still running.
    ~AtlasSprites() override;

    int width() const override { return Ready() ? atlas_->width() : 0; }
    int height() const override { return Ready() ? atlas_->height() : 0; }
    const std::vector<std::uint8_t>& pixels() const override { return Ready() ? atlas_->pixels() : empty_; }
    std::optional<Rect> UvOf(const std::string& sprite) const override {
        return Ready() ? atlas_->UvOf(sprite) : std::nullopt;
    }
    std::uint32_t version() const override {
        Ready();
        return version_;
    }
    /// Whether the pictures are in (false while loading, and for good after a failed load).
    bool Ready() const;
    /// Blocks until a load still running has ended, for a picture that must not depend on timing.
    void Wait() const {
        if (loading_.valid()) loading_.wait();
        Ready();
    }

private:
    mutable std::optional<SpriteAtlas> atlas_;
    mutable std::future<SpriteAtlas> loading_;
    mutable std::uint32_t version_ = 1;
    std::vector<std::uint8_t> empty_;
};

}  // namespace zorbel
