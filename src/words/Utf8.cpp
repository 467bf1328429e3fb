/*
 * Walks, measures, cuts and converts UTF-8 text one character at a time, and classes or changes
 * the case of single codes. Next steps forward and Previous steps back; both rest on
 * SequenceWidth, so they agree on where characters begin, stray bytes included. The counting,
 * cutting and searching functions are loops over these two, and Append is the way back from codes
 * to bytes. Nothing is kept between calls: the position belongs to the caller, who must pass Next
 * one inside the text and Previous an end above 0.
 */
#include "words/Utf8.hpp"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace zorbel::utf8 {
namespace {

struct CodeRange {
    char32_t first;
    char32_t last;
};

// Both ends of a range belong to it. The ranges must be in rising order and must not overlap, or
// the binary search in IsLetter misses letters.
constexpr CodeRange kLetters[] = {
#include "words/UnicodeLetters.inc"
};

}  // namespace

bool IsLetter(char32_t code) {
    // This finds the first range starting above the code, so only the range before it can hold the
    // code. With no range before it, the code lies below the whole table.
    const auto it = std::upper_bound(std::begin(kLetters), std::end(kLetters), code,
                                     [](char32_t c, const CodeRange& r) { return c < r.first; });
    return it != std::begin(kLetters) && code <= std::prev(it)->last;
}

namespace {

inline unsigned char Byte(std::string_view t, std::size_t i) { return static_cast<unsigned char>(t[i]); }
inline bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The width of the valid sequence at `pos`, or 0 when the byte there starts none.
// Overlong forms, surrogates and codes past U+10FFFF are not valid.
std::size_t SequenceWidth(std::string_view t, std::size_t pos, char32_t& code) {
    const unsigned char b0 = Byte(t, pos);
    const std::size_t left = t.size() - pos;
    if (b0 < 0x80) {
        code = b0;
        return 1;
    }
    std::size_t width;
    char32_t c;
    // 0xC0 and 0xC1 could only start overlong two-byte forms, so they are left out here and the
    // final check needs no case for width 2.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        width = 2;
        c = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        width = 3;
        c = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        width = 4;
        c = b0 & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused before the loop could read past it.
    if (left < width) return 0;
    for (std::size_t i = 1; i < width; ++i) {
        const unsigned char b = Byte(t, pos + i);
        if (!IsContinuation(b)) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        c = (c << 6) | (b & 0x3F);
    }
    // The lead byte alone can't rule these out: E0 9F BF would give 0x7FF, which fits in two
    // bytes, and F4 90 80 80 would give 0x110000.
    if ((width == 3 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) || (width == 4 && (c < 0x10000 || c > 0x10FFFF)))
        return 0;
    code = c;
    return width;
}

}  // namespace

// Moves at least one byte even on bad input, so loops over it end. A real U+FFFD in the text also
// returns kInvalid, but moves three bytes.
char32_t Next(std::string_view text, std::size_t& pos) {
    char32_t code;
    const std::size_t width = SequenceWidth(text, pos, code);
    if (width == 0) {
        ++pos;
        return kInvalid;
    }
    pos += width;
    return code;
}

char32_t Previous(std::string_view text, std::size_t& end) {
    const unsigned char last = Byte(text, end - 1);
    if (last < 0x80) {
        --end;
        return last;
    }
    // A valid sequence ending here starts at most three bytes back on a lead
    // byte and reaches exactly to `end`; anything else is a stray byte.
    if (IsContinuation(last)) {
        for (std::size_t back = 2; back <= 4 && back <= end; ++back) {
            const std::size_t start = end - back;
            const unsigned char b = Byte(text, start);
            if (IsContinuation(b)) continue;
            char32_t code;
            // The width must match exactly: in C3 A9 A9 the lead byte is three back but its
            // sequence is two wide, so the last A9 is a character of its own.
            if (SequenceWidth(text, start, code) == back) {
                end = start;
                return code;
            }
            break;
        }
    }
    --end;
    return kInvalid;
}

std::size_t Length(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < text.size(); ++n) {
        if (Byte(text, pos) < 0x80)
            ++pos;
        else
            Next(text, pos);
    }
    return n;
}

