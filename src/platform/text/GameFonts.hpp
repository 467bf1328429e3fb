#pragma once
// The window's type: the game's face measured and rasterised once, installed
// as the metrics every text lays out with for as long as this object lives.
// It must be made before the scene's texts are first laid out, since a text
// keeps its layout until the text itself changes.
#include "platform/text/GlyphAtlas.hpp"
#include "platform/text/TrueTypeFontMetrics.hpp"

#include <memory>
#include <string_view>

namespace zorbel {

class GameFonts {
public:
    /// Throws FontError when the face is not among the resources.
    explicit GameFonts(std::string_view face = "fonts/Lato-Black");
    ~GameFonts();
    GameFonts(const GameFonts&) = delete;
    GameFonts& operator=(const GameFonts&) = delete;

    const TrueTypeFontMetrics& face() const { return *face_; }
    const GlyphAtlas& atlas() const { return *atlas_; }

private:
    std::unique_ptr<TrueTypeFontMetrics> face_;
    std::unique_ptr<GlyphAtlas> atlas_;
    const FontMetrics* previous_ = nullptr;
};

}  // namespace zorbel
