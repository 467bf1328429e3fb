#pragma once
// A game session of the shipped scenes in a fresh data folder, and keys that
// a test scripts frame by frame, for driving the terminal front ends
// in-process on a clock the script itself advances.
#include "app/session/GameOptions.hpp"
#include "app/session/DataFolderServices.hpp"
#include "app/session/GameSession.hpp"
#include "app/terminal/KeyDecoder.hpp"
#include "app/terminal/KeySource.hpp"
#include "game/StartsWithLetterRule.hpp"
#include "game/Zorbel.hpp"
#include "game/ZorbelRules.hpp"
#include "layouts/GameLayout.hpp"
#include "platform/store/SqliteStore.hpp"
#include "players/ZorbelPlayer.hpp"
#include "words/WordListTestSupport.hpp"

#include <functional>
#include <memory>
#include <string>

namespace zorbel::testing {

/// Bytes as a terminal would send them, one call of `script` per frame; every Wait advances
/// `now` by exactly what was asked, so one loop of the runner is one frame of game time. A
/// frame that sends nothing is a quiet line, which is what makes a waiting Esc the Esc key.
class ScriptedKeys : public KeySource {
public:
    using Script = std::function<std::string(int frame)>;

    explicit ScriptedKeys(Script script) : script_(std::move(script)) {}
    std::vector<Key> Wait(double seconds) override {
        now += seconds;
        std::vector<Key> keys;
        const std::string bytes = script_(frame++);
        keys.swap(pending);
        decoder_.Feed(bytes, keys);
        if (bytes.empty()) decoder_.Idle(keys);
        return keys;
    }
    bool ended() const override { return ended_; }
    void End() { ended_ = true; }

    double now = 0;
    int frame = 0;
    /// Keys no byte stands for (a resize), handed on first in the next frame.
    std::vector<Key> pending;

private:
    Script script_;
    KeyDecoder decoder_;
    bool ended_ = false;
};

/// The game as the program starts it, on the built-in scenes and a data folder of its own.
class ConsoleGame {
public:
    /// From the stored `level` (the shipped build list's second level is a tournament of 4);
    /// `adjust` changes the options before the session is made.
    explicit ConsoleGame(std::uint64_t seed = 1, int level = 1, bool autoplay = false,
                         const std::function<void(GameOptions&)>& adjust = {}) {
        options.dataDir = folder.path() / "data";
        options.seed = seed;
        options.autoplay = autoplay;
        if (adjust) adjust(options);
        if (level != 1) {
            std::filesystem::create_directories(*options.dataDir);
            SqliteStore store(*options.dataDir / SqliteStore::kDefaultFileName);
            store.SetInt("currentLevel", level);
            store.Save();
        }
        layout = std::make_unique<GameLayout>(GameLayout::Load(SceneFiles::Embedded()));
        services = std::make_unique<DataFolderServices>(options);
        session = std::make_unique<GameSession>(options, *layout, services->store(), services->analytics());
        session->Start();
        session->Step(1.0 / 60.0);
    }

    /// The human seat while it holds the bomb and the turn waits for a word; null otherwise.
    ZorbelPlayer* HumanTurn() const {
        Zorbel* z = session->controller();
        if (!z || !z->actualPlayer() || z->currentPlayer() != z->actualPlayer()) return nullptr;
        return z->currentState() == Zorbel::State::WaitingForInput ? AsPlayer(z->actualPlayer()) : nullptr;
    }
    /// The rule's letter, lower case; 0 without a rule.
    char RuleLetter() const {
        Zorbel* z = session->controller();
        auto rule = z && z->rules ? std::dynamic_pointer_cast<StartsWithLetterRule>(z->rules->GetActiveRule()) : nullptr;
        return rule ? static_cast<char>(rule->startingChar()) : 0;
    }

    TempFolder folder;
    GameOptions options;
    std::unique_ptr<GameLayout> layout;
    std::unique_ptr<DataFolderServices> services;
    std::unique_ptr<GameSession> session;
};

}  // namespace zorbel::testing
