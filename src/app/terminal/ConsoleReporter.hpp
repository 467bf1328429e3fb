#pragma once
#include "app/session/TableView.hpp"

#include <functional>
#include <string>
#include <vector>

namespace zorbel {

struct TableEvent;
struct TableView;

/// Tells the game as lines of text from the table view: the level, the rule,
/// who holds the bomb, the letters as the player types them, the words played
/// (a computer's in one line once it is played, with a slip it put right
/// summed up), refusals with their reasons,
/// after a turn with a word refused as no word the words it might have been, the seconds running out on the
/// player's turn, eliminations, the coins a won match takes, the bracket and
/// the level's result with the review of the turns the player lost.
class ConsoleReporter {
public:
    /// One line; a loud one tells what matters most (a level, an explosion, a result).
    struct Line {
        std::string text;
        bool loud = false;
    };
    using Sink = std::function<void(const Line&)>;

    /// Without `typing`, only the events: no line per letter and no seconds running out, for a
    /// front that shows those in place.
    explicit ConsoleReporter(Sink sink, bool typing = true) : sink_(std::move(sink)), typing_(typing) {}

    /// Tells what the view says happened in the frame just run; `promptNext` adds how to go on
    /// after a level and between matches.
    void Update(const TableView& view, bool promptNext);
    /// One lost turn of the level's review as a line: "Lost turn on Q: you typed "qiuk"; words
    /// that worked: quiz, quit, queen."
    static std::string Review(const TableView::Finish::LostTurn& lost);

private:
    /// Names and words come from files: their control characters are spelled out, never sent.
    void Tell(const std::string& text, bool loud = false);
    void TellEvents(const TableView& view, bool promptNext);
    void TellWord(const TableEvent& e);
    void TellBracket(const TableView& view, int round);
    void TellFinish(const TableView& view, bool promptNext);
    void TellTimer(const TableView& view);

    Sink sink_;
    bool typing_;
    int lastSecond_ = -1;
    bool resultsPrompted_ = false;
};

}  // namespace zorbel
