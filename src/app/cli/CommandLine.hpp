#pragma once
// The zorbel program's command line: picks the subcommand and hands it the
// rest of the arguments; with none, the game itself runs.
#include "app/session/ExitCodes.hpp"

#include <iosfwd>
#include <span>
#include <string_view>

namespace zorbel {

/// Runs the program with the arguments after its name; returns the exit code.
int RunCommandLine(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
                   std::ostream& err);

}  // namespace zorbel
