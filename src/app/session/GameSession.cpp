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
#include "screens/LookingForOpponents.hpp"
#include "screens/TournamentEndScreen.hpp"
#include "screens/UIManager.hpp"
#include "words/ZorbelDictionary.hpp"

#include <random>

namespace zorbel {
namespace {

std::uint64_t ChooseSeed(const GameOptions& options) {
    if (options.seed) return *options.seed;
    std::random_device device;
    return (std::uint64_t(device()) << 32) ^ device();
}

}  // namespace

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
    for (std::size_t i = 0; i < options.access.size(); ++i)
        if (options.access[i]) {
            SettingsManager::Set(kept, SettingsManager::accessSwitches[i].access, *options.access[i]);
            changed = true;
        }
    if (changed) kept.Save();
    Random::InitState(seed_);
    CustomAnalyticsEvents::SetSdk(&analytics);
    // A recording plays on a store of its own: the player's level, coins and settings stay as they are.
    world_.UseStore(options.demo ? static_cast<KeyValueStore&>(demoStore_) : store_);
    world_.application().SetDevelopmentBuild(options.dev);
    world_.scenes().SetBuildList(options.demo ? layout.DemoBuildList() : layout.BuildList());
    if (options.level) world_.services().Own<PickedLevel>().level = *options.level;
}

GameSession::~GameSession() { CustomAnalyticsEvents::SetSdk(nullptr); }

void GameSession::PlayInput(InputScript script) {
    input_ = std::make_unique<ScriptedInput>(std::move(script), world_);
}

void GameSession::WaitForStartTap() { world_.services().Own<StartOnTap>(); }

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

std::string GameSession::LevelName() const { return demo_ ? "The demo" : "Level " + std::to_string(currentLevel()); }

std::string GameSession::Goodbye() const {
    if (demo_) return "Bye. That was the demo recording.";
    const LevelLoader* loader = LevelLoader::Instance();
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

Button* GameSession::nextLevelButton() const {
    UIManager* manager = ui();
    if (!manager || !manager->finishGameContainer) return nullptr;
    return manager->finishGameContainer->GetComponentInChildren<Button>(true);
}

Button* GameSession::playAgainButton() const {
    if (!finishPanelShown()) return nullptr;
    Zorbel* level = controller();
    auto* end = ui()->finishGameContainer->GetComponentInChildren<TournamentEndScreen>();
    if (!level || !level->currentTournament() || !end || !end->continueButton) return nullptr;
    return end->continueButton->gameObject().GetComponentInChildren<Button>();
}

Button* GameSession::roundResultsButton() const {
    UIManager* manager = ui();
    LookingForOpponents* screen = manager ? manager->lookingForOpponents.get() : nullptr;
    if (!screen || !screen->IsWaitingForContinue() || !screen->continueButton) return nullptr;
    return screen->continueButton->GetComponentInChildren<Button>();
}

std::string GameSession::dictionaryFailure() const {
    ZorbelDictionary* d = dictionary();
    if (!d) return "the main scene has no dictionary service";
    std::string message;
    for (const auto& failure : d->LoadFailures())
        message += (message.empty() ? "" : "; ") + failure.file.string() + ": " + failure.message;
    return message;
}

}  // namespace zorbel
