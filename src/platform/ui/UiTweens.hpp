#pragma once
// Tweens of the screen layer: a graphic's colour or alpha (images and texts
// alike), an image's fill amount and an element's anchored position. Each is
// owned by the component it moves, so it dies with that component or its
// object, starts from the value the component has when the tween starts, and
// plays from the next tween phase on, with the default ease unless one is set.
#include "platform/tween/Tween.hpp"
#include "platform/core/Color.hpp"

#include <glm/vec2.hpp>

namespace zorbel {

class Graphic;
class Image;
class RectTransform;

class UiTweens {
public:
    /// All four channels of the colour, alpha included.
    static Tween Tint(Graphic& graphic, const Color& end, double duration);
    /// Only the alpha; red, green and blue stay free for other changes meanwhile.
    static Tween Fade(Graphic& graphic, float endAlpha, double duration);
    /// The fill amount, kept within [0, 1] by the image.
    static Tween Fill(Image& image, float end, double duration);
    static Tween AnchorMove(RectTransform& rect, const glm::vec2& end, double duration);
    /// Only the anchored y; x stays free.
    static Tween AnchorMoveY(RectTransform& rect, float end, double duration);
};

}  // namespace zorbel
