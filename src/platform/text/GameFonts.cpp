/*
 * Builds the face, then the atlas from it, and installs the face as the active metrics.
 */
#include "platform/text/GameFonts.hpp"

namespace zorbel {

GameFonts::GameFonts(std::string_view face)
    : face_(TrueTypeFontMetrics::FromResource(face)),
      atlas_(std::make_unique<GlyphAtlas>(std::vector<const TrueTypeFontMetrics*>{face_.get()},
                                          GlyphAtlas::GameCharacters())) {
    previous_ = FontMetrics::Install(face_.get());
}

// Runs before the members are destroyed, while the face still exists.
GameFonts::~GameFonts() { FontMetrics::Install(previous_); }

}  // namespace zorbel
