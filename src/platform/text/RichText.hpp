#pragma once
// The markup that displayed strings carry. Two tags are understood, each in
// force until its closing tag or the end of the text, and each nesting (a
// closing tag restores what was in force before its opening one):
//   <#RRGGBB> or <#RRGGBBAA>  ...  </color>   a colour for the characters;
//   <size=120%> or <size=24>  ...  </size>    a size, as a share of the text's
//                                              own size or in its units.
// Tag names are read without regard to case. Anything in angle brackets that
// is not one of these tags is shown as it stands, and a closing tag with
// nothing open is dropped, so no string a player or designer can write
// breaks the layout.
#include "platform/core/Color.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

/// Characters in one style.
struct TextRun {
    std::u32string characters;
    /// Absent where no colour tag is in force: the text's own colour applies.
    std::optional<Color> color;
    float size = 0;

    bool operator==(const TextRun&) const = default;
};

class RichText {
public:
    /// The markup split into runs of equal style; `fontSize` is what 100% means. Invalid UTF-8
    /// bytes become U+FFFD.
    static std::vector<TextRun> Parse(std::string_view markup, float fontSize);
    /// The characters of the runs, without tags, as UTF-8.
    static std::string PlainText(const std::vector<TextRun>& runs);
};

}  // namespace zorbel