std::size_t PrefixBytes(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (; count > 0 && pos < text.size(); --count) Next(text, pos);
    return pos;
}

std::size_t SuffixBytes(std::string_view text, std::size_t count) {
    std::size_t end = text.size();
    for (; count > 0 && end > 0; --count) Previous(text, end);
    return text.size() - end;
}

std::string_view First(std::string_view text) {
    if (text.empty()) return {};
    std::size_t pos = 0;
    Next(text, pos);
    return text.substr(0, pos);
}

bool ContainsCharacter(std::string_view text, std::string_view ch) {
    if (text.empty()) return false;
    // A byte below 0x80 never occurs inside a longer sequence, so a plain byte search can't give a
    // false match.
    if (ch.size() == 1 && Byte(ch, 0) < 0x80) return std::memchr(text.data(), ch[0], text.size()) != nullptr;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        Next(text, pos);
        // Whole characters are compared, so a lone 0x82 is not found inside E2 82 AC. An empty
        // `ch` matches nothing, since each step covers at least one byte.
        if (text.substr(start, pos - start) == ch) return true;
    }
    return false;
}

bool IsAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view Trim(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t pos = begin;
        if (!IsWhiteSpace(Next(text, pos))) break;
        begin = pos;
    }
    std::size_t end = text.size();
    // Stopping at `begin` makes a text of white space alone come out empty. The result is a view
    // into the caller's text.
    while (end > begin) {
        std::size_t pos = end;
        if (!IsWhiteSpace(Previous(text, pos))) break;
        end = pos;
    }
    return text.substr(begin, end - begin);
}

char32_t ToUpper(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 0x20 : c;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c == 0xB5) return 0x39C;
    // Latin Extended-A pairs capitals and small letters by parity, with the
    // run from U+0139 to U+0148 and from U+0179 to U+017E shifted by one.
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        // Outside the shifted runs the capital is even: U+0101 becomes U+0100. Inside them it is
        // odd: U+013A becomes U+0139.
        const bool oddRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddRun) return (c % 2 == 0) ? c - 1 : c;
        return (c % 2 == 1) ? c - 1 : c;
    }
    if (c == 0x131) return 'I';
    if (c == 0x17F) return 'S';
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 0x20;
    // Final sigma shares its capital with the ordinary one; subtracting 0x20 would give U+03A2,
    // which is no letter.
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

char32_t ToLower(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    // This must come before the parity rule, which would turn U+0178 into U+0179. Its small form
    // lies in Latin-1.
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        const bool oddRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddRun) return (c % 2 == 1) ? c + 1 : c;
        return (c % 2 == 0) ? c + 1 : c;
    }
    if (c == 0x130) return 'i';
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    return c;
}

std::string ToUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Decoding first means a stray byte comes out as the three bytes of U+FFFD, whereas ToLower
    // keeps the byte.
    for (char32_t c : Decode(text)) Append(out, ToUpper(c));
    return out;
}

std::string ToLower(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[pos]);
        if (b < 0x80) {
            out.push_back(b >= 'A' && b <= 'Z' ? static_cast<char>(b + 0x20) : static_cast<char>(b));
            ++pos;
            continue;
        }
        const std::size_t start = pos;
        const char32_t c = Next(text, pos);
        // Copying the source bytes keeps a stray byte as it was; a real U+FFFD takes this path too
        // and is copied whole.
        if (c == kInvalid) {
            out.append(text.substr(start, pos - start));
        } else {
            Append(out, ToLower(c));
        }
    }
    return out;
}

// The code is not checked, so it should be one Next can return: at most U+10FFFF and no surrogate.
// U+00E9 is written as C3 A9: 0xC0 | 3, then 0x80 | 0x29.
void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::u32string Decode(std::string_view text) {
    std::u32string codes;
    // A character takes at least one byte, so the byte count is room enough.
    codes.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) codes.push_back(Next(text, pos));
    return codes;
}

std::string Encode(std::u32string_view codes) {
    std::string out;
    out.reserve(codes.size());
    for (char32_t c : codes) Append(out, c);
    return out;
}

}  // namespace zorbel::utf8
