#pragma once
// A level scene on the headless engine for tests that play whole games: the
// main-scene services (settings, models, a tiny dictionary in a temporary data
// folder, the game state, the score and the touch-input switch), a level object
// with the controller, its rule set and a circle arrangement, the seat
// container and the bomb. Unless a level asks for the screen layer, the
// fixture plays the opponent search and the round results itself, closing
// each as soon as the controller has asked for it. The human seat is driven
// through the seat's own typing operations.
#include "flow/GameStates.hpp"
#include "flow/ScoreManager.hpp"
#include "game/CirclePlayerArrangement.hpp"
#include "game/GameSettings.hpp"
#include "game/ListShuffle.hpp"
#include "game/PlayerColors.hpp"
#include "game/StartsWithLetterRule.hpp"
#include "game/ZorbelTournament.hpp"
#include "game/Zorbel.hpp"
#include "game/ZorbelRules.hpp"
#include "layouts/LevelConnections.hpp"
#include "platform/files/Files.hpp"
#include "platform/core/Log.hpp"
#include "platform/random/Random.hpp"
#include "platform/scene/World.hpp"
#include "platform/store/MemoryStore.hpp"
#include "platform/ui/RectTransform.hpp"
#include "players/CustomInput.hpp"
#include "players/ZorbelPlayer.hpp"
#include "players/ZorbelPlayerAutoInput.hpp"
#include "screens/ChestAnimations.hpp"
#include "screens/CoinToChestAnimator.hpp"
#include "screens/UIManager.hpp"
#include "words/WordListTestSupport.hpp"
#include "words/ZorbelDictionary.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace zorbel::testing {

struct LevelOptions {
    bool isTournament = false;
    int participants = 5;
    bool fixedTimer = false;
    bool useRandomLetter = true;
    bool changeRuleAfterEachPlayer = false;
    /// The level's own turn lengths and shortest word, as a level file gives them.
    LevelTimerSettings timer{};
    int minimumWordLength = MinimumWordLengthRule::defaultMinLength;
    std::uint64_t seed = 1;
    /// The main scene's UI manager with a finish panel and a keyboard slide, answering the screens.
    bool screenLayer = false;
    /// Adds screens to that UI manager before the level starts (the bracket screen, say).
    std::function<void(World&, UIManager&)> addScreens = nullptr;
};

class GameFixture : public ::testing::Test {
protected:
    static constexpr std::string_view kTinyDictionary = "[Words]\nzorbel\n";

    /// Five short words for each of the letters a to e: enough for several rounds of play.
    static std::string TinyWordList() {
        return "ant\narm\nape\nace\nadd\nbat\nbed\nbox\nbus\nbag\ncat\ncup\ncow\ncar\ncan\n"
               "dog\ndig\nden\ndue\ndot\nelk\negg\near\neel\nend\n";
    }

    void SetUp() override {
        Files::SetDataPath(folder.path());
        folder.Write("Dictionary/en-US.dic", kTinyDictionary);
        folder.Write("Dictionary/oxford5000.txt", TinyWordList());
        store.SetString("wordListVersion", "1.4");
    }
    void TearDown() override { Files::SetDataPath({}); }

    /// The settings the games here run on: no computer mistakes, quick thinking, words of 3.
    static GameSettingsValues TestSettings() {
        GameSettingsValues v;
        v.changeForWrongWord = 0;
        v.aIRoundSettings = {AIRoundSettings{0.1f, 0.2f, 3, 3}};
        for (int i = 0; i < 4; ++i) {
            TournamentAISettings t;
            t.mistakeChance = 0;
            t.tournamentRoundSettings = {AIRoundSettings{0.1f, 0.2f, 3, 3}};
            v.tournamentAISettings.push_back(t);
        }
        return v;
    }

    /// Builds the main services and the level, runs their first frame, and starts the level.
    Zorbel& StartLevel(const LevelOptions& o = {}) {
        Random::InitState(o.seed);
        ListShuffle::Reset();
        GameObject& main = world.CreateObject("Main");
        settings = &main.AddComponent<GameSettings>();
        settings->SetValues(TestSettings());
        PlayerColors& colors = main.AddComponent<PlayerColors>();
        colors.playerModel = SeatModel();
        colors.enemyModels = {SeatModel()};
        dictionary = &main.AddComponent<ZorbelDictionary>(store);
        // The copies above are what an earlier start left from built-in files this small.
        dictionary->builtIn = [](std::string_view name) -> std::optional<std::string_view> {
            static const std::string list = TinyWordList();
            if (name == ZorbelDictionary::dictionaryFileName) return kTinyDictionary;
            if (name == ZorbelDictionary::wordListFileName) return list;
            return std::nullopt;
        };
        score = &main.AddComponent<ScoreManager>();
        states = &main.AddComponent<GameStates>();
        main.AddComponent<CustomInput>();
        screens = nullptr;
        if (o.screenLayer) {
            screens = &main.AddComponent<UIManager>();
            screens->finishGameContainer = world.CreateObject("Finish", &main.transform());
            screens->finishGameContainer->SetActive(false);
            screens->keyboardContainer = world.CreateObject("Keyboard", &main.transform()).AddComponent<RectTransform>();
            if (o.addScreens) o.addScreens(world, *screens);
        }

        GameObject& level = world.CreateObject("Level");
        controller = &level.AddComponent<Zorbel>();
        controller->rules = &level.AddComponent<ZorbelRules>();
        arrangement = &level.AddComponent<CirclePlayerArrangement>();
        arrangement->zorbel = controller;
        controller->isTournament = o.isTournament;
        controller->tournamentPlayerCount = o.participants;
        controller->playerCount = o.isTournament ? 2 : o.participants;
        controller->fixedTimer = o.fixedTimer;
        controller->useRandomLetter = o.useRandomLetter;
        controller->changeRuleAfterEachPlayer = o.changeRuleAfterEachPlayer;
        controller->timerSettings = o.timer;
        controller->minimumWordLength = o.minimumWordLength;
        controller->playeContainer = world.CreateObject("Seats", &level.transform()).transform();
        controller->bombStartingContainer = world.CreateObject("BombStart", &level.transform()).transform();
        controller->bomb = world.CreateObject("Bomb", &level.transform());
        world.Step(1.0 / 60);  // the services start: dictionary loaded

        ConnectController(*controller, world);  // as the level wiring does: screens, touch input, chests
        controller->dictionary = dictionary;
        controller->InitDictionary();
        resultsClosedFor = 1;
        if (o.isTournament) {
            controller->ShowLookingForOpponents();
            if (!screens) controller->FinishedLookingForOpponents();  // the search screen hides itself
        } else {
            controller->ArrangePlayers();
        }
        return *controller;
    }

