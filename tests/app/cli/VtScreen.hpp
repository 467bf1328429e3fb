/*
 * Turns a stream of terminal output bytes into a grid of characters that a test can read back as
 * text. Bytes enter through Feed, which hands them to Step one unit at a time; Step sends each to
 * Print, Control or Escape, and Escape passes bracketed sequences on to Csi. These share the
 * cursor, the scroll region and the grid. Output may be fed in pieces of any size, since an
 * unfinished sequence or character waits for the next call. Row and Text can be called between
 * feeds and show the screen as drawn so far.
 */
#pragma once
// Just enough of a VT100 to read back what a program drew on a pseudo-terminal:
// printable characters, cursor moves, erasing, the scroll region and its
// scrolling. Attributes, character sets and modes are parsed and dropped.
// End-to-end tests run the game with TERM=vt100 and look for text on this screen.
#include "words/Utf8.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel::testing {

class VtScreen {
public:
    VtScreen(int rows, int columns) : rows_(rows), columns_(columns), bottom_(rows - 1) {
        cells_.assign(static_cast<std::size_t>(rows), std::u32string(static_cast<std::size_t>(columns), U' '));
    }

    void Feed(std::string_view bytes) {
        pending_.append(bytes);
        std::size_t pos = 0;
        while (pos < pending_.size()) {
            // Step needs at least one byte, which the loop condition ensures, and it must not
            // touch pending_, because the view points into it.
            const std::size_t used = Step(std::string_view(pending_).substr(pos));
            if (used == 0) break;  // a sequence or character cut by the read: wait for the rest
            pos += used;
        }
        pending_.erase(0, pos);
    }

    std::string Row(int y) const {
        std::u32string row = cells_[static_cast<std::size_t>(y)];
        // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole row is
        // erased and the result is empty.
        row.erase(row.find_last_not_of(U' ') + 1);
        return utf8::Encode(row);
    }
    std::string Text() const {
        std::string text;
        for (int y = 0; y < rows_; ++y) text += Row(y) + "\n";
        return text;
    }

private:
    // Handles what starts `input`; the bytes used, 0 when it is cut short.
    std::size_t Step(std::string_view input) {
        const unsigned char c = static_cast<unsigned char>(input[0]);
        if (c == 0x1b) return Escape(input);
        if (c < 0x20 || c == 0x7f) {
            Control(c);
            return 1;
        }
        if (c >= 0x80) {
            // The lead byte alone gives the length: 0xe2 means 3 bytes, so a read ending after two
            // of them returns 0 and the character is retried whole.
            const std::size_t length = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : 2;
            if (input.size() < length) return 0;
            std::size_t pos = 0;
            Print(utf8::Next(input.substr(0, length), pos));
            return length;
        }
        Print(c);
        return 1;
    }

    std::size_t Escape(std::string_view input) {
        if (input.size() < 2) return 0;
        const char kind = input[1];
        if (kind == '[') {
            // Scans for the final byte, 0x40 to 0x7e. For ESC [ 5 ; 1 0 H it stops at i = 6,
            // passes "5;10" and 'H' to Csi, and uses 7 bytes.
            std::size_t i = 2;
            while (i < input.size() && (input[i] < 0x40 || input[i] > 0x7e)) ++i;
            if (i >= input.size()) return 0;
            Csi(input.substr(2, i - 2), input[i]);
            return i + 1;
        }
        // The third byte belongs to the sequence; using only two would print it as text.
        if (kind == '(' || kind == ')' || kind == '#') return input.size() < 3 ? 0 : 3;
        if (kind == 'M') Reverse();
        if (kind == 'D') LineFeed();
        if (kind == 'E') x_ = 0, LineFeed();
        if (kind == '7') savedX_ = x_, savedY_ = y_;
        if (kind == '8') x_ = savedX_, y_ = savedY_;
        return 2;
    }

