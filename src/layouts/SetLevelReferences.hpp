#pragma once
// Connects a freshly loaded level to the main scene's shared components (the
// keyboard, the dictionary service, the cameras) and then opens it: the
// opponent search in a tournament, the seating otherwise. Subscriptions made
// on the level's controller end with it when the level is unloaded.
#include "platform/core/Event.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"

#include <string>

namespace zorbel {

class BombTimer;
class KeyboardInput;
class RoundStartLabel;
class SpeechBubble;
class StartGameCountdown;
class TurnReview;
class TurnSuggestions;
class UILevelProgressBar;
class WordRuleLabel;
class Zorbel;
class ZorbelDictionary;

/// With one in the world, a loaded level waits on the start screen until the player taps it (the
/// game's start, GameStates::StartGame) before it opens: the window and the page, where a player
/// looks at the start screen, register it; a run nobody watches, or one with its own start (the
/// terminal), leaves it out and every level opens as soon as it is loaded.
struct StartOnTap {};

class SetLevelReferences : public Behaviour {
public:
    Ref<UILevelProgressBar> uiLevelProgressBar;
    Ref<KeyboardInput> keyboardInput;
    Ref<ZorbelDictionary> zorbelDictionary;
    Ref<WordRuleLabel> wordRuleLabel;
    Ref<BombTimer> bombTimer;
    Ref<SpeechBubble> speechBubble;
    Ref<RoundStartLabel> roundStartLabel;
    Ref<StartGameCountdown> startGameCountdown;
    Ref<TurnSuggestions> turnSuggestions;
    Ref<TurnReview> turnReview;

    /// Wires the level that has just loaded; called in the frame its load is done.
    void LoadReferences();
    /// Shows the in-game panel and starts the level's opening. The labels subscribe to the
    /// controller here and in LoadReferences in a fixed order, which is the order in which
    /// its before-round-started event reaches them: rule label, round start label, countdown.
    void AfterLevelLoad();
    /// Opens the level at once, or with StartOnTap and the start screen up, at the game's start.
    void OpenWhenStarted();
    /// The game has started (the start screen's tap): a level waiting for it opens now.
    void OnGameStarted();
    /// True while a loaded level waits for the start screen's tap.
    bool waitingForStart() const { return waitingForStart_; }

    /// The controller wired last; absent before the first level or after its unload.
    Zorbel* controller() const { return controller_.get(); }
    /// The camera set the last wired level asked for: "Default", "1v1" or "4:5".
    const std::string& cameraSetName() const { return cameraSetName_; }

    /// "Default" for three or more seats; for two, "4:5" in the demo mode and "1v1" otherwise.
    static std::string CameraSetFor(int playerCount, bool demoMode);

private:
    Ref<Zorbel> controller_;
    std::string cameraSetName_;
    bool waitingForStart_ = false;
    Connection startTapped_;
};

}  // namespace zorbel
