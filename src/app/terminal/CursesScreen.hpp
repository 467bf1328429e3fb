#pragma once
#include <cstdio>
#include <string>

typedef struct screen SCREEN;

namespace zorbel {

/// One ncurses screen on a terminal given by its two streams, for as long as
/// it lives: character-at-a-time input without echo, the keypad decoded,
/// colours when the terminal has them and they are wanted. The terminal is
/// put back as it was when it dies. Every curses call of the game's
/// terminal front goes to this screen, so that a test can open one on a
/// pseudo-terminal of its own beside the real one.
class CursesScreen {
public:
    /// `term` names the terminal type (null: $TERM). Colours unless NO_COLOR is set to anything
    /// but the empty string. Throws std::runtime_error when ncurses cannot set up a screen for it.
    CursesScreen(std::FILE* out, std::FILE* in, const char* term);
    /// The same, with colours only when `colour` is set.
    CursesScreen(std::FILE* out, std::FILE* in, const char* term, bool colour);
    ~CursesScreen();
    CursesScreen(const CursesScreen&) = delete;
    CursesScreen& operator=(const CursesScreen&) = delete;

    /// Makes this the screen the curses calls act on; every method of this class does it first.
    void Select() const;
    int rows() const;
    int columns() const;
    /// True when colour pairs may be used.
    bool colour() const { return colour_; }
    /// The colour pair for a colour given as 0xRRGGBB on the terminal's background, made on
    /// first use (the nearest of the colours the terminal has); 0, the plain pair, without colour.
    short Pair(unsigned rgb);
    /// Takes a new size after the terminal changed; ncurses has the new size already when it
    /// reports a resize as a key, so this only matters to callers that resize it by hand.
    void Resize(int rows, int columns);

    /// What the screen holds in row `y` as UTF-8, combining marks included, without the
    /// trailing blanks: what a player sees there, for tests and captures.
    std::string Row(int y) const;
    /// Every row, one line each.
    std::string Text() const;
    /// True when the cell at (y, x) is drawn with all of `attributes` (A_BOLD, A_REVERSE, ...).
    bool Has(int y, int x, unsigned attributes) const;
    /// The terminal's number of the colour the cell at (y, x) is drawn in; -1 for the terminal's own.
    short ColourAt(int y, int x) const;

private:
    SCREEN* screen_ = nullptr;
    bool colour_ = false;
    short pairs_ = 0;
    unsigned pairColours_[64] = {};
};

}  // namespace zorbel
