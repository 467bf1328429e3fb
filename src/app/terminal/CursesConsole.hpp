#pragma once
#include "app/session/TableWatcher.hpp"
#include "app/terminal/ConsoleFront.hpp"
#include "app/terminal/ConsoleReporter.hpp"
#include "platform/core/Color.hpp"

#include <deque>
#include <string>

namespace zorbel {

class CursesScreen;

/// The terminal game on the whole screen, drawn with ncurses, from the table
/// view: a status bar (level, round and its turn length, coins), the seats in
/// their colour sets with the bomb's holder marked, those out struck through,
/// the scores and the letter beside them, the rule line, the turn's time as a
/// bar counting down in tenths, the holder's word in a speech bubble as it is
/// typed and while the bomb flies on, and below, what happened as a
/// transcript that wraps and scrolls. Tournament levels show the opponent
/// search, the bracket and the round results as the game's own bracket screen
/// plays them. A narrow terminal gets shorter words, not cut ones.
///
/// Nothing runs before the player presses Enter on the start screen; Esc
/// asks, in a box in the middle of the screen, before it quits; a terminal
/// too small to play in says so, and that the game waits. The game's clock
/// stands still while any of these waits on the player.
class CursesConsole : public ConsoleFront {
public:
    /// The smallest terminal the screen is laid out for.
    static constexpr int minColumns = 60;
    static constexpr int minRows = 20;
    /// The first row of the transcript under the table.
    static constexpr int transcriptTop = 12;
    /// Game seconds a refusal or a note about the kept letter stays under the word.
    static constexpr double noticeSeconds = 3.0;
    static constexpr const char* quitQuestion = "Quit? Enter = yes, Esc = no";
    static constexpr const char* startPrompt = "Press Enter to start";

    CursesConsole(CursesScreen& screen, bool autoplay);
    void Begin(GameSession& session) override;
    Taken TakeKey(const Key& key, GameSession& session) override;
    void Update(GameSession& session) override;
    bool holding() const override { return waitingToStart_ || asking_ || tooSmall_; }
    void LetterKept(GameSession& session, char32_t letter) override;
    /// The events told so far (the newest last; the oldest go after a couple of hundred).
    std::deque<std::string> transcript() const;

private:
    void TakeEvents(GameSession& session, const TableView& view);
    void Notice(GameSession& session, std::string text);
    void Draw(const TableView& view);
    void DrawStatus(const TableView& view, bool table);
    void DrawSeats(int y, const TableView& view);
    void DrawRule(int y, const TableView& view);
    void DrawTimer(int y, const TableView& view);
    void DrawBubble(int y, const TableView& view);
    void DrawHint(int y, const TableView& view);
    void DrawTranscript(int top, int bottom);
    void DrawBracket(const TableView& view);
    void DrawFinish(int y, const TableView& view);
    void DrawStart();
    void DrawQuestion(int top, int bottom);
    void DrawTooSmall();
    short PairOf(const Color& colour);

    CursesScreen& screen_;
    bool autoplay_;
    TableWatcher table_;
    ConsoleReporter reporter_;
    /// The game's clock at the last update, for how long a notice stays.
    double now_ = 0;
    std::deque<ConsoleReporter::Line> transcript_;
    std::string notice_;
    double noticeUntil_ = 0;
    bool waitingToStart_ = true;
    bool asking_ = false;
    bool tooSmall_ = false;
};

}  // namespace zorbel
