/*
 * Sets up one ncurses screen on a pair of streams, hands out colour pairs for RGB values and reads
 * drawn cells back as text or colour numbers. ncurses keeps a single current screen per process,
 * so methods select their own before using stdscr, LINES or COLS. A requested colour is first
 * matched to the terminal's palette, then registered as a pair that later requests for the same
 * RGB value reuse.
 */
#include "app/terminal/CursesScreen.hpp"

#include "words/Utf8.hpp"

#include <curses.h>

#include <climits>
#include <cstdlib>
#include <stdexcept>

namespace zorbel {
namespace {

int Channel(unsigned rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xff); }

// Squared distance over red, green and blue; the largest result, 3 * 255 * 255 = 195075, fits an
// int.
int Distance(unsigned a, unsigned b) {
    int d = 0;
    for (int shift : {16, 8, 0}) {
        const int c = Channel(a, shift) - Channel(b, shift);
        d += c * c;
    }
    return d;
}

// The xterm colour cube's steps: a 256-colour terminal gets the nearest of them.
constexpr int kCubeLevels[6] = {0, 95, 135, 175, 215, 255};

// Returns an index from 0 to 5, not a level. On a tie the lower step stays: 115 is 20 away from
// both 95 and 135 and gives 1.
int NearestCubeStep(int value) {
    int best = 0;
    for (int i = 1; i < 6; ++i)
        if (std::abs(kCubeLevels[i] - value) < std::abs(kCubeLevels[best] - value)) best = i;
    return best;
}

short NearestColour(unsigned rgb) {
    if (COLORS >= 256) {
        const int r = NearestCubeStep(Channel(rgb, 16)), g = NearestCubeStep(Channel(rgb, 8)),
                  b = NearestCubeStep(Channel(rgb, 0));
        // The cube starts at colour 16, with red weighing 36, green 6 and blue 1: 0xff8000 has
        // steps 5, 2, 0 and gives 16 + 180 + 12 = 208.
        return static_cast<short>(16 + 36 * r + 6 * g + b);
    }
    // The eight colours every colour terminal has, as they usually look.
    constexpr unsigned basic[8] = {0x000000, 0xcd0000, 0x00cd00, 0xcdcd00, 0x0000ee, 0xcd00cd, 0x00cdcd, 0xe5e5e5};
    short best = 0;
    int bestDistance = INT_MAX;
    for (short i = 0; i < 8; ++i)
        if (const int d = Distance(rgb, basic[i]); d < bestDistance) best = i, bestDistance = d;
    return best;
}

bool ColourWanted() {
    const char* noColor = std::getenv("NO_COLOR");
    return !noColor || !*noColor;
}

}  // namespace

CursesScreen::CursesScreen(std::FILE* out, std::FILE* in, const char* term)
    : CursesScreen(out, in, term, ColourWanted()) {}

CursesScreen::CursesScreen(std::FILE* out, std::FILE* in, const char* term, bool colour) {
    screen_ = newterm(term, out, in);
    if (!screen_) throw std::runtime_error(std::string("ncurses cannot drive a terminal of type ") + (term ? term : "$TERM"));
    set_term(screen_);
    cbreak();
    noecho();
    // Leaves Enter as a carriage return on input; the key source accepts that as well as a
    // newline.
    nonl();
    keypad(stdscr, TRUE);
    curs_set(0);
    // An Esc is told from the start of an arrow's sequence by the pause after it; the terminal
    // sends a sequence in one piece, so a short wait is enough and keeps the question quick.
    set_escdelay(25);
    if (colour && has_colors() && start_color() == OK) {
        use_default_colors();
        colour_ = true;
    }
}

CursesScreen::~CursesScreen() {
    // endwin acts on the current screen, which may be another one by now.
    Select();
    endwin();
    delscreen(screen_);
}

void CursesScreen::Select() const { set_term(screen_); }

int CursesScreen::rows() const {
    Select();
    return LINES;
}

int CursesScreen::columns() const {
    Select();
    return COLS;
}

short CursesScreen::Pair(unsigned rgb) {
    if (!colour_) return 0;
    Select();
    for (short i = 0; i < pairs_; ++i)
        if (pairColours_[i] == rgb) return static_cast<short>(i + 1);
    // Pair 0 is reserved, so slot i belongs to pair i + 1. When the table or the terminal's pairs
    // run out, new colours fall back to plain while known ones keep working.
    if (pairs_ >= static_cast<short>(std::size(pairColours_)) || pairs_ + 1 >= COLOR_PAIRS) return 0;
    pairColours_[pairs_] = rgb;
    ++pairs_;
    // The background -1 means the terminal's own, which is valid only after use_default_colors.
    init_pair(pairs_, NearestColour(rgb), -1);
    return pairs_;
}

void CursesScreen::Resize(int rows, int columns) {
    Select();
    resizeterm(rows, columns);
}

std::string CursesScreen::Row(int y) const {
    Select();
    std::string row;
    // Length of the row up to its last non-blank cell, so inner blanks survive and trailing ones
    // are cut.
    std::size_t kept = 0;
    for (int x = 0; x < COLS; ++x) {
        cchar_t cell;
        if (mvwin_wch(stdscr, y, x, &cell) == ERR) break;
        wchar_t chars[CCHARW_MAX + 1] = {};
        attr_t attributes;
        short pair;
        if (getcchar(&cell, chars, &attributes, &pair, nullptr) == ERR) continue;
        for (const wchar_t* c = chars; *c; ++c) utf8::Append(row, static_cast<char32_t>(*c));
        if (!(chars[0] == L' ' && chars[1] == 0)) kept = row.size();
    }
    row.resize(kept);
    return row;
}

std::string CursesScreen::Text() const {
    std::string text;
    for (int y = 0; y < rows(); ++y) text += Row(y) + "\n";
    return text;
}

bool CursesScreen::Has(int y, int x, unsigned attributes) const {
    Select();
    const chtype cell = mvwinch(stdscr, y, x);
    return (cell & attributes) == attributes;
}

short CursesScreen::ColourAt(int y, int x) const {
    Select();
    // Not mvwinch: a wide character's bits run into the pair's there.
    cchar_t cell;
    wchar_t chars[CCHARW_MAX + 1] = {};
    attr_t attributes;
    short pair = 0;
    if (mvwin_wch(stdscr, y, x, &cell) == ERR || getcchar(&cell, chars, &attributes, &pair, nullptr) == ERR) return -1;
    short foreground = -1, background = -1;
    // Plain cells use pair 0 and report -1, as unreadable ones do.
    if (pair == 0 || pair_content(pair, &foreground, &background) == ERR) return -1;
    return foreground;
}

}  // namespace zorbel
