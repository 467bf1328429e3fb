#include "layouts/LevelConnections.hpp"

#include <algorithm>

#include "flow/DailyTable.hpp"
#include "flow/LevelLoader.hpp"
#include "flow/ScoreManager.hpp"
#include "game/FakeFlags.hpp"
#include "game/FakeNames.hpp"
#include "game/ListShuffle.hpp"
#include "game/Zorbel.hpp"
#include "layouts/SetLevelReferences.hpp"
#include "platform/scene/World.hpp"
#include "players/CustomInput.hpp"
#include "players/ZorbelPlayer.hpp"
#include "game/GameSettings.hpp"
#include "screens/CoinStack.hpp"
#include "screens/CoinToChestAnimator.hpp"
#include "screens/ParticleSystemHelper.hpp"
#include "screens/PlayerCoinsLabel.hpp"
#include "screens/UIManager.hpp"
#include "screens/VFXTemplates.hpp"
#include "platform/random/Random.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "words/Utf8.hpp"

namespace zorbel {
namespace {

constexpr int kPiledCoins = 15;

// How long a catch's dust hangs in the air before its copy goes.
constexpr float kCatchPuffLife = 0.8f;

// The catch ends half the flight after the seat took the bomb (the throw's rise is the other half).
Routine PuffOnCatch(Ref<Transform> hands, double after) {
    co_await Wait::Seconds(after);
    if (hands) VFXTemplates::SpawnCollisionVFX(hands->position(), kCatchPuffLife);
}

// The fuse burns while a seat may type and goes out while the bomb is in the air or the game
// waits, so the sparks say what the timer bar says.
class FuseWhileTiming : public Behaviour {
public:
    Ref<Zorbel> zorbel;

protected:
    void LateUpdate() override {
        const bool timing = zorbel && zorbel->currentState() == Zorbel::State::WaitingForInput;
        if (timing == burning_) return;
        burning_ = timing;
        if (timing)
            ParticleSystemHelper::StartAllParticles(gameObject());
        else
            ParticleSystemHelper::StopAllParticles(gameObject());
    }

private:
    bool burning_ = true;
};

}  // namespace

namespace {

// Everything a table's deal draws on starts again from the day's seed, before the level's wiring
// shuffles its letters and its seating draws names, flags and models: the same day deals the
// same table, whatever was drawn before it in the run.
void DealDailyTable(std::uint64_t seed) {
    Random::InitState(seed);
    ListShuffle::Reset();
    FakeNames::Restart();
    if (FakeFlags* flags = FakeFlags::Instance()) flags->Restart();
}

void ConnectDailyTable(Zorbel& controller, World& world) {
    DailyTable* daily = world.services().Find<DailyTable>();
    if (!daily) return;
    KeyValueStore& store = world.store();
    const LifeToken level = controller.token();
    controller.OnGameStart.Subscribe(level, [daily, &store] { daily->BeginGame(store); });
    controller.OnWordAccepted.Subscribe(level, [daily, &store, c = Ref<Zorbel>(controller)](ZorbelSeat& seat,
                                                                                             const std::string& word) {
        if (c && c->actualPlayer() == &seat) daily->WordPlayed(store, static_cast<int>(utf8::Length(word)));
    });
    controller.OnShowFinishPanel.Subscribe(level, [daily, &store] { daily->EndGame(store, ScoreManager::GetLevelWon()); });
}

}  // namespace

void ConnectLevelLoader(LevelLoader& loader, UIManager* ui, SetLevelReferences* references) {
    // First of the loaded level's listeners, so the deal is made before the wiring draws on it.
    if (const DailyTable* daily = loader.world().services().Find<DailyTable>())
        loader.OnLevelLoaded.Subscribe(loader.token(), [seed = daily->seed()] { DealDailyTable(seed); });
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
    ConnectDailyTable(controller, world);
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
    // A won game piles the player's coins up on the table, behind the finish panel's count; at most
    // fifteen, so the pile is done before the next-level button is pressed.
    controller.OnGameEnd.Subscribe(controller.token(), [&controller] {
        ZorbelPlayer* human = AsPlayer(controller.actualPlayer());
        auto* stacks = controller.gameObject().GetComponentInChildren<CoinStack>();
        if (!human || !human->isActiveInGame() || !stacks || !human->coinToChestAnimator) return;
        stacks->AddCoins(std::min(kPiledCoins, human->coinToChestAnimator->coinCount));
    });
    controller.OnPlayerChange.Subscribe(controller.token(), [](ZorbelSeat& seat) {
        ZorbelPlayer* player = AsPlayer(&seat);
        if (!player || !player->bombParent) return;
        player->StartRoutine(PuffOnCatch(player->bombParent, GameSettings::Values().throwBombDuration * 0.5));
    });
    if (GameObject* bomb = controller.bomb.get(); bomb && !bomb->GetComponent<FuseWhileTiming>())
        bomb->AddComponent<FuseWhileTiming>().zorbel = Ref<Zorbel>(controller);
    controller.stealOpponentCoins = [](ZorbelSeat& winner, ZorbelSeat& opponent) -> RoutineHandle {
        ZorbelPlayer* winnerSeat = AsPlayer(&winner);
        ZorbelPlayer* opponentSeat = AsPlayer(&opponent);
        auto* chest = winnerSeat ? dynamic_cast<CoinToChestAnimator*>(winnerSeat->coinToChestAnimator.get()) : nullptr;
        if (!chest || !opponentSeat) return {};
        return chest->StartRoutine(chest->StealCoins_CR(Ref<ZorbelPlayer>(opponentSeat), nullptr));
    };
}

}  // namespace zorbel
