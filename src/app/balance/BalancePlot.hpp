#pragma once
#include "app/balance/BalanceTable.hpp"

#include <iosfwd>
#include <string>
#include <vector>

namespace zorbel {

/// The curve of a balance run as an SVG picture, for docs and reviews: the
/// player's win rate level by level (a thin line per seed, the mean over the
/// seeds bold with one standard error either side), and the median and
/// 90th-percentile lengths below it, each over the bands the check holds the
/// levels to. Plain SVG with no script and no outside reference, so it shows
/// the same in a browser and on a code host.
class BalancePlot {
public:
    /// `title` heads the picture ("typical player, 200 games a level, seeds 1-10").
    static void Write(std::ostream& out, const std::vector<BalanceTable>& tables, const std::string& title);
};

}  // namespace zorbel
