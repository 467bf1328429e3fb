/*
 * Passes the arguments after the program's name and the standard streams to RunCommandLine,
 * returning its status.
 */
#include "app/CommandLine.hpp"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return zorbel::RunCommandLine(args, std::cin, std::cout, std::cerr);
}
