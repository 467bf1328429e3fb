#include "app/cli/CommandLine.hpp"

#include "app/balance/BalanceCommand.hpp"
#include "app/cli/GameCommand.hpp"
#include "app/cli/WordsCommand.hpp"

#include "platform/core/Printable.hpp"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>

namespace zorbel {

namespace {

int RunCommand(std::span<const std::string_view> args, std::istream& in, std::ostream& out, std::ostream& err) {
    // Without a subcommand the program plays; the game's options all start with "--".
    if (args.empty() || args.front().starts_with("-")) return GameCommand(in, out, err).Run(args);
    const std::string_view command = args.front();
    if (command == "words") return WordsCommand(in, out, err).Run(args.subspan(1));
    if (command == "balance") return BalanceCommand(out, err).Run(args.subspan(1));
    err << "zorbel: unknown command '" << Printable(command) << "'. Run 'zorbel --help' for the commands.\n";
    return kExitUsage;
}

}  // namespace

int RunCommandLine(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
    int code = RunCommand(args, in, out, err);
    // Lines, tables and help that never reached a full disk or a closed output are no success.
    errno = 0;
    out.flush();
    if (!out && code != kExitOutput) {
        err << "zorbel: the output could not be written"
            << (errno ? std::string(": ") + std::strerror(errno) : std::string()) << "\n";
        // A verdict nobody could read is no verdict; a failure to start or to store keeps its own code.
        if (code == kExitOk || code == kExitNotFound) code = kExitOutput;
    }
    return code;
}

}  // namespace zorbel
