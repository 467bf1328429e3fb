#pragma once
// A level on the headless engine for the benchmarks: the main-scene services
// with a generated word list in a scratch data folder, a level with its
// controller, rules and circle seating, and a bot on the human seat that
// answers each turn after a second, as a quick player would. There is no
// screen layer; the scene closes the opponent search and round results itself.
#include "platform/scene/World.hpp"
#include "platform/store/MemoryStore.hpp"

#include <cstdint>
#include <filesystem>
#include <string>

namespace zorbel {

class GameObject;
class Zorbel;

namespace bench {

class GameScene {
public:
    /// Writes the word files once per process; every scene reads them.
    GameScene();
    ~GameScene();

    /// Builds a fresh main scene and level and starts the level.
    void Start(bool tournament, int participants, std::uint64_t seed);
    /// One frame at 60 frames a second, the bot included.
    void Step();
    /// True once the level's last game is over (touch input is off; the level then idles).
    bool Over() const;
    /// Destroys the level and the main scene.
    void Unload();

    World& world() { return world_; }
    Zorbel& controller() { return *controller_; }

private:
    void Bot();
    void CloseRoundResults();
    std::string FreshWord() const;

    World world_;
    MemoryStore store_;
    Zorbel* controller_ = nullptr;
    GameObject* main_ = nullptr;
    double answerAt_ = -1;
    int resultsClosedFor_ = 1;
};

}  // namespace bench
}  // namespace zorbel
