#include "app/cli/CommandLine.hpp"

#include "app/balance/BalanceCommand.hpp"
#include "app/cli/GameCommand.hpp"
#include "app/cli/WordsCommand.hpp"

#include <ostream>

namespace zorbel {

int RunCommandLine(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
    // Without a subcommand the program plays; the game's options all start with "--".
    if (args.empty() || args.front().starts_with("-")) return GameCommand(in, out, err).Run(args);
    const std::string_view command = args.front();
    if (command == "words") return WordsCommand(in, out, err).Run(args.subspan(1));
    if (command == "balance") return BalanceCommand(out, err).Run(args.subspan(1));
    err << "zorbel: unknown command '" << command << "'. Run 'zorbel --help' for the commands.\n";
    return kExitUsage;
}

}  // namespace zorbel
