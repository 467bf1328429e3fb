#pragma once
// The game as it ships, in a world of its own, for the tests that play it: the
// real main scene and levels, the word files in a scratch folder, the stored
// level set before the main scene loads, and frames of a sixtieth of a second
// until what a test waits for holds.
#include "flow/LevelLoader.hpp"
#include "game/Zorbel.hpp"
#include "layouts/GameLayout.hpp"
#include "layouts/SetLevelReferences.hpp"
#include "platform/core/Log.hpp"
#include "platform/files/Files.hpp"
#include "platform/random/Random.hpp"
#include "platform/scene/World.hpp"
#include "platform/store/MemoryStore.hpp"
#include "players/ZorbelPlayer.hpp"
#include "words/WordListTestSupport.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace zorbel::testing {

class ShippedGame : public ::testing::Test {
protected:
    void SetUp() override { Files::SetDataPath(folder.path()); }
    void TearDown() override { Files::SetDataPath({}); }

    /// Loads the main scene on the stored level `level`; the level arrives in later frames. The deal
    /// is seeded, so that every run of a test plays the same game (unseeded, a test that waits for a
    /// blow-up within its time failed now and then).
    void LoadMain(int level = 1) {
        Random::InitState(3);
        store.SetInt(LevelLoader::currentLevelPPKey, level);
        world.UseStore(store);
        world.scenes().SetBuildList(layout.BuildList());
        world.scenes().LoadScene(0);
    }
    /// LoadMain, then frames until the level is in and wired.
    void Boot(int level = 1) {
        LoadMain(level);
        ASSERT_TRUE(RunUntil([this] { return controller() && !LevelLoader::Instance()->isLoading(); }, 3));
    }
    SetLevelReferences* references() const { return world.FindObjectOfType<SetLevelReferences>(); }
    Zorbel* controller() const {
        SetLevelReferences* r = references();
        return r ? r->controller() : nullptr;
    }
    /// Frames until `condition` holds, for at most `limit` seconds of game time; whether it held.
    bool RunUntil(const std::function<bool()>& condition, double limit) {
        for (double t = 0; t < limit; t += 1.0 / 60) {
            if (condition()) return true;
            world.Step(1.0 / 60);
        }
        return condition();
    }
    ZorbelPlayer* Human() const { return AsPlayer(controller()->actualPlayer()); }
    /// The player's seat holds the bomb and its turn waits for a word.
    bool HumanHolds() const {
        Zorbel* c = controller();
        return c && c->currentState() == Zorbel::State::WaitingForInput && c->currentPlayer() == c->actualPlayer();
    }

    LogCapture log;
    TempFolder folder;
    GameLayout layout = GameLayout::Load(SceneFiles::Embedded());
    MemoryStore store;
    World world;
};

}  // namespace zorbel::testing
