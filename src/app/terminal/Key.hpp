#pragma once
#include <string>

namespace zorbel {

/// One key the player pressed at the terminal, already told apart from the
/// escape sequences that arrows and function keys send: the console front
/// ends read these, whatever decoded them.
struct Key {
    enum class Kind {
        Letter,      ///< a letter a–z, in `letter`, lower case
        Delete,      ///< Backspace
        Enter,
        Escape,      ///< a lone Esc, not the start of a sequence
        ClearWord,   ///< Ctrl-U
        DeleteWord,  ///< Ctrl-W
        Resize,      ///< the terminal changed size
    };

    Kind kind = Kind::Letter;
    char letter = 0;

    static Key Letter(char c) { return {Kind::Letter, c}; }
    static Key Of(Kind kind) { return {kind, 0}; }
    /// A readable name, for test messages.
    std::string Name() const;

    bool operator==(const Key&) const = default;
};

}  // namespace zorbel
