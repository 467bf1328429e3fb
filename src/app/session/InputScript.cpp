/*
 * Turns script text into a list of timed actions. Load reads a file or standard input up to a size
 * limit and passes the text to Parse, which trims each line, skips blank and # lines and gives
 * every other line to a LineParser of its own. The first bad line throws InputScriptError, so a
 * caller gets the whole script or nothing. Sorting by time comes last, when each line already
 * carries its number.
 */
#include "app/session/InputScript.hpp"

#include "platform/core/Printable.hpp"
#include "platform/files/Files.hpp"
#include "platform/render/ScreenBatch.hpp"
#include "players/KeyboardController.hpp"
#include "words/Utf8.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <istream>
#include <optional>

namespace zorbel {
namespace {

constexpr std::string_view kSpace = " \t";
constexpr std::string_view kExpected = "expected SECONDS tap NAME, SECONDS tap X Y or SECONDS keys TEXT";

std::string_view Trim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(kSpace);
    // Without this return, a blank line would hand substr npos as its start, and substr would
    // throw.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

// The next word of `rest`, which then holds what follows it.
std::string_view TakeWord(std::string_view& rest) {
    rest = Trim(rest);
    // min turns npos, when no space follows, into the end of the text. From "12.5 tap 540 1788"
    // this takes 12.5 and leaves "tap 540 1788"; an empty rest gives an empty word.
    const std::size_t end = std::min(rest.find_first_of(kSpace), rest.size());
    const std::string_view word = rest.substr(0, end);
    rest = Trim(rest.substr(end));
    return word;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::optional<double> Number(std::string_view text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word must be used up, so 12x is no number, and neither is an empty word.
    // from_chars does read inf and nan, hence the isfinite test.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A line echoed in a message stays one short, harmless line on a terminal, whatever bytes it held.
std::string Echoed(std::string_view text) {
    constexpr std::size_t longest = 80;
    std::string out = Printable(text);
    if (out.size() <= longest) return out;
    // Cut before a character or an escape that would be split.
    std::size_t cut = longest;
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
    // An escape takes four characters. One that starts at 78 would end at 82, past the limit of
    // 80, so the cut moves back to 78; one that starts at 76 just fits.
    if (const std::size_t escape = out.rfind("\\x", cut); escape != std::string::npos && escape + 4 > cut) cut = escape;
    return out.substr(0, cut) + "...";
}

class LineParser {
public:
    LineParser(const std::string& source, int number, std::string_view text) : source_(source), text_(text) {
        line_.number = number;
        line_.text = std::string(text);
    }

    InputScript::Line Parse() {
        // The cast matters where char is signed: the bytes of UTF-8 letters would be negative and
        // pass for control characters. Tab is let through because it separates words.
        for (const char c : text_)
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f) Fail("a control character");
        std::string_view rest = text_;
        const std::optional<double> at = Number(TakeWord(rest));
        if (!at) Fail(kExpected);
        if (*at < 0) Fail("a time is seconds of game time, at least 0");
        line_.at = *at;
        const std::string_view action = TakeWord(rest);
        if (action == "tap") Tap(rest);
        else if (action == "keys") Keys(rest);
        else Fail(kExpected);
        // Moves line_ out, so a LineParser is good for one Parse.
        return std::move(line_);
    }

private:
    [[noreturn]] void Fail(std::string_view what) const {
        throw InputScriptError(source_ + ":" + std::to_string(line_.number) + ": " + std::string(what) + ": \"" +
                               Echoed(text_) + "\"");
    }

    void Tap(std::string_view rest) {
        if (rest.empty()) Fail("tap needs the name of an element or a point X Y");
        // Takes words from a copy, so that rest still holds the full name, spaces included, if
        // this is no point.
        std::string_view words = rest;
        const std::string_view first = TakeWord(words);
        // The first word alone decides: 540 1788 is a point, but a name such as 2 Players is taken
        // for a point too and refused at its second word.
        if (!Number(first)) {
            line_.kind = InputScript::Line::Kind::TapName;
            line_.name = std::string(rest);
            return;
        }
        const std::optional<double> x = Number(first), y = Number(TakeWord(words));
        if (!y || !words.empty()) Fail("a point is two numbers, X and Y");
        if (*x < 0 || *y < 0 || *x > ScreenFrame::referenceWidth || *y > ScreenFrame::referenceHeight)
            Fail("the point is outside the 1080 x 1920 reference frame");
        line_.kind = InputScript::Line::Kind::TapPoint;
        line_.point = {static_cast<float>(*x), static_cast<float>(*y)};
    }

    void Keys(std::string_view rest) {
        line_.kind = InputScript::Line::Kind::Keys;
        // Tag returns the position of the '>', and the loop's ++i then steps past it: aB<Enter>
        // gives a, b and the enter label.
        for (std::size_t i = 0; i < rest.size(); ++i) {
            const char c = rest[i];
            if (c == ' ' || c == '\t') continue;
            if (c >= 'a' && c <= 'z') line_.keys.emplace_back(1, c);
            else if (c >= 'A' && c <= 'Z') line_.keys.emplace_back(1, static_cast<char>(c - 'A' + 'a'));
            else if (c == '<') i = Tag(rest, i);
            else Fail("a key is a letter, <enter> or <delete>, not '" + Echoed(utf8::First(rest.substr(i))) + "'");
        }
        if (line_.keys.empty()) Fail("keys needs at least one key");
    }

    // The key named between '<' at `open` and the next '>'; returns the position of the '>'.
    std::size_t Tag(std::string_view rest, std::size_t open) {
        const std::size_t close = rest.find('>', open);
        const std::string_view tag = close == std::string_view::npos ? rest.substr(open) : rest.substr(open, close - open + 1);
        if (Lower(tag) == "<enter>") line_.keys.emplace_back(KeyboardController::enterLabel);
        else if (Lower(tag) == "<delete>") line_.keys.emplace_back(KeyboardController::deleteLabel);
        else Fail("a key is a letter, <enter> or <delete>, not '" + Echoed(tag) + "'");
        // Never npos here: a tag without its '>' matches neither name and has already failed.
        return close;
    }

    const std::string& source_;
    std::string_view text_;
    InputScript::Line line_;
};

}  // namespace

InputScript InputScript::Parse(std::string_view text, const std::string& source) {
    InputScript script;
    script.source_ = source;
    LineReader reader = LineReader::FromText(text);
    for (std::string raw; reader.ReadLine(raw);) {
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#') continue;
        // line points into raw, which the next read reuses, so the parsed Line holds copies. The
        // reader's number counts skipped lines too.
        script.lines_.push_back(LineParser(source, reader.LineNumber(), line).Parse());
    }
    std::stable_sort(script.lines_.begin(), script.lines_.end(),
                     [](const Line& a, const Line& b) { return a.at < b.at; });
    return script;
}

InputScript InputScript::Load(const std::string& path, std::istream& standardInput) {
    if (path == "-") {
        // One byte more than allowed reveals an oversized stream without reading it to its end:
        // 1048576 bytes pass, 1048577 are refused.
        std::string text(maxBytes + 1, '\0');
        standardInput.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<std::size_t>(standardInput.gcount()));
        if (text.size() > maxBytes) throw InputScriptError("standard input: more than 1 MiB; that is no script");
        return Parse(text, "standard input");
    }
    std::string problem;
    const std::optional<std::string> text = Files::ReadRegularFile(path, maxBytes, problem);
    // This hint depends on the wording of the problem Files reports, so the two must change
    // together.
    if (problem.starts_with("is not a regular file")) problem += "; a script from a pipe comes in on standard input, as --input -";
    if (!text) throw InputScriptError(path + ": " + (problem.empty() ? std::string("there is no such file") : problem));
    return Parse(*text, path);
}

}  // namespace zorbel
