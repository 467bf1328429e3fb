// The release check of the shipped levels: 1,000 games a level with the
// typical player on a fixed seed must meet every target (length, win rates,
// the curve along the levels, no endless duels), and the slow and the fast
// player, 100 games a level each, must both win and lose somewhere. Prints
// each table; the exit status is 1 when a target is missed. The seed stays
// fixed so that a change in the table comes from a change in the game or its
// values, never from the draw.
#include "app/balance/BalanceCommand.hpp"
#include "app/cli/CommandLine.hpp"

#include <iostream>
#include <string_view>
#include <vector>

int main() {
    const std::vector<std::vector<std::string_view>> runs = {
        // At 200 games a win rate moves 3.4 points from seed to seed, and levels tuned to the
        // middle of their bands missed some target on most seeds; at 1,000 it moves 1.5.
        {"--games", "1000", "--model", "typical", "--seed", "2026", "--check"},
        {"--games", "100", "--model", "slow", "--seed", "2026", "--check"},
        {"--games", "100", "--model", "fast", "--seed", "2026", "--check"},
    };
    int status = zorbel::kExitOk;
    for (const auto& args : runs) {
        const int code = zorbel::BalanceCommand(std::cout, std::cerr).Run(args);
        std::cout << "\n";
        if (code != zorbel::kExitOk) status = code == zorbel::kExitNotFound ? 1 : code;
    }
    return status;
}
