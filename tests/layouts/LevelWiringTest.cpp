// The level wiring as it ships: the real main scene and levels, connected by
// SetLevelReferences when the loader hands each level over. Each test checks
// what a line of the wiring does, so a line dropped or moved before the thing
// it needs shows here.
#include "flow/LevelLoader.hpp"
#include "game/Zorbel.hpp"
#include "layouts/GameLayout.hpp"
#include "layouts/LevelContainer.hpp"
#include "layouts/SetLevelReferences.hpp"
#include "platform/camera/VirtualCamera.hpp"
#include "platform/files/Files.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"
#include "platform/store/MemoryStore.hpp"
#include "platform/ui/Text.hpp"
#include "players/CustomInput.hpp"
#include "players/KeyboardController.hpp"
#include "players/KeyboardInput.hpp"
#include "screens/CameraSwitcher.hpp"
#include "screens/LookingForOpponents.hpp"
#include "screens/RoundStartLabel.hpp"
#include "screens/StartGameCountdown.hpp"
#include "screens/UIManager.hpp"
#include "screens/WordRuleLabel.hpp"
#include "words/WordListTestSupport.hpp"

#include "layouts/ShippedGameTestSupport.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorbel {
namespace {

class LevelWiringTest : public testing::ShippedGame {
protected:
    /// Until the level scene named `name` (any, when empty) is loaded and wired.
    void WaitForLevel(const std::string& name = "") {
        ASSERT_TRUE(RunUntil([&] {
            Zorbel* z = controller();
            return z && (name.empty() || z->gameObject().scene()->name() == name) &&
                   !LevelLoader::Instance()->isLoading();
        }, 5));
    }
    /// The stored level number of the first shipped tournament; the countdown runs in tournaments only.
    int FirstTournament() const {
        const auto& levels = layout.levels();
        for (std::size_t i = 0; i < levels.size(); ++i)
            if (levels[i].values.isTournament) return static_cast<int>(i) + 1;
        ADD_FAILURE() << "no shipped tournament";
        return 1;
    }

