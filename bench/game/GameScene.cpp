/*
 * Builds a level with its services in a world and plays it frame by frame. Start puts the services
 * on one object and the controller, rules and seating on another, connects them, then seats the
 * players or runs through the opponent search. After that each Step lets the bot act, advances the
 * world and closes a finished round. Start overwrites the object pointers, so Unload has to come
 * before the next Start.
 */
#include "GameScene.hpp"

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
#include "platform/scene/Prefab.hpp"
#include "players/CustomInput.hpp"
#include "players/ZorbelPlayer.hpp"
#include "screens/CoinToChestAnimator.hpp"
#include "screens/ChestAnimations.hpp"
#include "words/ZorbelDictionary.hpp"

#include <fstream>
#include <random>
#include <unistd.h>

namespace zorbel::bench {

namespace {

class NullSink : public LogSink {
public:
    void Write(LogLevel, const std::string&) override {}
};

// 150 made-up words of 3 to 7 letters for every letter: enough that a long
// game never runs dry, as with the real word list.
std::filesystem::path WriteWordFiles() {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zorbel-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Dictionary");
    // The fixed seed gives every process the same word list, so runs stay comparable.
    std::mt19937 gen(42);
    std::ofstream list(dir / "Dictionary" / "oxford5000.txt");
    for (char first = 'a'; first <= 'z'; ++first)
        for (int i = 0; i < 150; ++i) {
            std::string w(1, first);
            // A remainder of 2 gives 5 letters; the range 3 to 7 is the one FreshWord asks for.
            // Words may repeat within a letter.
            const int length = 3 + static_cast<int>(gen() % 5);
            while (static_cast<int>(w.size()) < length) w += static_cast<char>('a' + gen() % 26);
            list << w << '\n';
        }
    std::ofstream(dir / "Dictionary" / "en-US.dic") << "[Words]\nzorbel\n";
    return dir;
}

Prefab SeatModel() {
    return Prefab("Seat", [](World& w, Transform* parent) -> GameObject& {
        GameObject& seat = w.CreateObject("Seat", parent);
        GameObject& hold = w.CreateObject("Hold", &seat.transform());
        hold.transform().SetLocalPosition({0, 1, 0.3f});
        GameObject& chestObject = w.CreateObject("Chest", &seat.transform());
        GameObject& lid = w.CreateObject("Lid", &chestObject.transform());
        auto& animations = lid.AddComponent<ChestAnimations>();
        animations.scaleContainer = lid.transform();
        auto& chest = chestObject.AddComponent<CoinToChestAnimator>();
        chest.chestAnimations = animations;
        chest.chestPosition = lid.transform();
        chest.coinTemplate = Prefab("Coin", [](World& cw, Transform* p) -> GameObject& {
            return cw.CreateObject("Coin", p);
        });
        ZorbelPlayer& p = seat.AddComponent<ZorbelPlayer>();
        p.dummyBombParent = hold.transform();
        p.bombParent = hold.transform();
        p.coinToChestAnimator = chest;
        return seat;
    });
}

NullSink nullSink;

}  // namespace

GameScene::GameScene() {
    static const std::filesystem::path dir = WriteWordFiles();
    Files::SetDataPath(dir);
    Log::SetSink(&nullSink);
    store_.SetString("wordListVersion", "1.3");
}

GameScene::~GameScene() {
    // Unloading comes first so that whatever it logs still goes to the null sink.
    if (controller_) Unload();
    Log::SetSink(nullptr);
}

void GameScene::Start(bool tournament, int participants, std::uint64_t seed) {
    // Seeded before anything is built, so that draws made while building follow the seed too.
    Random::InitState(seed);
    ListShuffle::Reset();
    main_ = &world_.CreateObject("Main");
    main_->AddComponent<GameSettings>();
    PlayerColors& colors = main_->AddComponent<PlayerColors>();
    colors.playerModel = SeatModel();
    colors.enemyModels = {SeatModel()};
    auto& dictionary = main_->AddComponent<ZorbelDictionary>(store_);
    main_->AddComponent<ScoreManager>();
    main_->AddComponent<GameStates>();
    main_->AddComponent<CustomInput>();

    GameObject& level = world_.CreateObject("Level");
    controller_ = &level.AddComponent<Zorbel>();
    controller_->rules = level.AddComponent<ZorbelRules>();
    level.AddComponent<CirclePlayerArrangement>().zorbel = controller_;
    controller_->isTournament = tournament;
    controller_->tournamentPlayerCount = participants;
    // Start(true, 16, 1) seats 2 in a tournament of 16; Start(false, 16, 1) sets both counts to
    // 16.
    controller_->playerCount = tournament ? 2 : participants;
    controller_->playeContainer = world_.CreateObject("Seats", &level.transform()).transform();
    controller_->bombStartingContainer = world_.CreateObject("BombStart", &level.transform()).transform();
    controller_->bomb = world_.CreateObject("Bomb", &level.transform());
    world_.Step(1.0 / 60);

    ConnectController(*controller_, world_);
    controller_->dictionary = dictionary;
    controller_->InitDictionary();
    answerAt_ = -1;
    resultsClosedFor_ = 1;
    if (tournament) {
        controller_->ShowLookingForOpponents();
        controller_->FinishedLookingForOpponents();
    } else {
        controller_->ArrangePlayers();
    }
}

// Draws up to 50 words for the active letter until one is still valid this round. The result is
// empty when the rule is of another kind, there is no dictionary or every draw fails; Bot then
// submits without typing.
std::string GameScene::FreshWord() const {
    auto rule = std::dynamic_pointer_cast<StartsWithLetterRule>(controller_->rules->GetActiveRule());
    if (!rule || !controller_->dictionary) return {};
    for (int tries = 0; tries < 50; ++tries) {
        std::string w = controller_->dictionary->GetRandomWord(rule->startingChar(), 3, 7).value_or("");
        if (controller_->IsValidWordThisRound(w)) return w;
    }
    return {};
}

// Runs on the world's clock, not wall time. A turn first seen at 10.0 sets answerAt_ to 11.0, and
// the first frame at or past that answers. The huge value then blocks a second answer, even if the
// word was refused, until a frame in which the human no longer holds the turn resets it to -1.
void GameScene::Bot() {
    ZorbelPlayer* human = AsPlayer(controller_->actualPlayer());
    const bool holds = human && controller_->currentPlayer() == human &&
                       controller_->currentState() == Zorbel::State::WaitingForInput;
    if (!holds) {
        answerAt_ = -1;
        return;
    }
    if (answerAt_ < 0) answerAt_ = world_.clock().time() + 1.0;
    if (world_.clock().time() < answerAt_) return;
    answerAt_ = 1e300;  // one answer a turn
    for (char c : FreshWord()) human->PlayerTypedLetter(std::string(1, c));
    human->PlayerSubmitWord();
}

// Without a screen layer the scene closes the round results itself, as a
// player pressing continue at once would.
void GameScene::CloseRoundResults() {
    ZorbelTournament* t = controller_->currentTournament();
    // Starting from 1, the first call comes at round 2, once the seats are empty. While players
    // remain nothing is marked, so the next frame tries again; once marked, round 2 is not closed
    // twice.
    if (!t || t->roundNumber <= resultsClosedFor_ || !controller_->players().empty()) return;
    resultsClosedFor_ = t->roundNumber;
    controller_->RoundResultPopupFinished();
}

void GameScene::Step() {
    // The bot acts before the world steps, so its letters are in place for that frame.
    Bot();
    world_.Step(1.0 / 60);
    CloseRoundResults();
}

bool GameScene::Over() const { return controller_ && !CustomInput::CanReceiveInput(); }

void GameScene::Unload() {
    // Needs a started level. The level goes before the main object, whose dictionary the
    // controller refers to. The world is stepped directly because Step would run the bot on a
    // destroyed controller.
    world_.DestroyImmediate(controller_->gameObject());
    world_.DestroyImmediate(*main_);
    world_.Step(1.0 / 60);
    controller_ = nullptr;
    main_ = nullptr;
}

}  // namespace zorbel::bench
