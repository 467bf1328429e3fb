#pragma once
// The zorbel program's command line: picks the subcommand and hands it the
// rest of the arguments; with none, the game itself runs.
#include <iosfwd>
#include <span>
#include <string_view>

namespace zorbel {

/// Exit codes shared by every subcommand: 1 some word unknown (words), 2 a bad command line,
/// 3 could not start, 4 the output could not be written, 5 the progress could not be stored.
enum ExitCode : int {
    kExitOk = 0,
    kExitNotFound = 1,
    kExitUsage = 2,
    kExitFailure = 3,
    kExitOutput = 4,
    kExitNotStored = 5
};

/// Runs the program with the arguments after its name; returns the exit code.
int RunCommandLine(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
                   std::ostream& err);

}  // namespace zorbel
