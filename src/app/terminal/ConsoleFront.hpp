#pragma once

namespace zorbel {

class GameSession;
struct Key;

/// What the terminal game shows, and the keys it keeps for itself, whether
/// it tells the game as lines or draws it on the whole screen. The console
/// runner owns the clock and hands every other key to the game.
class ConsoleFront {
public:
    /// What became of a key the front was offered first.
    enum class Taken { No, Yes, Quit };

    virtual ~ConsoleFront() = default;
    /// Before the first frame.
    virtual void Begin(GameSession&) {}
    /// Offered every key before the game gets it.
    virtual Taken TakeKey(const Key&, GameSession&) { return Taken::No; }
    /// Shows what changed; called after every frame and after every key.
    virtual void Update(GameSession& session) = 0;
    /// True while the game clock must stand still (the front waits on the player).
    virtual bool holding() const { return false; }
    /// The player cleared the word back to the rule's letter, which stays because every word must start with it.
    virtual void LetterKept(GameSession&, char32_t) {}
    /// After the last frame, however the run ended.
    virtual void End(GameSession&) {}
};

}  // namespace zorbel
