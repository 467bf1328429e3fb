/*
 * Sets up one run of the game and answers the front ends' questions about it. The constructor
 * writes the command line's choices to the store, seeds the random source and gives the world its
 * store, scene list and level; Start then loads the first scene of that list. Small service
 * objects in the world, such as DailyTableOffer and DailyShare, carry requests between the screens
 * and this session. The lookups search the world at each call and keep no result, so they follow
 * it as scenes change.
 */
#include "app/session/GameSession.hpp"

#include "app/session/ScriptedInput.hpp"
#include "flow/CustomAnalyticsEvents.hpp"
#include "flow/LevelLoader.hpp"
#include "flow/SettingsManager.hpp"
#include "layouts/SetLevelReferences.hpp"
#include "game/Zorbel.hpp"
#include "platform/random/Random.hpp"
#include "platform/ui/Button.hpp"
#include "players/KeyboardController.hpp"
#include "screens/DailyCard.hpp"
#include "screens/LevelOutcome.hpp"
#include "screens/LookingForOpponents.hpp"
#include "screens/TournamentEndScreen.hpp"
#include "screens/UIManager.hpp"
#include "words/ZorbelDictionary.hpp"

#include <ctime>
#include <random>
#include <utility>

namespace zorbel {
namespace {

std::uint64_t ChooseSeed(const GameOptions& options) {
    if (options.seed) return *options.seed;
    // The shift leaves the low 32 bits zero and the second draw fills them, so the seed uses all
    // 64 bits.
    std::random_device device;
    return (std::uint64_t(device()) << 32) ^ device();
}

}  // namespace

CalendarDay LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0: 5 March 2024 comes as 124, 2, 5 and leaves
    // as 2024, 3, 5.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

GameSession::GameSession(const GameOptions& options, const GameLayout& layout, KeyValueStore& store,
                         AnalyticsSdk& analytics)
    : store_(store), seed_(ChooseSeed(options)), demo_(options.demo) {
    // The player's choice of words, kept like the other settings; the dictionary service reads it.
    if (options.words && options.demo) demoStore_.SetString(ZorbelDictionary::languagePPKey, *options.words);
    if (options.words && !options.demo) {
        store_.SetString(ZorbelDictionary::languagePPKey, *options.words);
        store_.Save();
    }
    // The player's switches from the command line, kept as the settings menu keeps them.
    KeyValueStore& kept = options.demo ? static_cast<KeyValueStore&>(demoStore_) : store_;
    bool changed = false;
    // Entry i of the options belongs to entry i of accessSwitches, so both lists must keep one
    // order. An absent entry is skipped, while =off is present and writes false.
    for (std::size_t i = 0; i < options.access.size(); ++i)
        if (options.access[i]) {
            SettingsManager::Set(kept, SettingsManager::accessSwitches[i].access, *options.access[i]);
            changed = true;
        }
    if (changed) kept.Save();
    Random::InitState(seed_);
    // The SDK is set for the whole program, not for this object, and the destructor clears it. A
    // session that replaces another must be built after the old one is gone, or the old destructor
    // would take the new session's SDK away.
    CustomAnalyticsEvents::SetSdk(&analytics);
    // A recording plays on a store of its own: the player's level, coins and settings stay as they are.
    world_.UseStore(options.demo ? static_cast<KeyValueStore&>(demoStore_) : store_);
    world_.application().SetDevelopmentBuild(options.dev);
    world_.scenes().SetBuildList(options.demo    ? layout.DemoBuildList()
                                 : options.daily ? layout.DailyBuildList()
                                                 : layout.BuildList());
    if (options.level) world_.services().Own<PickedLevel>().level = *options.level;
    if (options.daily) {
        // The day's table is its one level, played round and round; the player's level is not its to write.
        world_.services().Own<PickedLevel>().level = 1;
        // Set takes the day to deal and the real today, so that the table can tell them apart.
        // With --date 2 March on 5 March it gets 2 March and 5 March; without --date it gets 5
        // March twice.
        const CalendarDay today = options.today.value_or(LocalToday());
        world_.services().Own<DailyTable>().Set(options.date.value_or(today), today);
    }
}

GameSession::~GameSession() { CustomAnalyticsEvents::SetSdk(nullptr); }

void GameSession::PlayInput(InputScript script) {
    // input_ is declared after world_, so it is destroyed first, while the world it plays into
    // still exists.
    input_ = std::make_unique<ScriptedInput>(std::move(script), world_);
}

void GameSession::WaitForStartTap() { world_.services().Own<StartOnTap>(); }

void GameSession::OfferDailyTable() {
    if (!demo_ && !daily()) world_.services().Own<DailyTableOffer>();
}

void GameSession::OfferCopy() {
    if (daily()) world_.services().Own<DailyShare>();
}

std::string GameSession::TakeCopyAsked() {
    DailyShare* share = world_.services().Find<DailyShare>();
    // Reading the request also clears it, so one tap gives the line once, even when this is asked
    // every frame.
    if (!share || !std::exchange(share->asked, false)) return "";
    share->copied = true;
    return DailyLine();
}

bool GameSession::dailyTableAsked() const {
    const DailyTableOffer* offer = world_.services().Find<DailyTableOffer>();
    return offer && offer->asked;
}

// Only the button named TapToStart counts, whatever else the container holds. Renaming it in the
// scene would make this null and leave LevelPacer::PressEnter without a start button.
Button* GameSession::startButton() const {
    auto* references = world_.FindObjectOfType<SetLevelReferences>();
    UIManager* manager = ui();
    if (!references || !references->waitingForStart() || !manager || !manager->startContainer) return nullptr;
    for (Button* button : manager->startContainer->GetComponentsInChildren<Button>())
        if (button->gameObject().name() == "TapToStart") return button;
    return nullptr;
}

void GameSession::Start() {
    world_.scenes().LoadScene(0);
}

int GameSession::levelsFinished() const {
    const LevelLoader* loader = LevelLoader::Instance();
    return loader ? loader->levelsAdvanced() : 0;
}

Zorbel* GameSession::controller() const {
    auto* references = world_.FindObjectOfType<SetLevelReferences>();
    return references ? references->controller() : nullptr;
}

KeyboardController* GameSession::keyboard() const { return world_.FindObjectOfType<KeyboardController>(); }

UIManager* GameSession::ui() const { return world_.FindObjectOfType<UIManager>(); }

ZorbelDictionary* GameSession::dictionary() const { return world_.FindObjectOfType<ZorbelDictionary>(); }

int GameSession::currentLevel() const { return LevelLoader::GetCurrentLevel(); }

std::string GameSession::LevelName() const {
    if (const DailyTable* table = daily())
        return table->isToday() ? "Today's table" : "The table of " + table->day().ToString();
    return demo_ ? "The demo" : "Level " + std::to_string(currentLevel());
}

DailyTable* GameSession::daily() const { return world_.services().Find<DailyTable>(); }

std::string GameSession::DailyLine() const {
    const DailyTable* table = daily();
    if (!table) return "";
    const DailyTable::Record record = DailyTable::ReadRecord(store_);
    // The record must be of today, not of the day dealt: a result left from 4 March gives an empty
    // line on 5 March, even when --date deals 4 March.
    return record.day == table->today() ? DailyTable::ShareLine(record) : "";
}

std::string GameSession::Goodbye() const {
    if (demo_) return "Bye. That was the demo recording.";
    if (daily()) {
        const std::string line = DailyLine();
        return line.empty() ? "Bye. Today's table still waits for you." : "Bye. Today's result, to copy: " + line;
    }
    const LevelLoader* loader = LevelLoader::Instance();
    // With --level, a run that got to 7 while 4 is stored ends as: Bye. You reached level 7; your
    // stored level is still 4. A store that holds no level counts as 1.
    std::string line = "Bye. You reached level " + std::to_string(loader ? loader->levelToResume() : currentLevel());
    // A level picked with --level is played without keeping what it reaches.
    if (loader && !loader->storesLevel())
        line += "; your stored level is still " +
                std::to_string(store_.GetInt(LevelLoader::currentLevelPPKey, 1));
    return line + ".";
}

bool GameSession::finishPanelShown() const {
    UIManager* manager = ui();
    if (!manager || !manager->finishGameContainer || !manager->finishGameContainer->activeInHierarchy()) return false;
    // The last level's panel stays up for a moment after the next level is wired; it is not that level's end.
    Zorbel* level = controller();
    return level && level->currentState() != Zorbel::State::NotStarted;
}

// Finds the button without asking whether the panel is up, so a caller that means to press it
// checks finishPanelShown first, as LevelPacer::PressNext does.
Button* GameSession::nextLevelButton() const {
    UIManager* manager = ui();
    if (!manager || !manager->finishGameContainer) return nullptr;
    return manager->finishGameContainer->GetComponentInChildren<Button>(true);
}

Button* GameSession::playAgainButton() const {
    if (!finishPanelShown()) return nullptr;
    Zorbel* level = controller();
    if (!level) return nullptr;
    // finishPanelShown has just proved that the UIManager and its container exist, which this
    // dereference relies on.
    GameObject& panel = *ui()->finishGameContainer;
    if (!level->currentTournament()) {
        // The outcome shows its TRY AGAIN only after a lost table game.
        auto* outcome = panel.GetComponentInChildren<LevelOutcome>();
        GameObject* retry = outcome ? outcome->tryAgainButton.get() : nullptr;
        return retry && retry->activeInHierarchy() ? retry->GetComponent<Button>() : nullptr;
    }
    auto* end = panel.GetComponentInChildren<TournamentEndScreen>();
    if (!end || !end->continueButton) return nullptr;
    return end->continueButton->gameObject().GetComponentInChildren<Button>();
}

Button* GameSession::roundResultsButton() const {
    UIManager* manager = ui();
    LookingForOpponents* screen = manager ? manager->lookingForOpponents.get() : nullptr;
    if (!screen || !screen->IsWaitingForContinue() || !screen->continueButton) return nullptr;
    return screen->continueButton->GetComponentInChildren<Button>();
}

// An empty string means success, so a missing dictionary needs a message of its own; ask once the
// main scene is loaded. Two failures come out as a.txt: reason; b.txt: reason.
std::string GameSession::dictionaryFailure() const {
    ZorbelDictionary* d = dictionary();
    if (!d) return "the main scene has no dictionary service";
    std::string message;
    for (const auto& failure : d->LoadFailures())
        message += (message.empty() ? "" : "; ") + failure.file.string() + ": " + failure.message;
    return message;
}

}  // namespace zorbel