    void Csi(std::string_view params, char final) {
        std::vector<int> n;
        bool privateMode = !params.empty() && (params[0] == '?' || params[0] == '>');
        // -1 marks a parameter left out, so ";5" gives {-1, 5} and an empty string gives {-1}; n
        // therefore has at least one element.
        int value = -1;
        for (char p : params) {
            if (p >= '0' && p <= '9') value = (value < 0 ? 0 : value * 10) + (p - '0');
            else if (p == ';') n.push_back(value), value = -1;
        }
        n.push_back(value);
        if (privateMode) return;
        // Zero counts as left out too: "0A" moves up one row, like "A".
        auto arg = [&](std::size_t i, int fallback) { return i < n.size() && n[i] > 0 ? n[i] : fallback; };
        switch (final) {
            case 'H': case 'f': y_ = std::clamp(arg(0, 1) - 1, 0, rows_ - 1); x_ = std::clamp(arg(1, 1) - 1, 0, columns_ - 1); break;
            case 'A': y_ = std::max(0, y_ - arg(0, 1)); break;
            case 'B': y_ = std::min(rows_ - 1, y_ + arg(0, 1)); break;
            case 'C': x_ = std::min(columns_ - 1, x_ + arg(0, 1)); break;
            case 'D': x_ = std::max(0, x_ - arg(0, 1)); break;
            case 'G': x_ = std::clamp(arg(0, 1) - 1, 0, columns_ - 1); break;
            case 'd': y_ = std::clamp(arg(0, 1) - 1, 0, rows_ - 1); break;
            case 'K': EraseLine(n[0] < 0 ? 0 : n[0]); break;
            case 'J': EraseScreen(n[0] < 0 ? 0 : n[0]); break;
            // Parameters are 1-based and inclusive: "2;5r" sets top_ = 1 and bottom_ = 4. Without
            // parameters the region is the full screen again.
            case 'r': top_ = arg(0, 1) - 1; bottom_ = arg(1, rows_) - 1; x_ = 0, y_ = 0; break;
            default: break;  // colours and attributes, modes
        }
        wrapPending_ = false;
    }

    void Control(unsigned char c) {
        switch (c) {
            case '\r': x_ = 0; wrapPending_ = false; break;
            case '\n': case 0x0b: case 0x0c: LineFeed(); break;
            case '\b': x_ = std::max(0, x_ - 1); wrapPending_ = false; break;
            // Next multiple of 8, held to the last column: from 3 to 8, from 8 to 16.
            case '\t': x_ = std::min(columns_ - 1, (x_ / 8 + 1) * 8); break;
            default: break;
        }
    }

    void Print(char32_t c) {
        if (c >= 0x300 && c <= 0x36f) return;  // a combining mark rides on the cell before it
        if (wrapPending_) {
            x_ = 0;
            LineFeed();
        }
        cells_[static_cast<std::size_t>(y_)][static_cast<std::size_t>(x_)] = c;
        if (x_ == columns_ - 1) wrapPending_ = true;
        else ++x_;
    }

    void LineFeed() {
        wrapPending_ = false;
        if (y_ == bottom_) {
            cells_.erase(cells_.begin() + top_);
            // The erase has moved the rows below up by one, so inserting at bottom_ puts the blank
            // row at the region's end and leaves rows outside it in place.
            cells_.insert(cells_.begin() + bottom_, std::u32string(static_cast<std::size_t>(columns_), U' '));
        } else if (y_ < rows_ - 1) {
            ++y_;
        }
    }

    void Reverse() {
        if (y_ == top_) {
            cells_.erase(cells_.begin() + bottom_);
            cells_.insert(cells_.begin() + top_, std::u32string(static_cast<std::size_t>(columns_), U' '));
        } else if (y_ > 0) {
            --y_;
        }
    }

    void EraseLine(int mode) {
        std::u32string& row = cells_[static_cast<std::size_t>(y_)];
        const int from = mode == 0 ? x_ : 0, to = mode == 1 ? x_ : columns_ - 1;
        for (int i = from; i <= to; ++i) row[static_cast<std::size_t>(i)] = U' ';
    }

    void EraseScreen(int mode) {
        if (mode != 1) EraseLine(0);
        for (int y = 0; y < rows_; ++y)
            if ((mode == 0 && y > y_) || (mode == 1 && y < y_) || mode >= 2)
                std::fill(cells_[static_cast<std::size_t>(y)].begin(), cells_[static_cast<std::size_t>(y)].end(), U' ');
        if (mode == 1) EraseLine(1);
    }

    int rows_, columns_;
    int x_ = 0, y_ = 0, savedX_ = 0, savedY_ = 0;
    int top_ = 0, bottom_;
    // Set once the last column is filled: the cursor stays there and the wrap happens only when
    // another character is printed, so a full bottom line does not scroll by itself.
    bool wrapPending_ = false;
    // Holds rows_ rows of columns_ characters, one code point a cell; scrolling pairs each erase
    // with an insert to keep it so.
    std::vector<std::u32string> cells_;
    std::string pending_;
};

}  // namespace zorbel::testing
