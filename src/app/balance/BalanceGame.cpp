/*
 * Plays one level headless, from scene load to finish screen, and reduces it to a Record that can
 * travel as a line of text. Play builds a store and world for the game, then repeats a fixed order
 * each frame: the player model acts, waiting round results may be pressed on, the world steps, and
 * the observer compares the new state with what it saw before. The observer fills the record
 * during the loop, the finish screen settles the outcome, and the player's counters are copied
 * last. Serialize and Parse are a pair and must keep the same field order.
 */
#include "app/balance/BalanceGame.hpp"
#include "app/session/TableQueries.hpp"

#include "app/bots/ModelPlayer.hpp"
#include "flow/LevelLoader.hpp"
#include "layouts/SetLevelReferences.hpp"
#include "game/ListShuffle.hpp"
#include "game/StartsWithLetterRule.hpp"
#include "game/Zorbel.hpp"
#include "game/ZorbelRules.hpp"
#include "game/ZorbelTournament.hpp"
#include "platform/random/Random.hpp"
#include "platform/scene/World.hpp"
#include "platform/store/MemoryStore.hpp"
#include "platform/ui/Button.hpp"
#include "players/KeyboardController.hpp"
#include "players/ZorbelPlayer.hpp"
#include "screens/LookingForOpponents.hpp"
#include "screens/UIManager.hpp"
#include "words/Utf8.hpp"
#include "words/ZorbelDictionary.hpp"

#include <sstream>
#include <stdexcept>

namespace zorbel {
namespace {

constexpr double kStep = 1.0 / 60.0;
// A player reads the round results for a moment before pressing on.
constexpr double kResultsPause = 1.0;

// Every step can be undone (odd multipliers, xor with a right shift), so two different inputs
// never give the same output. Unsigned arithmetic wraps, so overflow is harmless here.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// A blow-up with no letter rule in force is counted under '?'.
char32_t FailLetter(const Zorbel& controller) {
    const char32_t letter = RuleLetter(controller);
    return letter ? letter : U'?';
}

std::string StageName(const Zorbel& controller) {
    const ZorbelTournament* t = controller.currentTournament();
    // The field halves each round: a count of 16 gives 16 in round 1, 8 in round 2 and 2 in round
    // 4. roundNumber must be at least 1, as a negative shift is undefined.
    const int left = t ? controller.tournamentPlayerCount >> (t->roundNumber - 1) : 0;
    switch (left) {
    case 2: return "final";
    case 4: return "sf";
    case 8: return "qf";
    case 16: return "r16";
    default: return "opp" + std::to_string(left);
    }
}

// Watches one level from outside: rounds, blow-ups and duels, frame by frame.
class Observer {
public:
    void Update(Zorbel& controller, double dt, BalanceGame::Record& record) {
        // A different controller needs a subscription of its own. The handler keeps a reference to
        // the record, so the record must outlive the observer; Play declares it first for that
        // reason to hold.
        if (&controller != followed_.get()) {
            followed_ = controller;
            rounds_ = controller.OnBeforeRoundStarted.Subscribe([&record] { ++record.rounds; });
        }
        const auto& seats = controller.players();
        // An empty table forgets who was out, so the next players to sit down are reported afresh.
        if (seats.empty()) {
            out_.clear();
            CloseDuel(record);
            return;
        }
        out_.resize(seats.size(), false);
        int in = 0;
        for (std::size_t i = 0; i < seats.size(); ++i) {
            ZorbelSeat* seat = seats[i].get();
            if (!seat) continue;
            if (seat->isActiveInGame()) {
                ++in;
            } else if (!out_[i]) {
                // The flag makes a seat count once, on the first frame it is seen inactive, and
                // not again on each later frame.
                out_[i] = true;
                const std::string who =
                    !seat->isAi ? "you" : controller.isTournament ? StageName(controller) : "ai" + std::to_string(seat->index);
                record.fails.push_back({who, FailLetter(controller)});
            }
        }
        if (in == 2 && controller.currentState() != Zorbel::State::NotStarted) {
            duel_ += dt;
        } else {
            CloseDuel(record);
        }
    }
    // Keeps the longer stretch and restarts the count. With no duel running it changes nothing, so
    // Update can call it every frame.
    void CloseDuel(BalanceGame::Record& record) {
        record.longestDuel = std::max(record.longestDuel, duel_);
        duel_ = 0;
    }

private:
    Ref<Zorbel> followed_;
    Connection rounds_;
    std::vector<bool> out_;
    double duel_ = 0;
};

// The main scene's one level wiring, UI manager and keyboard, looked up once: a
// search of every object three times a frame was most of a balance game's time.
// Each reads as absent while its object is inactive, as the world's search does.
class MainSceneParts {
public:
    explicit MainSceneParts(const World& world) : world_(world) {}
    Zorbel* controller() {
        auto* references = Active(references_);
        return references ? references->controller() : nullptr;
    }
    UIManager* ui() { return Active(ui_); }
    KeyboardController* keyboard() { return Active(keyboard_); }

private:
    template <class T>
    T* Active(Ref<T>& cached) {
        // The search runs only while nothing is cached, and it takes inactive objects too.
        // Activity is tested on every call instead, so a part that is switched off reads as null
        // and comes back when it is switched on.
        if (!cached)
            if (T* found = world_.FindObjectOfType<T>(true)) cached = found;
        return cached && cached->gameObject().activeInHierarchy() ? cached.get() : nullptr;
    }

