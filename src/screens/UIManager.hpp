#pragma once
// The screen layer that stays up while levels come and go: the loader panel,
// the three exclusive panels (start, in game, finish), the settings menu and
// its button, the development level panel, the on-screen keyboard's slide, and
// the bracket screen of tournament levels, to which it forwards.
// The game controller and the level loader drive it; a level finds it by
// searching the loaded objects, and a level without one plays on without
// screens.
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/core/Ref.hpp"
#include "platform/tween/Tween.hpp"

#include <functional>

namespace zorbel {

class KeyboardInput;
class LookingForOpponents;
class RectTransform;
class ZorbelTournament;

class UIManager : public Behaviour {
public:
    enum class Panel { Start = 0, InGame = 1, Finish = 2 };

    Ref<GameObject> loader;
    Ref<GameObject> debugLevels;
    Ref<GameObject> startContainer;
    Ref<GameObject> inGameContainer;
    Ref<GameObject> finishGameContainer;
    Ref<GameObject> settingsMenuButton;
    Ref<GameObject> settingsMenu;
    Ref<KeyboardInput> keyboardInput;
    Ref<RectTransform> keyboardContainer;
    float keyboardOffsecreenPosition = -600;
    Ref<LookingForOpponents> lookingForOpponents;

    void ShowLoader();
    void HideLoader();
    /// Only in a development build, with the level panel set and its menu not force-disabled.
    bool CanShowDebugLevelMenu() const;
    /// Exactly one of the three panels is visible afterwards.
    void ShowPanel(Panel panel);
    void ToggleSettingsMenu(bool enable);
    /// Slides the keyboard in (true) or out (false), from wherever the slide stands.
    void SetKeyBoardEnabled(bool enabled);
    void TapToStartPressed();

    /// The opponent search; `callback` runs when the screen has hidden itself again. Without
    /// the screen it runs at once, so the tournament goes straight on to its first match.
    void ShowLookingForOpponents(ZorbelTournament& tournament, std::function<void()> callback);
    /// The round results; `callback` runs when the player has pressed continue. Without the
    /// screen it runs at once.
    void ShowRoundResults(ZorbelTournament& tournament, std::function<void()> callback);
    /// Hides the search and bracket screen, if there is one.
    void ResetLookingForOppeonents();

    /// The keyboard slide, for tests and the front ends; empty until first needed.
    const Tween& keyboardHide() const { return keyboardHide_; }

protected:
    void Start() override;

private:

    Tween keyboardHide_;
};

}  // namespace zorbel
