/*
 * Turns marked-up UTF-8 into runs of characters sharing a colour and size, and runs back into
 * plain UTF-8. Parse walks the bytes once, offering what stands in brackets to ApplyTag, which
 * pushes or pops one of the stacks in Style; whatever is no tag is decoded as a character. The
 * tops of the stacks style the next character, and an empty stack means the text's own colour or
 * size.
 */
#include "platform/text/RichText.hpp"

#include <cctype>
#include <charconv>

namespace zorbel {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Needs `i` below the size of `s`. The lead byte is consumed even when it is invalid, so a
// caller's loop moves on.
char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed: C3 followed by 'A' gives U+FFFD and
        // then 'A'.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return kReplacement;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    // Indexed by the number of continuation bytes, this refuses overlong forms: C0 80 decodes to
    // 0, below the 0x80 a two-byte form must reach.
    static constexpr char32_t kMinForLength[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMinForLength[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    return cp;
}

void EncodeUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// "120%" relative to the font size, "24" in the text's units; nothing else.
std::optional<float> ParseSize(std::string_view value, float fontSize) {
    const bool percent = !value.empty() && value.back() == '%';
    if (percent) value.remove_suffix(1);
    // from_chars would also accept a minus sign, "inf" and "nan"; asking for a digit or a point
    // first keeps them out.
    if (value.empty() || !(std::isdigit(static_cast<unsigned char>(value[0])) || value[0] == '.')) return std::nullopt;
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole value must be used up, so "24px" is refused.
    if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    // "120%" at font size 20 gives 24.
    return percent ? fontSize * number / 100.0f : number;
}

// Separate stacks let colour and size tags overlap: closing a colour leaves a size opened inside
// it in force.
struct Style {
    std::vector<Color> colors;
    std::vector<float> sizes;
};

// Applies the tag whose inside (between the brackets) is `tag`; false when it is no tag of ours.
bool ApplyTag(std::string_view tag, float fontSize, Style& style) {
    if (tag.size() > 1 && tag[0] == '#') {
        const auto color = ColorFromHex(tag);
        if (!color) return false;
        style.colors.push_back(*color);
        return true;
    }
    if (EqualsIgnoringCase(tag, "/color")) {
        if (!style.colors.empty()) style.colors.pop_back();
        return true;
    }
    if (tag.size() > 5 && EqualsIgnoringCase(tag.substr(0, 5), "size=")) {
        const auto size = ParseSize(tag.substr(5), fontSize);
        if (!size) return false;
        style.sizes.push_back(*size);
        return true;
    }
    if (EqualsIgnoringCase(tag, "/size")) {
        if (!style.sizes.empty()) style.sizes.pop_back();
        return true;
    }
    return false;
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view markup, float fontSize) {
    std::vector<TextRun> runs;
    Style style;
    std::size_t i = 0;
    while (i < markup.size()) {
        if (markup[i] == '<') {
            // Stops at another '<' as well, so in "a < b <size=24>" the first bracket is shown as
            // text and the tag after it still works.
            const std::size_t close = markup.find_first_of("<>", i + 1);
            if (close != std::string_view::npos && markup[close] == '>' &&
                ApplyTag(markup.substr(i + 1, close - i - 1), fontSize, style)) {
                i = close + 1;
                continue;
            }
        }
        // A '<' that opened no tag also ends up here, and only that one character is taken.
        const char32_t cp = DecodeUtf8(markup, i);
        std::optional<Color> color;
        if (!style.colors.empty()) color = style.colors.back();
        const float size = style.sizes.empty() ? fontSize : style.sizes.back();
        // Compares styles rather than counting tags, so a tag that changes nothing, such as
        // <size=20> at font size 20, does not split a run, and a pair with nothing between leaves
        // none.
        if (runs.empty() || runs.back().color != color || runs.back().size != size)
            runs.push_back(TextRun{{}, color, size});
        runs.back().characters += cp;
    }
    return runs;
}

std::string RichText::PlainText(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& run : runs)
        for (char32_t cp : run.characters) EncodeUtf8(cp, out);
    return out;
}

}  // namespace zorbel
