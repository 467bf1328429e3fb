#pragma once
// Text from outside the game (file and scene names, fields, words, paths, a damaged
// file's bytes) is shown on terminals and in the log. Raw, an ESC or a BEL in it would
// retitle or clear the terminal it is shown on, so every such text goes through
// Printable first, and the screens' own control sequences never do.
#include <string>
#include <string_view>

namespace zorbel {

/// The text with every control character (C0, tab and newline included, DEL and C1) and
/// every byte that is not part of well-formed UTF-8 written as "\xNN"; other characters,
/// multi-byte ones included, are kept as they are.
std::string Printable(std::string_view text);

/// Whether Printable would leave the text as it is.
bool IsPrintable(std::string_view text);

}  // namespace zorbel
