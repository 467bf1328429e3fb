#include "layouts/SoundConnections.hpp"

#include "flow/SoundEffects.hpp"
#include "game/Zorbel.hpp"
#include "layouts/TurnSounds.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/Button.hpp"
#include "players/KeyboardButtonController.hpp"
#include "players/KeyboardController.hpp"
#include "players/ZorbelPlayer.hpp"
#include "screens/CoinToChestAnimator.hpp"
#include "screens/SettingsMenu.hpp"
#include "screens/StartGameCountdown.hpp"

namespace zorbel {
namespace {

// A computer's word is heard, but the player's own is the one that should ring out.
constexpr float kComputerWordGain = 0.6f;

void Play(SoundCue cue, float gain = 1) {
    if (SoundEffects* sounds = SoundEffects::Instance()) sounds->Play(cue, gain);
}

std::function<void()> Cue(SoundCue cue) {
    return [cue] { Play(cue); };
}

bool HumanWon(const Zorbel& game) {
    const ZorbelSeat* human = game.actualPlayer();
    return human && human->isActiveInGame();
}

}  // namespace

void ConnectMainSceneSounds(World& world, KeyboardController* keyboard, SettingsMenu* settings,
                            StartGameCountdown* countdown) {
    if (keyboard) {
        const LifeToken keys = keyboard->token();
        keyboard->OnKeyPressed.Subscribe(keys, [](const std::string&) { Play(SoundCue::KeyTap); });
        keyboard->OnDelete.Subscribe(keys, Cue(SoundCue::KeyTap));
        keyboard->OnSubmit.Subscribe(keys, Cue(SoundCue::KeyTap));
    }
    // The keys have their own tap through the keyboard's events, whichever way a key is pressed.
    // Subscribed after each button's own action, so the sound switch's button is heard only
    // when it has just turned sound on.
    for (Button* button : world.FindObjectsOfType<Button>(true))
        if (!button->GetComponent<KeyboardButtonController>())
            button->onClick.Subscribe(button->token(), Cue(SoundCue::ButtonTap));
    if (settings)
        settings->OnSoundToggled.Subscribe(settings->token(), [](bool on) {
            if (SoundEffects* sounds = SoundEffects::Instance(); sounds && !on) sounds->SilenceAll();
        });
    if (countdown)
        countdown->OnCount.Subscribe(countdown->token(), [](int count) {
            Play(count > 0 ? SoundCue::CountdownBeep : SoundCue::CountdownGo);
        });
}

void ConnectLevelSounds(Zorbel& controller, World& world) {
    const LifeToken level = controller.token();
    Ref<Zorbel> game(controller);
    controller.OnWordAccepted.Subscribe(level, [game](ZorbelSeat& seat, const std::string&) {
        Play(SoundCue::WordAccepted, game && game->actualPlayer() == &seat ? 1 : kComputerWordGain);
    });
    controller.OnWordValidation.Subscribe(level, [](bool accepted, const std::string&) {
        if (!accepted) Play(SoundCue::WordRefused);
    });
    controller.OnSeatBlownUp.Subscribe(level, [](ZorbelSeat&) { Play(SoundCue::Explosion); });
    // A won match of a tournament is heard as it is won; the game's end after the final then
    // adds nothing. A lost match, and a table game either way, are heard at the game's end.
    controller.OnTournamentRoundFinished.Subscribe(level, Cue(SoundCue::MatchWon));
    controller.OnGameEnd.Subscribe(level, [game] {
        if (!game) return;
        const bool won = HumanWon(*game);
        if (won && game->currentTournament()) return;
        Play(won ? SoundCue::MatchWon : SoundCue::MatchLost);
    });
    if (auto* turn = world.FindObjectOfType<TurnSounds>()) turn->zorbel = controller;
}

void ConnectSeatSounds(ZorbelSeat& seat) {
    ZorbelPlayer* player = AsPlayer(&seat);
    auto* chest = player ? dynamic_cast<CoinToChestAnimator*>(player->coinToChestAnimator.get()) : nullptr;
    if (!chest) return;
    chest->OnCoinLanded.Subscribe(chest->token(), Cue(SoundCue::CoinInChest));
    chest->OnStealStarted.Subscribe(chest->token(), [](int) { Play(SoundCue::Steal); });
}

}  // namespace zorbel
