/*
 * Runs level loads as coroutines that share one loading flag: Awake starts the first, and the
 * static requests start later ones only when TakingRequests finds no load running. A change of
 * level unloads the old scene, stops the game, moves the number on unless it is a replay, and
 * loads the scene that currentLevelIndex picks. Listeners hear OnLevelLoaded first and
 * OnLevelReady last. Between loads, StoreFinishedLevel and BankFinishedLevel record a finish, each
 * guarded by a flag so that a repeated call changes nothing.
 */
#include "flow/LevelLoader.hpp"

#include "flow/CurrencyStorage.hpp"
#include "flow/CustomAnalyticsEvents.hpp"
#include "flow/GameStates.hpp"
#include "flow/ScoreManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"

#include <limits>
#include <utility>

namespace zorbel {

void LevelLoader::Awake() {
    // Build index 0 is the main scene, so level scenes have the indices 1 to levelCount.
    levelCount = world().scenes().sceneCountInBuildSettings() - 1;
    RegisterService();
    if (const PickedLevel* picked = world().services().Find<PickedLevel>()) {
        // Lowered before the load starts, because StoreLevel and BankFinishedLevel check it to
        // leave the player's saved progress alone.
        storesLevel_ = false;
        currentLevel = picked->level < 1 ? 1 : picked->level;
        StartRoutine(WhileLoading(LoadCurrentLevel()));
        return;
    }
    KeyValueStore& store = world().store();
    const int stored = store.GetInt(currentLevelPPKey, 1);
    if (store.GetKind(currentLevelPPKey) == StoredKind::String) {
        // Keep the player's file as it is: the next level reached writes a number over it.
        Log::Error("Stored level number is not a number (\"{0}\"); playing from level 1",
                   store.GetString(currentLevelPPKey));
    } else if (stored < 1) {
        Log::Error("Stored level number {0} is not a level; playing from level 1", stored);
    }
    // The mapping to a scene needs a number of at least 1: with five level scenes, 0 would give
    // (-1 % 5) + 1 = 0, the main scene's index.
    currentLevel = stored < 1 ? 1 : stored;
    StartRoutine(WhileLoading(LoadCurrentLevel()));
}

int LevelLoader::currentLevelIndex() const {
    if (levelCount <= 0) return 0;
    // With five level scenes, level 5 gives (4 % 5) + 1 = 5 and level 6 gives (5 % 5) + 1 = 1. The
    // check above also avoids a division by zero.
    return ((currentLevel - 1) % levelCount) + 1;
}

int LevelLoader::NextLevelNumber() const {
    // The number only grows; at the top of the range it stays there rather than wrap.
    return currentLevel < std::numeric_limits<int>::max() ? currentLevel + 1 : currentLevel;
}

void LevelLoader::StoreLevel(int level) {
    if (!storesLevel_) return;
    KeyValueStore& store = world().store();
    store.SetInt(currentLevelPPKey, level);
    store.Save();
}

void LevelLoader::IncrementCurrentScene() {
    currentLevel = NextLevelNumber();
    ++levelsAdvanced_;
    // currentLevel is now the number that was stored at the finish; with the flag still up,
    // levelToResume would answer one level too far.
    finishStored_ = false;
    StoreLevel(currentLevel);
}

// On level 7 this is 7 until the finish panel stores 8, then 8, although currentLevel stays 7
// until the next load.
int LevelLoader::levelToResume() const { return finishStored_ ? NextLevelNumber() : currentLevel; }

void LevelLoader::StoreFinishedLevel() {
    LevelLoader* l = Instance();
    if (!l || l->finishStored_) return;
    l->finishStored_ = true;
    l->StoreLevel(l->NextLevelNumber());
}

void LevelLoader::BankFinishedLevel() {
    LevelLoader* l = Instance();
    if (!l || l->finishBanked_ || !l->storesLevel_) return;
    // Set before the result is looked at, so a lost or scoreless finish is settled too and a later
    // call cannot bank it.
    l->finishBanked_ = true;
    if (!ScoreManager::GetLevelWon()) return;
    const int coins = ScoreManager::GetScoreAsInt();
    if (coins <= 0) return;
    CurrencyStorage::AddCurrency(coins);
    l->coinsBanked_ = coins;
    Log::Info("Banked {0} coins; the balance is {1}", coins, CurrencyStorage::GetCurrentAmount());
}

bool LevelLoader::SceneAlreadyLoadedInEditor() const {
    return world().application().isEditor() && world().scenes().sceneCount() > 1;
}

LevelLoader* LevelLoader::TakingRequests(const char* request) {
    LevelLoader* l = Instance();
    if (l && l->loading_) {
        Log::Warning("{0} ignored: a level is still loading", request);
        return nullptr;
    }
    return l;
}

Routine LevelLoader::WhileLoading(Routine load) {
    loading_ = true;
    // The destructor lowers the flag even if the suspended coroutine is destroyed; a plain
    // assignment after the co_await would then be skipped, and every later request would be
    // refused.
    struct Lower {
        bool& flag;
        ~Lower() { flag = false; }
    } lower{loading_};
    co_await std::move(load);
}

void LevelLoader::LoadNextLevel() {
    if (auto* l = TakingRequests("LoadNextLevel")) l->StartRoutine(l->WhileLoading(l->LoadNextLevel_CR(true)));
}

void LevelLoader::RestartLevel(float delay) {
    auto* l = TakingRequests("RestartLevel");
    if (!l) return;
    // The finish panel stored the next level; the player is to resume at this one again.
    if (std::exchange(l->finishStored_, false)) l->StoreLevel(l->currentLevel);
    l->StartRoutine(l->WhileLoading(l->RestartLevelWithDelay(delay)));
}

void LevelLoader::DebugLoadLevel(int levelIndex) {
    auto* l = TakingRequests("DebugLoadLevel");
    if (!l) return;
    l->currentLevel = levelIndex + 1;
    l->finishStored_ = false;
    l->StartRoutine(l->WhileLoading(l->DebugLoadLevelAtStart(levelIndex)));
}

int LevelLoader::GetCurrentLevel() { return Instance() ? Instance()->currentLevel : 1; }

void LevelLoader::ShowStartPanel() {
    if (!useUILoader) return;
    OnLoaderShown.Raise(false);
    OnShowStartPanel.Raise();
}

bool LevelLoader::DebugLevelMenuWanted() const { return useUILoader && canShowDebugLevelMenu && canShowDebugLevelMenu(); }

Routine LevelLoader::LoadCurrentLevel() {
    if (useUILoader) {
        OnLoaderShown.Raise(true);
        // Ends with no level loaded and OnLevelReady not raised. The loading flag drops as the
        // routine ends, so DebugLoadLevel is accepted from the menu.
        if (DebugLevelMenuWanted() && !SceneAlreadyLoadedInEditor()) co_return;
    }
    if (!SceneAlreadyLoadedInEditor()) {
        co_await UnloadCurrentLevel();
        Log::Info("LoadCurrentLevel {0}", currentLevelIndex());
        co_await LoadLevel(currentLevelIndex());
    } else {
        co_await Wait::NextFrame();
        OnLevelLoaded.Raise();
        co_await Wait::NextFrame();
    }
    ShowStartPanel();
    OnLevelReady.Raise();
}

Routine LevelLoader::LoadNextLevel_CR(bool increment) {
    if (useUILoader) OnLoaderShown.Raise(true);
    // Must come before LoadLevel: the unload reports the old level's result from ScoreManager,
    // which LoadLevel resets.
    co_await UnloadCurrentLevel();
    GameStates::StopGame();
    co_await Wait::NextFrame();
    if (DebugLevelMenuWanted() && !SceneAlreadyLoadedInEditor()) co_return;
    if (increment) IncrementCurrentScene();
    co_await LoadLevel(currentLevelIndex());
    if (useUILoader) {
        // The loader panel stays up a quarter of a second after the load, until ShowStartPanel
        // hides it.
        co_await Wait::Seconds(0.25);
        ShowStartPanel();
    }
    OnLevelReady.Raise();
}

Routine LevelLoader::LoadLevel(int index) {
    Log::Info("Loading scene at index {0}", index);
    // A replay passes through here as well, so winning the same level again can bank its coins
    // again.
    finishBanked_ = false;
    coinsBanked_ = 0;
    auto op = world().scenes().LoadSceneAsync(index);
    while (!op->isDone) co_await Wait::NextFrame();
    OnLevelLoaded.Raise();
    ScoreManager::ResetScore();
    CustomAnalyticsEvents::LevelStarted();
    co_await Wait::NextFrame();
}

Routine LevelLoader::UnloadCurrentLevel() {
    SceneManager& scenes = world().scenes();
    // With a single scene there is no level to unload, as at the first start, so no finish is
    // reported.
    if (scenes.sceneCount() <= 1) co_return;
    world().tweens().KillAll(false);
    co_await Wait::NextFrame();
    for (int i = 0; i < scenes.sceneCount(); ++i) {
        Scene* scene = scenes.GetSceneAt(i);
        // The main scene stays loaded; it holds build index 0.
        if (scene->buildIndex() == 0) {
            co_await Wait::NextFrame();
            continue;
        }
        CustomAnalyticsEvents::LevelFinished(ScoreManager::GetLevelWon(),
                                             static_cast<float>(ScoreManager::GetScoreAsInt()));
        Log::Info("unloding scene {0}", scene->name());
        auto op = scenes.UnloadSceneAsync(scene->buildIndex());
        while (op && !op->isDone) co_await Wait::NextFrame();
        co_await Wait::NextFrame();
    }
}

Routine LevelLoader::DebugLoadLevelAtStart(int levelIndex) {
    co_await UnloadCurrentLevel();
    co_await LoadLevel(levelIndex);
    ShowStartPanel();
    OnLevelReady.Raise();
}

Routine LevelLoader::RestartLevelWithDelay(float delay) {
    co_await Wait::Seconds(delay);
    // Without the increment currentLevel is unchanged, so currentLevelIndex gives the same scene
    // again.
    co_await LoadNextLevel_CR(false);
}

}  // namespace zorbel
