#pragma once
// What a front end shows of the table, one record a frame: the level, the
// seats, who holds the bomb, the rule, the turn's time, the word in the
// bubble, the bracket and the level's end, and what happened since the last
// frame. It is filled from the game's own state and events (see
// TableWatcher), never from what the game's screen layer draws, so that the
// terminal's screen, the plain lines and the reporter show the same game the
// same way and each words it in its own voice.
#include "platform/core/Color.hpp"

#include <optional>
#include <string>
#include <vector>

namespace zorbel {

/// One thing that happened at the table, in the order it happened.
struct TableEvent {
    enum class Kind {
        /// A level's controller was wired: `text` names it ("Level 3"), `number` is its number, and
        /// `level` in the view says what it is.
        LevelStarted,
        /// The rule changed; `text` is what it asks for.
        RuleChanged,
        /// A round began its first turn; `number` is the round, `seconds` its turn length.
        RoundStarted,
        /// `seat` got the bomb.
        HolderChanged,
        /// `seat`'s display changed to `text` (upper case, the rule's hint letter included): a
        /// letter typed, deleted or put right.
        Typed,
        /// `seat` played `text` for `number` coins. A computer that mistyped and put it right
        /// first typed `mistyped`; empty when it typed the word straight.
        WordPlayed,
        /// The player's word was refused; `text` says why.
        WordRefused,
        /// The player's turn is over and a word in it was refused as no word: `text` asks whether
        /// it was one of the words the dictionary knows near it ("Did you mean plant or plat?").
        Suggested,
        /// The bomb went off in `seat`'s hands.
        SeatOut,
        /// A tournament round's matches are drawn and seated: see the view's bracket matches.
        BracketDrawn,
        /// The player won a tournament match.
        MatchWon,
        /// `seat` (the match's winner) takes the `number` coins of `other`.
        CoinsTaken,
        /// The level is over: see the view's finish.
        LevelFinished,
    };

    Kind kind;
    /// The seat's index in the view's seats; -1 when the event has none.
    int seat = -1;
    /// The seat's name, kept with the event so that it outlives the seat.
    std::string name{};
    bool human = false;
    std::string text{};
    std::string mistyped{};
    /// CoinsTaken: the name of the seat the coins came from.
    std::string other{};
    int number = 0;
    float seconds = 0;
};

struct TableView {
    /// The level being played.
    struct Level {
        int number = 0;
        /// What the player calls it: "Level 3", or the demo's name.
        std::string name;
        bool tournament = false;
        /// Seats at the table (2 in a tournament) and participants (the bracket's size).
        int seats = 0;
        int participants = 0;
        bool fixedTimer = false;
        bool newLetterEachTurn = false;
        /// Each word starts with the last word's last letter instead of a drawn one.
        bool lastLetterRule = false;
        /// A day's table (--daily): its one game comes round again, for practice, instead of a next level.
        bool daily = false;
    };
    struct Seat {
        std::string name;
        bool human = false;
        bool out = false;
        int coins = 0;
        /// The fill colour of the seat's colour set.
        Color colour;
        /// The word on the seat's display, upper case, the rule's hint letter included.
        std::string shown;
    };
    /// What the rule line says: nothing, a round's announcement, or the turn (the rule itself on
    /// the player's turn, who is typing on a computer's).
    enum class RuleLine { None, Round, Turn };
    /// The word in the speech bubble while its seat holds the bomb or throws it on.
    struct Bubble {
        int seat = -1;
        /// The rule's letter shown ahead of the word, not typed yet; 0 when there is none.
        char32_t hint = 0;
        /// The letters typed, upper case.
        std::string letters;
        /// The seat is thinking: the dots that cycle after the letters, as they stand now.
        std::string dots;
        /// The player's own turn: what is typed goes here.
        bool cursor = false;
    };
    struct Timer {
        float left = 0;
        float length = 0;
        /// False for the moment the bomb is still in the air to the holder.
        bool running = false;
    };
    struct BracketRow {
        /// 0 while no rank is shown.
        int rank = 0;
        std::string name;
        bool human = false;
        std::optional<int> score;
        bool out = false;
        /// How far the line through a lost row has been drawn, 0 to 1.
        float struck = 0;
    };
    struct Match {
        std::string a;
        std::string b;
        bool yours = false;
        int aCoins = 0;
        int bCoins = 0;
    };
    /// The opponent search and the round results, as the bracket screen plays them.
    struct Bracket {
        bool shown = false;
        /// The search for opponents, before the round's name comes up.
        bool searching = false;
        /// The round's name ("SEMIFINALS"); empty while searching.
        std::string caption;
        /// The rows in the order the screen made them (the search makes the player's first).
        std::vector<BracketRow> rows;
        /// The current round's matches, once the search is over.
        std::vector<Match> matches;
        /// The round results are complete and wait for the player to go on.
        bool waiting = false;
    };
    struct Finish {
        bool shown = false;
        bool won = false;
        int score = 0;
        /// A lost tournament: the round the player went out in.
        std::optional<std::string> roundReached;
        /// A lost tournament: who went on to win it, the rest of the bracket played out.
        std::string winner;
        /// The level can be played again at once: a tournament's end (PLAY AGAIN), a lost table
        /// game (TRY AGAIN). The level says which.
        bool again = false;
        /// The coins the level's end added to the stored balance: a won level's score, 0 otherwise
        /// (and for a level picked with --level, which banks nothing).
        int banked = 0;
        /// A day's table: this game was the day's first and is the record; otherwise it was practice.
        bool dailyCounted = false;
        /// A day's table: today's result as a line to copy, without a word; empty while today's
        /// table has not been played for the record (another day's table, practised).
        std::string dailyLine;
        /// The turns the player lost in the level, oldest first, with common words that would
        /// have worked.
        struct LostTurn {
            char32_t letter = 0;
            /// What was typed, lower case; empty when time ran out on nothing.
            std::string typed;
            std::vector<std::string> words;
        };
        std::vector<LostTurn> lostTurns;
    };

    /// False between levels, when there is no table to show.
    bool playing = false;
    Level level;
    /// The tournament round's name; empty outside tournaments.
    std::string roundLabel;
    /// The round of the game at the table, from 1; 0 before the first.
    int round = 0;
    float turnLength = 0;
    /// The stored coin balance; a won level's score goes in as its finish shows.
    int coinsBanked = 0;
    std::vector<Seat> seats;
    /// The seat that holds the bomb (or has just thrown it); -1 when none does.
    int holder = -1;
    /// The seat whose turn it is, or was last (one blown up included): the one the rule line is
    /// about. -1 before the first turn.
    int turnSeat = -1;
    /// The holder's turn is running: the word is awaited and the clock runs.
    bool turn = false;
    /// The rule's letter; 0 without a letter rule.
    char32_t letter = 0;
    std::string ruleText;
    RuleLine ruleLine = RuleLine::None;
    /// The 3, 2 or 1 before a match's first turn; 0 when none is up.
    int countdown = 0;
    std::optional<Timer> timer;
    std::optional<Bubble> bubble;
    /// The player's colour, for the player's row in the bracket.
    Color humanColour;
    Bracket bracket;
    Finish finish;
    /// What happened since the last frame, oldest first.
    std::vector<TableEvent> events;

    /// The holder's seat; null when none holds the bomb.
    const Seat* holderSeat() const { return SeatAt(holder); }
    /// The seat at `index`; null for -1 or an index past the seats.
    const Seat* SeatAt(int index) const {
        return index >= 0 && index < static_cast<int>(seats.size()) ? &seats[static_cast<std::size_t>(index)] : nullptr;
    }
};

}  // namespace zorbel
