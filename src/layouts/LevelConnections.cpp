#include "layouts/LevelConnections.hpp"

#include "flow/LevelLoader.hpp"
#include "game/Zorbel.hpp"
#include "layouts/SetLevelReferences.hpp"
#include "platform/scene/World.hpp"
#include "players/CustomInput.hpp"
#include "players/ZorbelPlayer.hpp"
#include "screens/CoinToChestAnimator.hpp"
#include "screens/PlayerCoinsLabel.hpp"
#include "screens/UIManager.hpp"

namespace zorbel {

void ConnectLevelLoader(LevelLoader& loader, UIManager* ui, SetLevelReferences* references) {
    if (ui) {
        loader.OnLoaderShown.Subscribe(ui->token(), [ui](bool shown) {
            if (shown)
                ui->ShowLoader();
            else
                ui->HideLoader();
        });
        loader.OnShowStartPanel.Subscribe(ui->token(), [ui] { ui->ShowPanel(UIManager::Panel::Start); });
        loader.canShowDebugLevelMenu = [screens = Ref<UIManager>(ui)] { return screens && screens->CanShowDebugLevelMenu(); };
    }
    if (references) {
        loader.OnLevelLoaded.Subscribe(references->token(), [references] { references->LoadReferences(); });
        loader.OnLevelReady.Subscribe(references->token(), [references] { references->OpenWhenStarted(); });

    }
}

void ConnectController(Zorbel& controller, World& world) {
    if (UIManager* ui = world.FindObjectOfType<UIManager>()) {
        const LifeToken screens = ui->token();
        controller.OnShowLookingForOpponents.Subscribe(screens, [ui](ZorbelTournament& t, std::function<void()> done) {
            ui->ShowLookingForOpponents(t, std::move(done));
        });
        controller.OnShowRoundResults.Subscribe(screens, [ui](ZorbelTournament& t, std::function<void()> done) {
            ui->ShowRoundResults(t, std::move(done));
        });
        controller.OnResetLookingForOpponents.Subscribe(screens, [ui] { ui->ResetLookingForOppeonents(); });
        controller.OnKeyboardEnabledChange.Subscribe(screens, [ui](bool enabled) { ui->SetKeyBoardEnabled(enabled); });
        controller.OnShowFinishPanel.Subscribe(screens, [ui] { ui->ShowPanel(UIManager::Panel::Finish); });
    }
    // Whether or not there are screens to show it, the finish panel's moment is the level's end:
    // the level it goes on to is stored, and what it won is banked.
    controller.OnShowFinishPanel.Subscribe(controller.token(), [] {
        LevelLoader::StoreFinishedLevel();
        LevelLoader::BankFinishedLevel();
    });
    if (auto* coins = world.FindObjectOfType<PlayerCoinsLabel>(true)) coins->zorbel = controller;
    controller.OnGameEnd.Subscribe(controller.token(), [] {
        if (CustomInput* input = CustomInput::Instance()) input->DisableInput();
    });
    controller.stealOpponentCoins = [](ZorbelSeat& winner, ZorbelSeat& opponent) -> RoutineHandle {
        ZorbelPlayer* winnerSeat = AsPlayer(&winner);
        ZorbelPlayer* opponentSeat = AsPlayer(&opponent);
        auto* chest = winnerSeat ? dynamic_cast<CoinToChestAnimator*>(winnerSeat->coinToChestAnimator.get()) : nullptr;
        if (!chest || !opponentSeat) return {};
        return chest->StartRoutine(chest->StealCoins_CR(Ref<ZorbelPlayer>(opponentSeat), nullptr));
    };
}

}  // namespace zorbel
