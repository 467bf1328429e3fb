// The table view a front end reads, followed frame by frame through whole levels with the bot at
// the player's keys: what it says of the seats, the turn and the bubble holds together in every
// frame, and its events tell the level in the order it was played.
#include "app/bots/FrameStep.hpp"
#include "app/session/TableView.hpp"
#include "app/session/TableWatcher.hpp"
#include "app/terminal/ConsoleTestSupport.hpp"
#include "words/Utf8.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <map>

namespace zorbel {
namespace {

using Kind = TableEvent::Kind;
using testing::ConsoleGame;

struct Played {
    std::vector<TableEvent> events;
    TableView last;
};

// Plays the stored level until its finish is shown, checking every frame's view as it goes.
Played PlayLevel(ConsoleGame& game) {
    FrameStep frame(*game.session, game.options);
    TableWatcher watcher;
    Played played;
    for (int n = 0; n < 20 * 60 * 60; ++n) {
        frame.Run(false);
        // The round results wait for the player; the bot's player presses on at once.
        frame.pacer().PressContinue(*game.session);
        const TableView& view = watcher.Update(*game.session);
        played.events.insert(played.events.end(), view.events.begin(), view.events.end());
        played.last = view;
        if (view.holder >= 0) {
            EXPECT_FALSE(view.holderSeat()->out) << "frame " << n;
            EXPECT_EQ(view.holder, view.turnSeat);
        }
        if (view.bubble) { EXPECT_EQ(view.bubble->seat, view.holder) << "frame " << n; }
        if (view.turn) {
            EXPECT_TRUE(view.timer && view.timer->left <= view.timer->length) << "frame " << n;
        } else {
            EXPECT_FALSE(view.timer) << "frame " << n;
        }
        if (view.finish.shown) break;
    }
    return played;
}

// A lost table game can be tried again at once; a won one only goes on.
TEST(TableWatcherTest, OnlyALostTableGameOffersToBePlayedAgain) {
    bool sawWon = false, sawLost = false;
    for (std::uint64_t seed = 1; seed <= 8 && !(sawWon && sawLost); ++seed) {
        ConsoleGame game(seed, 1, true);
        const Played played = PlayLevel(game);
        ASSERT_TRUE(played.last.finish.shown);
        const bool won = played.last.finish.won;
        (won ? sawWon : sawLost) = true;
        EXPECT_EQ(played.last.finish.again, !won) << "seed " << seed;
        EXPECT_EQ(game.session->playAgainButton() != nullptr, !won) << "seed " << seed;
    }
    EXPECT_TRUE(sawWon && sawLost) << "the seeds give both outcomes";
}

TEST(TableWatcherTest, TheEventsTellALevelInTheOrderItWasPlayed) {
    struct Case {
        int level;  // the shipped build list's first level is a table of 3, the second a tournament of 4
        std::uint64_t seed;
    };
    for (const Case c : {Case{1, 2}, Case{2, 3}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        ConsoleGame game(c.seed, c.level, true);
        const Played played = PlayLevel(game);
        ASSERT_TRUE(played.last.finish.shown);
        ASSERT_FALSE(played.events.empty());
        EXPECT_EQ(played.events.front().kind, Kind::LevelStarted);
        EXPECT_EQ(played.events.front().number, c.level);
        EXPECT_EQ(played.events.back().kind, Kind::LevelFinished);

        std::string letter, holder;
        std::map<std::string, int> coins;  // by seat, from the words played and the coins taken
        int outs = 0, wins = 0;
        for (const TableEvent& e : played.events) {
            switch (e.kind) {
                case Kind::RuleChanged: letter = e.text.substr(e.text.size() - 1); break;
                case Kind::HolderChanged: holder = e.name; break;
                case Kind::WordPlayed:
                    EXPECT_EQ(e.name, holder) << "a word comes from the seat that holds the bomb";
                    EXPECT_EQ(e.number, static_cast<int>(utf8::Length(e.text)));
                    EXPECT_EQ(std::string(1, static_cast<char>(std::toupper(e.text[0]))), letter) << e.text;
                    coins[e.name] += e.number;
                    break;
                case Kind::SeatOut: ++outs; break;
                case Kind::MatchWon: ++wins; break;
                case Kind::CoinsTaken:
                    EXPECT_EQ(e.name, "YOU");
                    coins[e.name] += e.number;
                    coins[e.other] = 0;
                    break;
                default: break;
            }
        }
        EXPECT_GE(outs, 1) << "a game ends with a seat out";
        // The computers' scores in a tournament come partly from the matches tossed for; the
        // player's are all told.
        for (const TableView::Seat& seat : played.last.seats)
            if (c.level == 1 || seat.human) { EXPECT_EQ(seat.coins, coins[seat.name]) << seat.name; }
        if (c.level == 2) {
            EXPECT_GE(wins, 1) << "the bot wins its semifinal";
            if (!played.last.finish.won) { EXPECT_EQ(played.last.finish.roundReached, "FINAL"); }
        }
    }
}

}  // namespace
}  // namespace zorbel
