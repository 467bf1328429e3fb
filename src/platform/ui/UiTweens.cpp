/*
 * Builds each tween from a getter, a setter, an end value and a duration, and hands it to the
 * tweens of the component's own world with that component as owner. Values go through the
 * components' ordinary setters, so their clamping and change checks still apply.
 */
#include "platform/ui/UiTweens.hpp"

#include "platform/scene/World.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"

namespace zorbel {

// The getters and setters keep a raw pointer: a tween owned by the component never calls
// them once that component is gone.

Tween UiTweens::Tint(Graphic& graphic, const Color& end, double duration) {
    // On a Text each new colour marks the layout dirty, so vertices written back with
    // WriteVertices are lost while this plays.
    Graphic* g = &graphic;
    return graphic.world().tweens().To(
        graphic, [g] { return g->color(); }, [g](glm::vec4 c) { g->SetColor(c); }, glm::vec4(end), duration);
}

Tween UiTweens::Fade(Graphic& graphic, float endAlpha, double duration) {
    Graphic* g = &graphic;
    return graphic.world().tweens().To(
        graphic, [g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, endAlpha, duration);
}

Tween UiTweens::Fill(Image& image, float end, double duration) {
    Image* i = &image;
    return image.world().tweens().To(
        image, [i] { return i->fillAmount(); }, [i](float v) { i->SetFillAmount(v); }, end, duration);
}

// Both x and y are written together, so a change made elsewhere to either is overwritten.
Tween UiTweens::AnchorMove(RectTransform& rect, const glm::vec2& end, double duration) {
    RectTransform* r = &rect;
    return rect.world().tweens().To(
        rect, [r] { return r->anchoredPosition(); }, [r](glm::vec2 p) { r->SetAnchoredPosition(p); }, end,
        duration);
}

Tween UiTweens::AnchorMoveY(RectTransform& rect, float end, double duration) {
    // The setter reads x afresh at each write, so a move along x can run beside this one.
    RectTransform* r = &rect;
    return rect.world().tweens().To(
        rect, [r] { return r->anchoredPosition().y; },
        [r](float y) { r->SetAnchoredPosition({r->anchoredPosition().x, y}); }, end, duration);
}

}  // namespace zorbel
