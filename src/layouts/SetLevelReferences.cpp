/*
 * Hands a newly loaded level's controller to the shared keyboard, dictionary, camera and display
 * components, then opens play at once or on the game's start event. LoadReferences finds the
 * controller through the level's container and keeps it in controller_, which AfterLevelLoad
 * reads, so wiring has to come first. OpenWhenStarted either goes straight to AfterLevelLoad or
 * sets waitingForStart_ and subscribes, leaving OnGameStarted to finish the job.
 */
#include "layouts/SetLevelReferences.hpp"

#include "layouts/LevelConnections.hpp"
#include "layouts/LevelContainer.hpp"
#include "layouts/SoundConnections.hpp"
#include "flow/GameStates.hpp"
#include "screens/BombTimer.hpp"
#include "screens/RoundStartLabel.hpp"
#include "screens/StartGameCountdown.hpp"
#include "screens/TurnReview.hpp"
#include "screens/TurnSuggestions.hpp"
#include "screens/WordRuleLabel.hpp"
#include "game/Zorbel.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"
#include "players/CPIVideoController.hpp"
#include "players/CustomInput.hpp"
#include "players/KeyboardInput.hpp"
#include "players/SpeechBubble.hpp"
#include "players/ZorbelPlayer.hpp"
#include "screens/CameraSwitcher.hpp"
#include "screens/UILevelProgressBar.hpp"
#include "screens/UIManager.hpp"
#include "words/ZorbelDictionary.hpp"

#include <utility>

namespace zorbel {

std::string SetLevelReferences::CameraSetFor(int playerCount, bool demoMode) {
    // The seat count outranks the demo mode: 3 seats in the demo still give "Default", while 2
    // give "4:5".
    if (playerCount > 2) return "Default";
    return demoMode ? "4:5" : "1v1";
}

void SetLevelReferences::LoadReferences() {
    auto* container = world().FindObjectOfType<LevelContainer>();
    if (!container) {
        Log::Error("The loaded level has no LevelContainer; it is not wired");
        return;
    }
    if (uiLevelProgressBar) uiLevelProgressBar->player = container->player;
    Zorbel* zorbel = container->GetComponent<Zorbel>();
    // Stored before the null check, so a container without a controller leaves this empty instead
    // of still naming the previous level's.
    controller_ = zorbel;
    if (!zorbel) {
        Log::Error("The level's LevelContainer has no game controller; it is not wired");
        return;
    }
    ConnectController(*zorbel, world());
    ConnectLevelSounds(*zorbel, world());
    if (keyboardInput) {
        keyboardInput->zorbel = zorbel;
        keyboardInput->AddListeners();
    }
    // The callback captures its own copy of the keyboard reference and not `this`. A seat that is
    // no ZorbelPlayer skips the bubble but still gets its sounds.
    zorbel->fitSeat = [keys = keyboardInput](ZorbelSeat& seat) {
        // The bomb holder's word shows on the keyboard's bubble, read when the seat is placed.
        if (ZorbelPlayer* player = AsPlayer(&seat); player && keys) player->sharedBubble = keys->speechBubble;
        ConnectSeatSounds(seat);
    };
    zorbel->dictionary = zorbelDictionary.get();
    zorbel->InitDictionary();
    if (turnSuggestions) turnSuggestions->Follow(*zorbel, zorbelDictionary.get());
    if (turnReview) turnReview->Follow(*zorbel, zorbelDictionary.get());
    if (wordRuleLabel) wordRuleLabel->Init(*zorbel);
    cameraSetName_ = CameraSetFor(zorbel->playerCount, CPIVideoController::isEnabled());
    CameraSwitcher::SetCameraSet(cameraSetName_);
    CameraSwitcher::SetTarget(container->cameraFollowTarget.get(), container->cameraLookAtTarget.get());
    CameraSwitcher::SwitchToDefault();
    if (bombTimer) bombTimer->zorbel = zorbel;
    if (speechBubble) speechBubble->zorbel = zorbel;
    if (roundStartLabel) roundStartLabel->zorbel = zorbel;
}

void SetLevelReferences::OpenWhenStarted() {
    auto* ui = world().FindObjectOfType<UIManager>();
    GameStates* states = GameStates::Instance();
    // A start container that is itself active but sits under a hidden parent does not count as up,
    // and the level opens now.
    if (world().services().Find<StartOnTap>() && states && ui && ui->startContainer &&
        ui->startContainer->activeInHierarchy()) {
        // The start screen's tap starts the game (as the start panel's button and touch area do).
        waitingForStart_ = true;
        startTapped_ = states->OnGameStart.Subscribe([this] { OnGameStarted(); });
        return;
    }
    AfterLevelLoad();
}

void SetLevelReferences::OnGameStarted() {
    // Reading the flag also clears it, so a repeated start event does not open the level again.
    if (!std::exchange(waitingForStart_, false)) return;
    AfterLevelLoad();
}

void SetLevelReferences::AfterLevelLoad() {
    // Both are reset here too because a direct call can open a level that is still waiting; a
    // later tap must not open it twice.
    waitingForStart_ = false;
    startTapped_.Disconnect();
    if (auto* ui = world().FindObjectOfType<UIManager>()) ui->ShowPanel(UIManager::Panel::InGame);
    Zorbel* zorbel = controller_.get();
    if (!zorbel) return;
    if (zorbel->isTournament)
        zorbel->ShowLookingForOpponents();
    else
        zorbel->ArrangePlayers();
    CustomInput::EnableInput();
    // These two use the controller LoadReferences gave them; the countdown gets it as an argument.
    if (speechBubble) speechBubble->AddListeners();
    if (roundStartLabel) roundStartLabel->AddListeners();
    if (startGameCountdown) startGameCountdown->AddListeners(*zorbel);
}

}  // namespace zorbel
