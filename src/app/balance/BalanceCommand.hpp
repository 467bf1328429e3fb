#pragma once
#include <iosfwd>
#include <span>
#include <string_view>

namespace zorbel {

/// `zorbel balance`: plays many games of each level with a player model at
/// the keys, headless and on every core, and prints what they came to, level
/// by level; with --check it also holds the table to the targets the shipped
/// levels are tuned to and fails when one is missed.
class BalanceCommand {
public:
    BalanceCommand(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}
    /// Runs with the arguments after "balance"; returns the exit status.
    int Run(std::span<const std::string_view> args);

    static std::string_view Usage();

private:
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace zorbel
