#pragma once
#include <glm/vec2.hpp>

#include <cstddef>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

/// A script that cannot be read: the message names the source and the line.
class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a player does, written down ahead of time: lines of a game time in
/// seconds and an action, as `--input` takes them.
///
///     12.5 tap SettingsButton      the element of that name, as a finger would
///     12.5 tap 540 1788            the point of the 1080 x 1920 reference frame,
///                                  from its top left corner, as a picture is read
///     14 keys apple<enter>         keys of the keyboard: letters, <enter>, <delete>
///
/// Blank lines and lines that start with "#" are for people. Anything else is
/// refused with the line's number and text, before the game starts, so that a
/// typo never plays as a different game.
class InputScript {
public:
    /// The most a script may hold; a stream that goes on past it is not a script.
    static constexpr std::size_t maxBytes = 1 << 20;

    struct Line {
        enum class Kind { TapName, TapPoint, Keys };
        /// 1-based, as an editor counts.
        int number = 0;
        double at = 0;
        Kind kind = Kind::Keys;
        /// TapName: the element's name, or the end of its path ("FinishPanel/NextLevelHolder/NextLevelButton").
        std::string name;
        /// TapPoint: reference units from the frame's top left corner.
        glm::vec2 point{0};
        /// Keys: the keyboard's labels in order ("a", KeyboardController::enterLabel, ...).
        std::vector<std::string> keys;
        /// The line as written, for messages.
        std::string text;
    };

    /// Reads a script; `source` names it in messages. Throws InputScriptError.
    static InputScript Parse(std::string_view text, const std::string& source);
    /// Reads the file at `path`, or all of `standardInput` when the path is "-". Throws InputScriptError.
    static InputScript Load(const std::string& path, std::istream& standardInput);

    /// The actions in time order; lines of one time in the order they were written.
    const std::vector<Line>& lines() const { return lines_; }
    const std::string& source() const { return source_; }
    /// The lines from `first` on, as a script of their own (what is left to play when the run
    /// moves on to another game, whose clock starts again at 0).
    InputScript From(std::size_t first) const {
        InputScript rest;
        rest.source_ = source_;
        if (first < lines_.size()) rest.lines_.assign(lines_.begin() + static_cast<std::ptrdiff_t>(first), lines_.end());
        return rest;
    }

private:
    std::vector<Line> lines_;
    std::string source_;
};

}  // namespace zorbel
