#pragma once
// Keeps the player's level number, maps it to a level scene, loads that scene
// next to the main scene, unloads the one before, and hands the new level to
// the level wiring. The number only grows and survives restarts under
// "currentLevel"; level N + 1 plays the first level scene again. One load runs
// at a time: a request made while one runs (a second tap on NEXT LEVEL) is
// dropped with a warning, as two would leave two level scenes loaded.
//
// A level counts as done the moment its finish panel shows: the level NEXT
// LEVEL goes on to is stored then, and a won level's score is banked then, so a
// player who quits on the panel resumes after the level they finished with its
// coins kept, and a replay of the level stores its own number again before it
// loads.
#include "platform/core/Event.hpp"
#include "platform/routine/Routine.hpp"
#include "platform/scene/Service.hpp"
#include "platform/core/Ref.hpp"

#include <functional>

namespace zorbel {

/// A level picked from outside the game (the command line). With one in the world when the loader
/// wakes, the loader starts at `level` instead of the stored level and plays on from there, and the
/// stored level is never written.
struct PickedLevel {
    int level = 1;
};

class LevelLoader : public Service<LevelLoader> {
public:
    static constexpr const char* currentLevelPPKey = "currentLevel";

    // Without an instance in the current world the static operations do nothing (or read 1).
    /// Unloads the level, raises and stores the level number, loads the next one.
    static void LoadNextLevel();
    /// After `delay` seconds, loads the same level again: every replay of a level (a tournament's
    /// PLAY AGAIN, a lost table's TRY AGAIN) comes here. The number stays; when the finish panel
    /// stored the next level, this one is stored again at once in its place.
    static void RestartLevel(float delay);
    /// The level's finish panel is up, so the level is done: stores the number NEXT LEVEL goes on
    /// to (and flushes), without loading anything or changing the number played.
    static void StoreFinishedLevel();
    /// The level's finish panel is up: a won level's score (the coins in the player's chest) goes
    /// to the stored balance through CurrencyStorage::AddCurrency, once per level played, stored
    /// at once; a lost level adds nothing. A level picked from outside banks nothing, as it stores
    /// no level.
    static void BankFinishedLevel();
    /// Loads build index levelIndex; the number becomes levelIndex + 1, not stored.
    static void DebugLoadLevel(int levelIndex);
    /// The level number (not the build index).
    static int GetCurrentLevel();

    int currentLevel = 1;
    int levelCount = 0;
    bool useUILoader = true;

    // The screens and the level wiring hear the loader through these; the main scene connects them.
    /// The loader panel is to be shown (true) or hidden (false); raised only while useUILoader is set.
    Event<bool> OnLoaderShown;
    /// The start panel is to be shown; raised only while useUILoader is set.
    Event<> OnShowStartPanel;
    /// Whether the development level panel is to be offered instead of loading the level at once.
    std::function<bool()> canShowDebugLevelMenu;
    /// A level scene has just loaded: the level wiring connects it to the main scene.
    Event<> OnLevelLoaded;
    /// The loaded level is to open (the opponent search or the seating).
    Event<> OnLevelReady;

    /// ((currentLevel - 1) mod levelCount) + 1; 0 when the build has no level scene.
    int currentLevelIndex() const;
    /// Adds one to the level number, writes it and flushes the store.
    void IncrementCurrentScene();
    /// The level a start would resume at if the game ended now: the one after the current level
    /// once its finish panel has stored that one, else the current level.
    int levelToResume() const;
    /// False when the level was picked from outside (PickedLevel): the stored level stays as it is.
    bool storesLevel() const { return storesLevel_; }
    /// Levels left for the next one since this loader woke. Counted, not taken from the
    /// level number, which stops growing at the top of its range.
    int levelsAdvanced() const { return levelsAdvanced_; }
    /// Always false outside the editor, and this game never runs inside one.
    bool SceneAlreadyLoadedInEditor() const;
    /// The coins the current level's finish added to the balance; 0 before it, or when it added none.
    int coinsBanked() const { return coinsBanked_; }
    /// True from a load's request (its delay included) until its routine has ended.
    bool isLoading() const { return loading_; }

protected:
    void Awake() override;

private:
    Routine LoadCurrentLevel();
    Routine LoadNextLevel_CR(bool increment);
    Routine LoadLevel(int index);
    Routine UnloadCurrentLevel();
    Routine DebugLoadLevelAtStart(int levelIndex);
    Routine RestartLevelWithDelay(float delay);
    void ShowStartPanel();
    bool DebugLevelMenuWanted() const;
    /// Runs `load` with the loading flag up; the flag drops also when the routine is cut off.
    Routine WhileLoading(Routine load);
    /// The instance when it can take `request` now; logs a warning when a load is running.
    static LevelLoader* TakingRequests(const char* request);

    /// Writes `level` under currentLevelPPKey and flushes, unless the level was picked from outside.
    void StoreLevel(int level);
    int NextLevelNumber() const;

    bool loading_ = false;
    bool storesLevel_ = true;
    // Set when the finish panel stored the next level; the next load clears it.
    bool finishStored_ = false;
    // Set when this level's finish has been banked; each level load clears it.
    bool finishBanked_ = false;
    int coinsBanked_ = 0;
    int levelsAdvanced_ = 0;
};

}  // namespace zorbel
