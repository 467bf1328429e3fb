/*
 * Spreads one colour set over lists of scene objects by finding their image, shadow and text
 * components and recolouring each. Both public entries end in the five-colour version, which works
 * through the general list first and the forced lists after it. The changes all meet in the two
 * Recolor functions, which share one map of tweens keyed by the component's address. Objects that
 * are gone and components that are absent are skipped.
 */
#include "players/UIColorSwitcher.hpp"

#include "platform/scene/World.hpp"
#include "platform/tween/TweenManager.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Shadow.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiTweens.hpp"

namespace zorbel {

void UIColorSwitcher::Switch(const UIColors::ColorSet& colorSet, bool animated) {
    Switch(colorSet.mainColor, colorSet.shadowColor, colorSet.textColor, colorSet.bgFillColor, colorSet.fillColor,
           animated);
}

void UIColorSwitcher::Switch(const Color& main, const Color& shadow, const Color& textColor, const Color& bgFill,
                             const Color& fill, bool animated) {
    ApplyToObjects(main, shadow, textColor, animated);
    ApplyForced(forceToMain, main, animated);
    // This list gives images the set's shadow colour; shadow components change only through the
    // general list.
    ApplyForced(forceToShadow, shadow, animated);
    ApplyForced(forceToBGFill, bgFill, animated);
    ApplyForced(forceToFill, fill, animated);
}

void UIColorSwitcher::ApplyToObjects(const Color& main, const Color& shadow, const Color& textColor, bool animated) {
    for (const Ref<GameObject>& ref : objectsToSwitch) {
        GameObject* object = ref.get();
        if (!object) continue;
        // A shadow follows its image: without one it keeps the colour it has.
        if (Image* image = object->GetComponent<Image>()) {
            Recolor(*image, main, animated);
            if (Shadow* effect = object->GetComponent<Shadow>()) Recolor(*effect, shadow, animated);
        }
        if (Text* text = object->GetComponent<Text>()) Recolor(*text, textColor, animated);
    }
}

void UIColorSwitcher::ApplyForced(const std::vector<Ref<GameObject>>& objects, const Color& color, bool animated) {
    for (const Ref<GameObject>& ref : objects) {
        GameObject* object = ref.get();
        if (!object) continue;
        if (Image* image = object->GetComponent<Image>()) Recolor(*image, color, animated);
    }
}

void UIColorSwitcher::Recolor(Graphic& graphic, const Color& color, bool animated) {
    // The first recolouring of a component creates an empty entry here. An object in both the
    // general list and a forced one passes here twice in one switch: the second pass ends the
    // tween the first one started.
    Tween& running = running_[&graphic];
    running.Kill();
    if (animated)
        running = UiTweens::Tint(graphic, color, animationDuration);
    else
        graphic.SetColor(color);
}

void UIColorSwitcher::Recolor(Shadow& shadow, const Color& color, bool animated) {
    Tween& running = running_[&shadow];
    running.Kill();
    if (!animated) {
        shadow.SetEffectColor(color);
        return;
    }
    // Owned by the shadow, so the tween never outlives the pointer it writes through.
    Shadow* s = &shadow;
    running = world().tweens().To(
        shadow, [s] { return s->effectColor(); }, [s](glm::vec4 c) { s->SetEffectColor(c); }, glm::vec4(color),
        animationDuration);
}

}  // namespace zorbel
