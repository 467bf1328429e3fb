#pragma once
#include "app/session/GameOptions.hpp"
#include "layouts/GameLayout.hpp"
#include "platform/scene/World.hpp"
#include "platform/store/MemoryStore.hpp"

#include <memory>
#include <string>

namespace zorbel {

class AnalyticsSdk;
class Button;
class InputScript;
class ScriptedInput;
class KeyboardController;
class UIManager;
class Zorbel;
class ZorbelDictionary;

/// The day of the local clock, as the player's calendar shows it.
CalendarDay LocalToday();

/// One run of the game with the services it is given: the player's stored
/// values (SQLite in the data folder on the desktop, the page's storage in the
/// browser) and the analytics calls, and its own seeded random source,
/// development flag and world built from the scene files. The front ends step
/// it and read the game through the accessors, which all answer null while the
/// thing they name does not exist.
class GameSession {
public:
    /// Sets the seed and hands the game the store and the analytics, which must outlive the
    /// session. Nothing runs yet.
    GameSession(const GameOptions& options, const GameLayout& layout, KeyValueStore& store, AnalyticsSdk& analytics);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// Loads the main scene, whose loader starts the stored level, or with --level that level,
    /// which it plays on from without writing the stored one.
    void Start();
    /// Each level waits on the start screen for the player's tap before it opens: for the front
    /// ends that draw that screen and have a player to tap it. It takes from the next level that
    /// opens on: call it before Start to hold the first.
    void WaitForStartTap();
    /// True when a front end that draws the start screen should leave it to the player: nobody
    /// passes it for them but the bot (--autoplay) and the recording (--demo).
    static bool PlayerTapsStart(const GameOptions& options) { return !options.autoplay && !options.demo; }
    /// Before Start, in a run of the player's levels: the start screen offers TODAY'S TABLE, which
    /// the front end answers (dailyTableAsked) by starting a --daily session in this one's place.
    void OfferDailyTable();
    /// The player tapped TODAY'S TABLE on the start screen.
    bool dailyTableAsked() const;
    /// Before Start, in a --daily run of a front end with a clipboard: the start screen offers COPY
    /// RESULT once today's game has begun; TakeCopyAsked answers it.
    void OfferCopy();
    /// The line COPY RESULT was tapped for, once (marked copied); empty when it was not tapped.
    std::string TakeCopyAsked();
    /// The start screen's play button while a level waits for it; null otherwise.
    Button* startButton() const;
    /// Plays the script's lines into the game at their times, from the front end's next frame on.
    void PlayInput(InputScript script);
    /// The script being played; null when there is none.
    ScriptedInput* input() const { return input_.get(); }
    /// One frame of `seconds` game time.
    void Step(double seconds) { world_.Step(seconds); }

    World& world() { return world_; }
    /// The player's stored values (with --demo the game plays on a store of its own instead).
    KeyValueStore& store() { return store_; }
    std::uint64_t seed() const { return seed_; }

    /// The controller of the level wired last; null between levels.
    Zorbel* controller() const;
    KeyboardController* keyboard() const;
    UIManager* ui() const;
    ZorbelDictionary* dictionary() const;
    /// The level number the loader holds now.
    int currentLevel() const;
    /// The day's table of a --daily run; null in any other run.
    DailyTable* daily() const;
    /// A --daily run's line to copy: today's result as the store keeps it, without a word;
    /// empty before today's game has begun, and in any other run.
    std::string DailyLine() const;
    /// True when the run plays the scripted recording rather than the player's levels.
    bool demo() const { return demo_; }
    /// What the fronts call the level playing: "Level 4", or "The demo" for the recording.
    std::string LevelName() const;
    /// The last line a front says: the level a start would resume at, or that the demo was played.
    std::string Goodbye() const;
    /// Levels finished and left for the next one since Start.
    int levelsFinished() const;
    /// True while the finish panel is up at the end of the current level's game.
    bool finishPanelShown() const;
    /// The finish panel's next-level button; null when there is none.
    Button* nextLevelButton() const;
    /// The round results' continue button while the results wait for it; null otherwise.
    Button* roundResultsButton() const;
    /// The finish panel's button that plays the same level again: a tournament's PLAY AGAIN, a lost
    /// table game's TRY AGAIN; null after a won table game and while a level plays.
    Button* playAgainButton() const;
    /// The dictionary service's failure to load its files, as one message; empty when it loaded.
    std::string dictionaryFailure() const;

private:
    KeyValueStore& store_;
    MemoryStore demoStore_;
    World world_;
    std::uint64_t seed_;
    std::unique_ptr<ScriptedInput> input_;
    bool demo_;
};

}  // namespace zorbel
