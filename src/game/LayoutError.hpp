#pragma once
// A designer file that the game cannot run on. The message names the file,
// the field (a path such as "tournamentAISettings[2].minRoundScore") and what
// was expected, so whoever edits the layout can go straight to the mistake.
// A bad file stops the game before it starts, never in the middle of a match.
#include <stdexcept>
#include <string>

namespace zorbel {

class LayoutError : public std::runtime_error {
public:
    LayoutError(std::string file, std::string field, std::string expected);

    /// A file (or folder) that is not there to be read as one: "<file>: <problem>".
    static LayoutError Unreadable(std::string file, std::string problem);

    const std::string& file() const { return file_; }
    const std::string& field() const { return field_; }
    /// What was expected; for an unreadable file, what is wrong with it.
    const std::string& expected() const { return expected_; }

private:
    LayoutError(std::string message, std::string file, std::string field, std::string expected);

    std::string file_;
    std::string field_;
    std::string expected_;
};

}  // namespace zorbel
