#pragma once
#include "app/session/InputScript.hpp"
#include "platform/pointer/PointerInput.hpp"

#include <cstddef>

namespace zorbel {

class GameSession;
class LevelPacer;

/// Plays an input script into a session at the game times it names, the
/// way a player's fingers and keyboard would reach the game: a tap on a
/// named element presses its button, a tap on a point lands on whatever the
/// screen layer shows there, and keys go through the on-screen keyboard's
/// keys, with Enter moving on between levels and matches as it does in every
/// front end. A line is played in the first frame that starts at or after its
/// time; a tap that finds nothing to press is a warning line naming the line,
/// and the game goes on, as a finger that missed.
class ScriptedInput {
public:
    ScriptedInput(InputScript script, World& world);

    /// Plays every line that is due; call before each frame.
    void Update(GameSession& session, LevelPacer& pacer);
    /// True once every line has been played.
    bool done() const { return next_ >= script_.lines().size(); }
    /// The lines not played yet.
    InputScript Remaining() const { return script_.From(next_); }

private:
    void Play(const InputScript::Line& line, GameSession& session, LevelPacer& pacer);
    void TapName(const InputScript::Line& line, GameSession& session);
    void TapPoint(const InputScript::Line& line);

    InputScript script_;
    std::size_t next_ = 0;
    PointerInput pointer_;
};

}  // namespace zorbel
