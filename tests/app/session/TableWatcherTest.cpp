// The table view a front end reads, followed frame by frame through whole levels with the bot at
// the player's keys: what it says of the seats, the turn and the bubble holds together in every
// frame, and its events tell the level in the order it was played.
#include "app/bots/FrameStep.hpp"
#include "app/session/TableView.hpp"
#include "app/session/TableWatcher.hpp"
#include "app/terminal/ConsoleReporter.hpp"
#include "app/terminal/ConsoleTestSupport.hpp"
#include "flow/CurrencyLabel.hpp"
#include "flow/CurrencyStorage.hpp"
#include "platform/ui/Text.hpp"
#include "words/Utf8.hpp"

#include <gtest/gtest.h>

#include <algorithm>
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
        // Nobody out, and nobody once the game is over, is said to be typing.
        if (view.ruleLine == TableView::RuleLine::Turn) {
            const TableView::Seat* typing = view.SeatAt(view.turnSeat);
            EXPECT_TRUE(typing && !typing->out) << "frame " << n;
        }
        if (view.finish.shown) {
            EXPECT_NE(view.ruleLine, TableView::RuleLine::Turn);
            break;
        }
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

// A won level's score goes to the stored balance once, as its finish shows, whatever comes after
// (the panel left up, the player quitting there); the view, the plain lines and a restart tell it.
TEST(TableWatcherTest, AWonLevelBanksItsScoreOnceAsItsFinishShows) {
    ConsoleGame game(2, 1, true);  // the bot wins level 1 on this seed
    CurrencyStorage::AddCurrency(10);  // coins the player had banked before
    std::vector<std::string> lines;
    ConsoleReporter reporter([&lines](const ConsoleReporter::Line& l) { lines.push_back(l.text); });
    FrameStep frame(*game.session, game.options);
    TableWatcher watcher;
    int finishFrames = 0;
    TableView last;
    for (int n = 0; n < 20 * 60 * 60 && finishFrames < 5 * 60; ++n) {
        frame.Run(false);
        frame.pacer().PressContinue(*game.session);
        last = watcher.Update(*game.session);
        reporter.Update(last, false);
        if (last.finish.shown) ++finishFrames;
    }
    ASSERT_TRUE(last.finish.shown);
    ASSERT_TRUE(last.finish.won);
    const int score = last.finish.score;
    ASSERT_GT(score, 0);
    EXPECT_EQ(last.finish.banked, score);
    EXPECT_EQ(last.coinsBanked, 10 + score) << "five seconds of the panel bank nothing more";
    EXPECT_EQ(game.services->store().GetInt(CurrencyStorage::currencyPPKey, 0), 10 + score);
    const std::string told = "Banked " + std::to_string(score) + " coins: " + std::to_string(10 + score) + " in all.";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), told), 1);

    // Quitting on the panel, without NEXT LEVEL: a restart on the same folder shows the balance on
    // its start screen and in the view.
    game.session.reset();
    game.services.reset();
    game.services = std::make_unique<DataFolderServices>(game.options);
    game.session = std::make_unique<GameSession>(game.options, *game.layout, game.services->store(), game.services->analytics());
    game.session->Start();
    for (int n = 0; n < 10; ++n) game.session->Step(1.0 / 60);
    EXPECT_EQ(game.services->store().GetInt(CurrencyStorage::currencyPPKey, -1), 10 + score);
    EXPECT_EQ(TableWatcher().Update(*game.session).coinsBanked, 10 + score);
    auto* label = game.session->world().FindObjectOfType<CurrencyLabel>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->currencyLabel->text(), std::to_string(10 + score));
}

// A lost level banks nothing, and neither does a level picked from outside (--level), which keeps
// the player's stored values as they are.
TEST(TableWatcherTest, ALostOrPickedLevelBanksNothing) {
    struct Case {
        std::uint64_t seed;
        bool picked;
    };
    for (const Case c : {Case{7, false}, Case{2, true}}) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        ConsoleGame game(c.seed, 1, true, [&c](GameOptions& o) { if (c.picked) o.level = 1; });
        const Played played = PlayLevel(game);
        ASSERT_TRUE(played.last.finish.shown);
        EXPECT_EQ(played.last.finish.won, c.picked) << "the seed's outcome";
        EXPECT_EQ(played.last.finish.banked, 0);
        EXPECT_EQ(played.last.coinsBanked, 0);
        EXPECT_EQ(game.services->store().GetInt(CurrencyStorage::currencyPPKey, 0), 0);
    }
}

}  // namespace
}  // namespace zorbel
