/*
 * Walks text one character at a time, keeping what can be shown and writing other bytes as \xNN.
 * IsPrintable and Printable apply the same tests, so the first spares the second a rebuild when
 * nothing needs escaping. PrintableSequence decodes the multi-byte characters and tells both how
 * many bytes to move on.
 */
#include "platform/core/Printable.hpp"

namespace zorbel {
namespace {

bool PlainAscii(unsigned char b) { return b >= 0x20 && b < 0x7F; }

// Length of the well-formed UTF-8 sequence at text[pos] that is not a control
// character (the C1 controls are two-byte sequences), or 0.
std::size_t PrintableSequence(std::string_view text, std::size_t pos) {
    // char may be signed, and bytes from 0x80 up would then compare as negative.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b = byte(pos);
    std::size_t length = 0;
    char32_t code = 0;
    // 0xC0 and 0xC1 could only begin overlong two-byte forms, so leaving them out here lets the
    // later overlong test skip length 2.
    if (b >= 0xC2 && b <= 0xDF) length = 2, code = b & 0x1F;
    else if (b >= 0xE0 && b <= 0xEF) length = 3, code = b & 0x0F;
    else if (b >= 0xF0 && b <= 0xF4) length = 4, code = b & 0x07;
    else return 0;
    if (pos + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) return 0;
        // Six bits per continuation byte: E2 82 AC gives 0x2, 0x82, then 0x20AC.
        code = (code << 6) | (byte(pos + i) & 0x3F);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    // Well-formed bytes can still be refused: C2 9B decodes to 0x9B, a C1 control.
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) || (code >= 0x80 && code <= 0x9F))
        return 0;
    return length;
}

}  // namespace

bool IsPrintable(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const auto b = static_cast<unsigned char>(text[pos]);
        if (PlainAscii(b)) {
            ++pos;
        } else if (const std::size_t length = b >= 0x80 ? PrintableSequence(text, pos) : 0) {
            pos += length;
        } else {
            return false;
        }
    }
    return true;
}

std::string Printable(std::string_view text) {
    if (IsPrintable(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t pos = 0; pos < text.size();) {
        const auto b = static_cast<unsigned char>(text[pos]);
        if (PlainAscii(b)) {
            out.push_back(static_cast<char>(b));
            ++pos;
        } else if (const std::size_t length = b >= 0x80 ? PrintableSequence(text, pos) : 0) {
            out.append(text, pos, length);
            pos += length;
        } else {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out.push_back(kHex[b >> 4]);
            out.push_back(kHex[b & 0xF]);
            // Moves one byte, not a whole sequence, so a valid character after a broken lead byte
            // survives: E2 41 becomes \xe2 followed by A.
            ++pos;
        }
    }
    return out;
}

}  // namespace zorbel