    /// Every camera set's table shot films the loaded level's targets; only the current set is on.
    void ExpectCamerasOn(const LevelContainer& level) {
        CameraSwitcher* cameras = CameraSwitcher::Instance();
        ASSERT_NE(cameras, nullptr);
        ASSERT_NE(level.cameraFollowTarget.get(), nullptr);
        int tableShots = 0;
        for (std::size_t i = 0; i < cameras->cameraSets.size(); ++i) {
            const CameraSet& set = cameras->cameraSets[i];
            if (VirtualCamera* table = set.playerZoomOutCamera.get()) {
                ++tableShots;
                EXPECT_EQ(table->follow(), level.cameraFollowTarget.get()) << set.name;
                EXPECT_EQ(table->lookAt(), level.cameraLookAtTarget.get()) << set.name;
            }
            if (set.container) {
                EXPECT_EQ(set.container->activeSelf(), static_cast<int>(i) == cameras->currentCameraSetIndex)
                    << set.name;
            }
        }
        EXPECT_GT(tableShots, 0);
        const CameraSet& current = cameras->cameraSets[static_cast<std::size_t>(cameras->currentCameraSetIndex)];
        EXPECT_EQ(current.name, SetLevelReferences::CameraSetFor(controller()->playerCount, false));
        ASSERT_NE(current.playerZoomOutCamera.get(), nullptr);
        EXPECT_TRUE(current.playerZoomOutCamera->gameObject().activeSelf()) << "the table shot is live";
    }
};

TEST_F(LevelWiringTest, TheTableShotsFilmEachLoadedLevelsTargets) {
    LoadMain();
    WaitForLevel();
    ExpectCamerasOn(*controller()->GetComponent<LevelContainer>());

    // The next level brings targets of its own; the shots leave the unloaded level's.
    LevelLoader::LoadNextLevel();
    WaitForLevel(layout.levels()[1].name);
    ExpectCamerasOn(*controller()->GetComponent<LevelContainer>());
}

TEST_F(LevelWiringTest, AWordRefusedOnTheKeyboardShowsTheRefusalThere) {
    LoadMain();
    WaitForLevel();
    Zorbel& z = *controller();
    ASSERT_TRUE(RunUntil([&] { return z.currentState() == Zorbel::State::WaitingForInput && z.currentPlayer() &&
                                      z.currentPlayer() == z.actualPlayer(); },
                         30));
    KeyboardInput& input = *references()->keyboardInput;
    ASSERT_FALSE(input.validateInputWrong->activeSelf());
    auto* keyboard = world.FindObjectOfType<KeyboardController>();
    for (const char* key : {"q", "q", "q", KeyboardController::enterLabel}) keyboard->PressKey(key);
    EXPECT_TRUE(input.validateInputWrong->activeSelf()) << "the keyboard hears the controller's judgement";
}

// The rule line hears the round start while the level is wired, the round
// label and the countdown when the level opens: probes hooked onto the
// loader's hand-over, after the wiring's own, see how far the event has got.
TEST_F(LevelWiringTest, TheRoundStartReachesTheRuleLineBeforeTheRoundLabelAndTheCountdown) {
    LoadMain(FirstTournament());
    LevelLoader& loader = *LevelLoader::Instance();
    SetLevelReferences& wiring = *references();
    struct Seen {
        bool rule = false;
        std::string round;
        bool countdown = false;
    };
    auto look = [&wiring] {
        return Seen{wiring.wordRuleLabel->animatedText.IsActive(), wiring.roundStartLabel->label->text(),
                    wiring.startGameCountdown->countdown().IsActive()};
    };
    std::vector<Seen> seen;
    std::string roundBefore;
    loader.OnLevelLoaded.Subscribe(loader.token(), [&] {
        roundBefore = wiring.roundStartLabel->label->text();
        controller()->OnBeforeRoundStarted.Subscribe(loader.token(), [&] { seen.push_back(look()); });
    });
    loader.OnLevelReady.Subscribe(loader.token(), [&] {
        controller()->OnBeforeRoundStarted.Subscribe(loader.token(), [&] { seen.push_back(look()); });
    });
    WaitForLevel();
    ASSERT_TRUE(RunUntil([&] { return seen.size() == 2; }, 10));

    ASSERT_TRUE(controller()->isTournament && !controller()->fixedTimer) << "a level with all three";
    EXPECT_TRUE(seen[0].rule) << "the rule line has it first";
    EXPECT_EQ(seen[0].round, roundBefore) << "the round label not yet";
    EXPECT_FALSE(seen[0].countdown) << "nor the countdown";
    EXPECT_TRUE(seen[1].rule);
    EXPECT_NE(seen[1].round, roundBefore) << "then the round label";
    EXPECT_TRUE(seen[1].countdown) << "and the countdown";
}

// The round label and the countdown write one text here, so the one that
// hears the round start last is the one left on it.
TEST_F(LevelWiringTest, TheCountdownHearsTheRoundStartAfterTheRoundLabel) {
    LoadMain(FirstTournament());
    LevelLoader& loader = *LevelLoader::Instance();
    SetLevelReferences& wiring = *references();
    wiring.startGameCountdown->label = wiring.roundStartLabel->label;
    std::optional<std::string> left;
    loader.OnLevelReady.Subscribe(loader.token(), [&] {
        controller()->OnBeforeRoundStarted.Subscribe(loader.token(),
                                                     [&] { left = wiring.roundStartLabel->label->text(); });
    });
    WaitForLevel();
    ASSERT_TRUE(RunUntil([&] { return left.has_value(); }, 10));
    EXPECT_EQ(*left, "3") << "the countdown's first number, written after the round's announcement";
}

// Showing the in-game panel resets the opponent search screen, so the panel
// must be up before the tournament opens the search on it.
TEST_F(LevelWiringTest, TheOpponentSearchOpensOnTheInGamePanel) {
    LoadMain(FirstTournament());
    LevelLoader& loader = *LevelLoader::Instance();
    UIManager& ui = *world.FindObjectOfType<UIManager>();
    ASSERT_TRUE(ui.inGameContainer && ui.lookingForOpponents);
    std::optional<bool> panelUp;
    loader.OnLevelLoaded.Subscribe(loader.token(), [&] {
        EXPECT_FALSE(ui.inGameContainer->activeSelf()) << "the loader's panels are up while the level is wired";
        controller()->OnShowLookingForOpponents.Subscribe(
            loader.token(), [&](ZorbelTournament&, std::function<void()>) { panelUp = ui.inGameContainer->activeSelf(); });
    });
    WaitForLevel();
    ASSERT_TRUE(panelUp.has_value()) << "a tournament opens with the search";
    EXPECT_TRUE(*panelUp);
    ASSERT_TRUE(RunUntil([&] { return ui.lookingForOpponents->container->localScale().x > 0.99f; }, 5))
        << "and the search screen comes up";
}

// The end of a game turns touch input off; the next level turns it on again.
TEST_F(LevelWiringTest, TheNextLevelTakesTouchInputAgain) {
    LoadMain();
    WaitForLevel();
    controller()->OnGameEnd.Raise();
    ASSERT_FALSE(CustomInput::CanReceiveInput()) << "the wiring heard the game's end";
    LevelLoader::LoadNextLevel();
    WaitForLevel(layout.levels()[1].name);
    EXPECT_TRUE(CustomInput::CanReceiveInput());
}

}  // namespace
}  // namespace zorbel
