#pragma once
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/core/Ref.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/core/Color.hpp"
#include "players/UIColors.hpp"

#include <unordered_map>
#include <vector>

namespace zorbel {

class Graphic;
class Shadow;

/// Recolours one screen element for the seat whose turn it is. The listed
/// objects take the set whole: their image the main colour, the image's
/// shadow the shadow colour, their text the text colour. The forced lists
/// give an image one colour of the set and are applied last, so an object in
/// both ends with the forced colour. A change is made at once or as a short
/// colour tween; a new change cuts short the tweens of the one before on the
/// same image, shadow or text, so a quick second change is never undone.
class UIColorSwitcher : public Behaviour {
public:
    static constexpr double animationDuration = 0.15;

    std::vector<Ref<GameObject>> objectsToSwitch;
    std::vector<Ref<GameObject>> forceToMain;
    std::vector<Ref<GameObject>> forceToShadow;
    std::vector<Ref<GameObject>> forceToBGFill;
    std::vector<Ref<GameObject>> forceToFill;

    void Switch(const UIColors::ColorSet& colorSet, bool animated);
    void Switch(const Color& main, const Color& shadow, const Color& textColor, const Color& bgFill,
                const Color& fill, bool animated);

private:
    void ApplyToObjects(const Color& main, const Color& shadow, const Color& textColor, bool animated);
    void ApplyForced(const std::vector<Ref<GameObject>>& objects, const Color& color, bool animated);
    void Recolor(Graphic& graphic, const Color& color, bool animated);
    void Recolor(Shadow& shadow, const Color& color, bool animated);

    /// The running tween of each recoloured image, shadow and text.
    std::unordered_map<const void*, Tween> running_;
};

}  // namespace zorbel
