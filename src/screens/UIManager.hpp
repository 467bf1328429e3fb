#pragma once
#include "platform/scene/Behaviour.hpp"

#include <functional>

namespace zorbel {

class ZorbelTournament;

/// The screen layer that stays up while levels come and go: the panels, the
/// on-screen keyboard's slide, the opponent search and bracket screens. Only
/// the operations the game controller drives are declared so far; the panels
/// themselves come with the screens. A level finds it by searching the loaded
/// objects, and a level without one plays on without screens.
class UIManager : public Behaviour {
public:
    enum class Panel { Start = 0, InGame = 1, Finish = 2 };

    /// Shows the opponent search for the bracket; `callback` runs once, when the screen has hidden itself.
    virtual void ShowLookingForOpponents(ZorbelTournament& tournament, std::function<void()> callback) = 0;
    /// Shows the bracket after a won round; `callback` runs once, when the player presses continue.
    virtual void ShowRoundResults(ZorbelTournament& tournament, std::function<void()> callback) = 0;
    /// Hides the search and bracket screen.
    virtual void ResetLookingForOppeonents() = 0;
    /// Slides the on-screen keyboard in or out.
    virtual void SetKeyBoardEnabled(bool enabled) = 0;
    /// Shows one of the three exclusive panels.
    virtual void ShowPanel(Panel panel) = 0;
};

}  // namespace zorbel
