#pragma once
// The program's exit codes, kept apart from the command line so that the
// front ends and the subcommands can return them without including the
// command line that runs them.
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

}  // namespace zorbel
