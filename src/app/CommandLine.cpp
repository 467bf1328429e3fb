/*
 * Looks at the first argument alone and decides from it: help and version are answered on the
 * spot, words gets the remaining arguments, and anything else ends in a usage error. Help and
 * version text goes to out, complaints go to err, and the exit code of WordsCommand is passed on
 * unchanged.
 */
#include "app/CommandLine.hpp"

#include "app/WordsCommand.hpp"

#include <ostream>

namespace zorbel {
namespace {

constexpr std::string_view kUsage =
    "Usage: zorbel COMMAND [OPTIONS]\n"
    "       zorbel --help | --version\n"
    "\n"
    "Commands:\n"
    "  words [--phonetic] [--bases] [--data-dir DIR] [WORD...]\n"
    "        Say whether the game knows each word. Run 'zorbel words --help' for more.\n"
    "\n"
    "The game itself (window, console and headless play) is not built yet.\n";

}  // namespace

int RunCommandLine(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
    // Calling front() on an empty span is undefined, so the case without arguments has to return
    // first.
    if (args.empty()) {
        err << "zorbel: the game itself is not built yet; only 'zorbel words' works so far.\n"
               "Run 'zorbel --help' for what there is.\n";
        return kExitUsage;
    }
    const std::string_view command = args.front();
    if (command == "--help" || command == "-h") {
        out << kUsage;
        return kExitOk;
    }
    if (command == "--version") {
        out << "zorbel " << ZORBEL_VERSION << "\n";
        return kExitOk;
    }
    if (command == "words") return WordsCommand(in, out, err).Run(args.subspan(1));
    err << "zorbel: unknown command '" << command << "'. Run 'zorbel --help' for the commands.\n";
    return kExitUsage;
}

}  // namespace zorbel
