/*
 * Draws balance tables as one SVG with two panels over a shared level axis, win rate above and
 * length below. Write groups the tables' rows by level, which fixes the range of the axis, and
 * then emits elements in paint order, since SVG draws later ones over earlier ones. Axis, WinY and
 * LengthY turn data into pixels; the drawing helpers below them know pixels only. Limits and
 * target bands are read from BalanceTable's constants, so the picture moves with them.
 */
#include "app/balance/BalancePlot.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <ostream>

namespace zorbel {
namespace {

constexpr double kWidth = 900, kHeight = 660;
constexpr double kLeft = 70, kRight = 20;
// The two panels, top and bottom edges in pixels.
constexpr double kWinTop = 60, kWinBottom = 350;
constexpr double kLengthTop = 430, kLengthBottom = 595;
// The top of the length axis in seconds; anything longer is drawn on the panel's upper edge.
constexpr double kLongest = 360;

std::string Num(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", v);
    return buffer;
}

// Text goes in as the run names it; only the XML specials need escaping.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Places levels on the horizontal axis, with 20 pixels kept free at either end for the bands,
// which reach past the centre of a level.
struct Axis {
    int first, last;
    double X(double level) const {
        // At least 1, so a run of a single level does not divide by zero. For levels 1 to 10 the
        // span is 9 over 770 pixels, which puts level 1 at x = 90 and level 10 at 860.
        const double span = std::max(1, last - first);
        return kLeft + 20 + (level - first) / span * (kWidth - kLeft - kRight - 40);
    }
    // A single level has no neighbour to measure to, so a fixed 40 pixels gives its band a width.
    double Step() const { return last > first ? X(first + 1) - X(first) : 40; }
};

// SVG's y grows downward, hence the subtraction: a rate of 0 lies at 350, 0.5 at 205 and 1 at 60.
double WinY(double rate) { return kWinBottom - rate * (kWinBottom - kWinTop); }
double LengthY(double seconds) {
    // 180 seconds is half the axis and lands at 512.5; 600 seconds is cut to 360 and lands at 430.
    return kLengthBottom - std::min(seconds, kLongest) / kLongest * (kLengthBottom - kLengthTop);
}

// The two y values may come in either order, as a lower limit has the larger y and SVG allows no
// negative height. x0 must not exceed x1.
void Band(std::ostream& out, double x0, double x1, double y0, double y1, const char* colour) {
    out << "<rect x=\"" << Num(x0) << "\" y=\"" << Num(std::min(y0, y1)) << "\" width=\"" << Num(x1 - x0)
        << "\" height=\"" << Num(std::abs(y1 - y0)) << "\" fill=\"" << colour << "\" fill-opacity=\"0.18\"/>\n";
}

void Line(std::ostream& out, double x0, double y0, double x1, double y1, const char* colour, double width,
          const char* dash = nullptr) {
    out << "<line x1=\"" << Num(x0) << "\" y1=\"" << Num(y0) << "\" x2=\"" << Num(x1) << "\" y2=\"" << Num(y1)
        << "\" stroke=\"" << colour << "\" stroke-width=\"" << width << "\"";
    if (dash) out << " stroke-dasharray=\"" << dash << "\"";
    out << "/>\n";
}

// y is the baseline of the text, which is why the grid labels add 4 to sit level with their lines.
// The anchor says which end of the text, or its middle, lies at x.
void Text(std::ostream& out, double x, double y, const std::string& text, const char* anchor = "start",
          int size = 12) {
    out << "<text x=\"" << Num(x) << "\" y=\"" << Num(y) << "\" font-size=\"" << size << "\" text-anchor=\"" << anchor
        << "\">" << Escape(text) << "</text>\n";
}

void Polyline(std::ostream& out, const std::vector<std::pair<double, double>>& points, const char* colour,
              double width, double opacity, const char* dash = nullptr) {
    if (points.empty()) return;
    out << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"" << width << "\" stroke-opacity=\""
        << opacity << "\"";
    if (dash) out << " stroke-dasharray=\"" << dash << "\"";
    out << " points=\"";
    for (const auto& [x, y] : points) out << Num(x) << "," << Num(y) << " ";
    out << "\"/>\n";
}

}  // namespace

void BalancePlot::Write(std::ostream& out, const std::vector<BalanceTable>& tables, const std::string& title) {
    using Level = BalanceTable::Level;
    // The map keeps levels in ascending order, so its ends give the axis range and the curves run
    // left to right. It holds pointers, so levels() must refer to rows that live as long as their
    // table.
    std::map<int, std::vector<const Level*>> byLevel;
    for (const BalanceTable& t : tables)
        for (const Level& l : t.levels()) byLevel[l.level].push_back(&l);
    // With no rows the axis falls back to level 1 alone, and the grid can still be drawn.
    const Axis axis{byLevel.empty() ? 1 : byLevel.begin()->first, byLevel.empty() ? 1 : byLevel.rbegin()->first};
    // Bands reach 0.4 of a step to either side, which leaves a fifth of a step between the bands
    // of neighbouring levels.
    const double half = axis.Step() * 0.4;
    const double right = kWidth - kRight;

    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight
        << "\" viewBox=\"0 0 " << kWidth << " " << kHeight << "\" font-family=\"sans-serif\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    Text(out, kWidth / 2, 24, "Win rate by level: " + title, "middle", 15);

    // The win-rate panel: the bands first, so the lines draw over them.
    for (int p = 0; p <= 100; p += 20) {
        Line(out, kLeft, WinY(p / 100.0), right, WinY(p / 100.0), "#dddddd", 1);
        Text(out, kLeft - 8, WinY(p / 100.0) + 4, std::to_string(p) + "%", "end");
    }
    Line(out, kLeft, WinY(BalanceTable::anyLevelMinWin), right, WinY(BalanceTable::anyLevelMinWin), "#999999", 1, "4 4");
    Line(out, kLeft, WinY(BalanceTable::anyLevelMaxWin), right, WinY(BalanceTable::anyLevelMaxWin), "#999999", 1, "4 4");
    if (byLevel.contains(1))
        Band(out, axis.X(1) - half, axis.X(1) + half, WinY(BalanceTable::firstLevelMinWin),
             WinY(BalanceTable::firstLevelMaxWin), "#2e9d4a");
    // The band starts at the later of the first level played and the plateau's start, so a run of
    // high levels only does not draw it off the axis.
    if (axis.last >= BalanceTable::plateauFrom)
        Band(out, axis.X(std::max(axis.first, BalanceTable::plateauFrom)) - half, axis.X(axis.last) + half,
             WinY(BalanceTable::plateauMinWin), WinY(BalanceTable::plateauMaxWin), "#2e9d4a");

    const bool several = tables.size() > 1;
    // With one table the thin line would lie exactly under the bold one, so it is left out.
    if (several)
        for (const BalanceTable& t : tables) {
            std::vector<std::pair<double, double>> points;
            for (const Level& l : t.levels()) points.push_back({axis.X(l.level), WinY(l.winRate())});
            Polyline(out, points, "#3a6fd8", 1, 0.35);
        }
    std::vector<std::pair<double, double>> mean, median, p90;
    for (const auto& [level, runs] : byLevel) {
        // Wins and games are pooled, so a larger run weighs more: 30 of 100 and 90 of 200 give
        // 0.4, not the 0.375 of averaging the two rates. The medians are averaged with equal
        // weight, and the 90th percentile is the highest of the runs.
        double wins = 0, games = 0, medians = 0, worstP90 = 0;
        for (const Level* l : runs) {
            wins += l->wins;
            games += l->games;
            medians += l->medianSeconds;
            worstP90 = std::max(worstP90, l->p90Seconds);
        }
        const double rate = games ? wins / games : 0;
        // The standard error of a proportion: a rate of 0.5 over 100 games gives 0.05 either side.
        // At a rate of 0 or 1 it is zero and the bar has no length.
        const double error = games > 1 ? std::sqrt(rate * (1 - rate) / games) : 0;
        const double x = axis.X(level);
        Line(out, x, WinY(rate - error), x, WinY(rate + error), "#1b3f8f", 2);
        mean.push_back({x, WinY(rate)});
        // A level enters the map only together with a row, so runs is never empty here.
        median.push_back({x, LengthY(medians / static_cast<double>(runs.size()))});
        p90.push_back({x, LengthY(worstP90)});
        Text(out, x, kWinBottom + 18, std::to_string(level), "middle", 11);
        Text(out, x, kLengthBottom + 18, std::to_string(level), "middle", 11);
    }
    Polyline(out, mean, "#1b3f8f", 2.5, 1);
    // The circles also keep a run of one level visible, where the polyline has a single point and
    // no length.
    for (const auto& [x, y] : mean)
        out << "<circle cx=\"" << Num(x) << "\" cy=\"" << Num(y) << "\" r=\"3.5\" fill=\"#1b3f8f\"/>\n";
    Text(out, kLeft, kWinBottom + 34,
         several ? "Bold: all seeds together, with one standard error either side; thin: each seed."
                 : "The win rate, with one standard error either side.",
         "start", 11);
    Text(out, kLeft, kWinBottom + 48, "Green: the targets of level 1 and of the plateau; dashed: every level's limits.",
         "start", 11);

    // The length panel: median (mean over the seeds) and the longest 90th percentile of any seed.
    Text(out, kWidth / 2, kLengthTop - 12, "Length of a level in game seconds", "middle", 13);
    for (int s = 0; s <= kLongest; s += 60) {
        Line(out, kLeft, LengthY(s), right, LengthY(s), "#dddddd", 1);
        Text(out, kLeft - 8, LengthY(s) + 4, std::to_string(s) + " s", "end");
    }
    // The length targets do not depend on the level, so this band spans the whole panel.
    Band(out, kLeft, right, LengthY(BalanceTable::minMedianSeconds), LengthY(BalanceTable::maxMedianSeconds),
         "#e08a1e");
    Line(out, kLeft, LengthY(BalanceTable::maxP90Seconds), right, LengthY(BalanceTable::maxP90Seconds), "#c0392b", 1,
         "4 4");
    Polyline(out, median, "#e08a1e", 2.5, 1);
    Polyline(out, p90, "#c0392b", 1.5, 1, "6 3");
    Text(out, kLeft, kLengthBottom + 34, "Orange: the median length (band: its target).", "start", 11);
    Text(out, kLeft, kLengthBottom + 48, "Red dashed: the 90th percentile, the highest of the seeds (line: its limit).",
         "start", 11);
    out << "</svg>\n";
}

}  // namespace zorbel