    const World& world_;
    Ref<SetLevelReferences> references_;
    Ref<UIManager> ui_;
    Ref<KeyboardController> keyboard_;
};

// The state test keeps a finish container that is active before play has begun from ending the
// game.
bool FinishShown(UIManager* ui, const Zorbel& controller) {
    return ui && ui->finishGameContainer && ui->finishGameContainer->activeInHierarchy() &&
           controller.currentState() != Zorbel::State::NotStarted;
}

Button* ResultsButton(UIManager* ui) {
    LookingForOpponents* screen = ui ? ui->lookingForOpponents.get() : nullptr;
    if (!screen || !screen->IsWaitingForContinue() || !screen->continueButton) return nullptr;
    return screen->continueButton->GetComponentInChildren<Button>();
}

}  // namespace

std::uint64_t BalanceGame::GameSeed(std::uint64_t seed, int level, int game) {
    // The level takes the high 32 bits and the game the low 32, so no two pairs share a value:
    // level 3, game 5 gives 0x300000005. The 32-bit cast keeps a negative game number out of the
    // level's half.
    return Mix(Mix(seed) ^ Mix(static_cast<std::uint64_t>(level) << 32 | static_cast<std::uint32_t>(game)));
}

BalanceGame::Record BalanceGame::Play(const std::vector<SceneBuild>& buildList, const PlayerVocabulary& words,
                                      PlayerModel::Pace pace, std::uint64_t seed, int level, int game) {
    Record record;
    record.level = level;
    record.game = game;
    record.seed = seed;
    const std::uint64_t gameSeed = GameSeed(seed, level, game);
    MemoryStore store;
    // The level reaches the game only through the store, so it has to be written before scene 0
    // loads.
    store.SetInt(LevelLoader::currentLevelPPKey, level);
    // The word files are in place already; a stored version saves copying them for every game.
    store.SetString(ZorbelDictionary::wordListVersionPPKey, ZorbelDictionary::wordListVersion);
    // Seeding comes before the world is built, so that whatever loading draws also follows this
    // game's seed.
    Random::InitState(gameSeed);
    // The shuffle generator outlives worlds; drawn anew, it follows this game's seed, not the games before.
    ListShuffle::Reset();
    World world;
    world.UseStore(store);
    world.scenes().SetBuildList(buildList);
    world.scenes().LoadScene(0);
    ModelPlayer player(PlayerModel(pace, Mix(gameSeed)), words);
    Observer observer;
    MainSceneParts parts(world);
    std::optional<double> started;
    // Game time at which the round results began to wait for continue; negative while they do not.
    double resultsSince = -1;
    while (true) {
        Zorbel* controller = parts.controller();
        player.Update(world, controller, parts.keyboard());
        if (Button* results = ResultsButton(parts.ui())) {
            // The first frame with a button stamps the time, and the click follows once a game
            // second has passed. A click that is refused leaves the stamp, so it is tried again on
            // the next frame.
            if (resultsSince < 0) resultsSince = world.clock().time();
            if (world.clock().time() - resultsSince >= kResultsPause && results->Click()) resultsSince = -1;
        }
        world.Step(kStep);
        // Looked up again because the step may have changed the scene or switched the object off.
        // Frames without a controller are not counted in the level's length.
        controller = parts.controller();
        if (!controller) continue;
        if (!started) started = world.clock().time();
        observer.Update(*controller, kStep, record);
        record.seconds = world.clock().time() - *started;
        if (FinishShown(parts.ui(), *controller)) {
            record.finished = true;
            ZorbelPlayer* human = AsPlayer(controller->actualPlayer());
            // Winning means still being in the game when the finish screen shows. Without a human
            // player the result is a loss with no coins.
            record.won = human && human->isActiveInGame();
            record.coins = human && human->myPlayerDetails ? human->myPlayerDetails->currentScore : 0;
            break;
        }
        // A level given up keeps finished and won false, with seconds just past the limit.
        if (record.seconds > giveUpAfter) break;
    }
    observer.CloseDuel(record);
    record.turns = player.turns();
    record.blanks = player.blanks();
    record.slips = player.slips();
    return record;
}

std::string BalanceGame::Record::Serialize() const {
    std::ostringstream s;
    // Seventeen significant digits bring a double back exactly when it is parsed.
    s.precision(17);
    s << level << ' ' << game << ' ' << seed << ' ' << finished << ' ' << won << ' ' << seconds << ' ' << rounds << ' ' << coins << ' '
      << longestDuel << ' ' << turns << ' ' << blanks << ' ' << slips << ' ' << fails.size();
    // Parse reads the seat as one word, so a seat name must not contain a space. The letter goes
    // as its code point: a blow-up of the player on 'a' ends as "you 97".
    for (const Fail& f : fails) s << ' ' << f.seat << ' ' << static_cast<std::uint32_t>(f.letter);
    return s.str();
}

BalanceGame::Record BalanceGame::Record::Parse(const std::string& line) {
    std::istringstream s(line);
    Record r;
    std::size_t count = 0;
    s >> r.level >> r.game >> r.seed >> r.finished >> r.won >> r.seconds >> r.rounds >> r.coins >> r.longestDuel >> r.turns >>
        r.blanks >> r.slips >> count;
    // Testing the stream as well as the count stops a damaged line at its first failed read,
    // however large the count it claims.
    for (std::size_t i = 0; s && i < count; ++i) {
        Fail f;
        std::uint32_t letter = 0;
        s >> f.seat >> letter;
        f.letter = static_cast<char32_t>(letter);
        r.fails.push_back(std::move(f));
    }
    if (!s) throw std::invalid_argument("not a balance game record: " + line);
    return r;
}

}  // namespace zorbel