    static Prefab SeatModel() {
        return Prefab("Seat", [](World& w, Transform* parent) -> GameObject& {
            GameObject& seat = w.CreateObject("Seat", parent);
            GameObject& hold = w.CreateObject("Hold", &seat.transform());
            hold.transform().SetLocalPosition({0, 1, 0.3f});
            GameObject& chest = w.CreateObject("Chest", &seat.transform());
            chest.transform().SetLocalPosition({0.6f, 0, 0.4f});
            auto& coins = chest.AddComponent<CoinToChestAnimator>();
            coins.chestAnimations = chest.AddComponent<ChestAnimations>();
            coins.chestAnimations->scaleContainer = chest.transform();
            coins.coinTemplate = Prefab("Coin", [](World& cw, Transform* p) -> GameObject& {
                return cw.CreateObject("Coin", p);
            });
            ZorbelPlayer& p = seat.AddComponent<ZorbelPlayer>();
            p.dummyBombParent = hold.transform();
            p.bombParent = hold.transform();
            p.coinToChestAnimator = coins;
            p.autoInput = seat.AddComponent<ZorbelPlayerAutoInput>();
            p.autoInput->player = p;
            return seat;
        });
    }

    /// Steps frames until the condition holds or `limit` seconds pass; false on the limit.
    bool RunUntil(const std::function<bool()>& condition, double limit = 60) {
        for (double t = 0; t < limit; t += 1.0 / 60) {
            if (condition()) return true;
            world.Step(1.0 / 60);
            CloseRoundResults();
        }
        return condition();
    }

    /// A won match advanced the bracket and took the seats away: the round results
    /// are up, and the player presses continue.
    void CloseRoundResults() {
        ZorbelTournament* t = controller ? controller->currentTournament() : nullptr;
        if (!t || screens || t->roundNumber <= resultsClosedFor || !controller->players().empty()) return;
        resultsClosedFor = t->roundNumber;
        controller->RoundResultPopupFinished();
    }

    bool HumanHoldsBomb() const {
        return controller->currentState() == Zorbel::State::WaitingForInput && controller->currentPlayer() &&
               controller->currentPlayer() == controller->actualPlayer();
    }
    bool AiHoldsBomb() const {
        return controller->currentState() == Zorbel::State::WaitingForInput && controller->currentPlayer() &&
               controller->currentPlayer()->isAi;
    }

    char32_t RuleLetter() const {
        auto rule = std::dynamic_pointer_cast<StartsWithLetterRule>(controller->rules->GetActiveRule());
        return rule ? rule->startingChar() : U'?';
    }

    /// A word of the list for the current letter that this game has not had yet; empty when none is left.
    std::string FreshWord() const {
        std::istringstream in(TinyWordList());
        for (std::string w; std::getline(in, w);)
            if (static_cast<char32_t>(w[0]) == RuleLetter() && controller->IsValidWordThisRound(w)) return w;
        return {};
    }

    /// Types the word key by key on the human seat, then Enter when asked.
    void HumanTypes(const std::string& word, bool submit = true) {
        ZorbelPlayer* human = AsPlayer(controller->actualPlayer());
        ASSERT_NE(human, nullptr);
        for (char c : word) human->PlayerTypedLetter(std::string(1, c));
        if (submit) human->PlayerSubmitWord();
    }

    int ActiveSeats() const {
        int n = 0;
        for (auto& s : controller->players()) n += s && s->isActiveInGame();
        return n;
    }

    /// The game's end turns touch input off.
    bool GameOver() const { return !CustomInput::CanReceiveInput(); }

    TempFolder folder;
    LogCapture log;
    MemoryStore store;
    World world;
    GameSettings* settings = nullptr;
    ZorbelDictionary* dictionary = nullptr;
    ScoreManager* score = nullptr;
    GameStates* states = nullptr;
    Zorbel* controller = nullptr;
    CirclePlayerArrangement* arrangement = nullptr;
    int resultsClosedFor = 1;
    UIManager* screens = nullptr;
};

}  // namespace zorbel::testing
