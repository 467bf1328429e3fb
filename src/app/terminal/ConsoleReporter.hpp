#pragma once
#include "platform/core/Event.hpp"
#include "platform/core/Ref.hpp"

#include <iosfwd>
#include <string>
#include <vector>

namespace zorbel {

class GameSession;
class Zorbel;
class ZorbelPlayer;

/// Tells the game as lines of text: the level, the rule, who holds the bomb,
/// the letters as each seat types them, the words played, refusals with
/// their reasons, after a turn with a word refused as no word the words it
/// might have been, the seconds running out on the player's turn,
/// eliminations, the bracket and the level's result. It listens to the controller's events
/// and reads the seats; it never reads the log.
class ConsoleReporter {
public:
    /// Without `typing`, only the events: no line per letter and no seconds running out, for a
    /// front that shows those in place.
    explicit ConsoleReporter(std::ostream& out, bool typing = true) : out_(out), typing_(typing) {}

    /// Reports what changed in the frame just run; `promptNext` adds how to go on after a level.
    void Update(GameSession& session, bool promptNext);

private:
    struct SeatView {
        Ref<ZorbelPlayer> seat;
        std::string shown;
        std::string lastWord;
        bool out = false;
    };

    void Follow(GameSession& session, Zorbel& controller);
    void ReportSeats(Zorbel& controller);
    void ReportSeat(SeatView& view);
    void ReportTimer(Zorbel& controller);
    void ReportBracket(Zorbel& controller);
    void ReportFinish(GameSession& session, bool promptNext);
    void ReportResultsWaiting(GameSession& session, bool promptNext);
    SeatView& ViewOf(ZorbelPlayer& seat);

    std::ostream& out_;
    bool typing_;
    Ref<Zorbel> controller_;
    std::vector<Connection> connections_;
    std::vector<SeatView> seats_;
    int bracketRound_ = 0;
    int lastSecond_ = -1;
    bool finishReported_ = false;
    bool resultsPrompted_ = false;
};

}  // namespace zorbel
