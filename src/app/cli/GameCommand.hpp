#pragma once
#include "app/session/InputScript.hpp"

#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>

namespace zorbel {

class GameLayout;
class GameSession;
class RunLog;
class StopSignal;
struct GameOptions;

/// The game modes of the zorbel program: reads the options and the scene
/// files, starts a session and hands it to the chosen front end. A scene
/// file the game cannot run on, or word files that will not load, stop it
/// before the first level with a message and exit status 3.
class GameCommand {
public:
    GameCommand(std::istream& in, std::ostream& out, std::ostream& err) : in_(in), out_(out), err_(err) {}
    /// Runs with the arguments after the program's name; returns the exit status.
    int Run(std::span<const std::string_view> args);

private:
    int ChooseFrontEnd(GameOptions& options);
    int Play(const GameOptions& options, const GameLayout& layout, std::optional<InputScript> script, RunLog& log);
    int PlayInTerminal(GameSession& session, const GameOptions& options, const StopSignal& stop, RunLog& log);
    /// `keys` is the terminal the player types on; -1 when there is none to read.
    int PlayInLines(GameSession& session, const GameOptions& options, const StopSignal& stop, int keys);

    std::istream& in_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace zorbel
