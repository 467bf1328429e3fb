#include "app/bots/SeatTaps.hpp"
#include "app/session/DataFolderServices.hpp"
#include "app/session/GameOptions.hpp"
#include "app/session/GameSession.hpp"
#include "app/session/TableQueries.hpp"
#include "game/Zorbel.hpp"
#include "layouts/GameLayout.hpp"
#include "layouts/SceneFiles.hpp"
#include "players/KeyboardController.hpp"
#include "players/ZorbelPlayer.hpp"
#include "words/WordListTestSupport.hpp"
#include "words/ZorbelDictionary.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace zorbel {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The shipped game's first level with the test's hands at the player's seat: every frame they
// follow the level before the world steps, as a bot's do.
class SeatTapsTest : public ::testing::Test {
protected:
    SeatTapsTest() {
        options.dataDir = folder.path() / "data";
        options.seed = 1;
        layout = std::make_unique<GameLayout>(GameLayout::Load(SceneFiles::Embedded()));
        services = std::make_unique<DataFolderServices>(options);
        session = std::make_unique<GameSession>(options, *layout, services->store(), services->analytics());
        session->Start();
    }

    double Now() const { return session->world().clock().time(); }
    bool Follow() { return seat.Follow(session->world(), session->controller()); }
    /// Steps until Follow answers `toMove`, within a minute of game time.
    bool StepUntil(bool toMove) {
        for (const double end = Now() + 60; Now() < end; session->Step(kFrame))
            if (Follow() == toMove) return true;
        return false;
    }
    /// What the player's seat has typed, in lower case.
    std::string Typed() const {
        std::string word;
        AsPlayer(session->controller()->actualPlayer())->IsCurrentWordValid(word);
        return word;
    }

    testing::TempFolder folder;
    GameOptions options;
    std::unique_ptr<GameLayout> layout;
    std::unique_ptr<DataFolderServices> services;
    std::unique_ptr<GameSession> session;
    // Declared last, so that it lets go of the level's event before the level goes.
    SeatTaps seat;
};

TEST_F(SeatTapsTest, EachTurnIsHandedOutOnceWithTheTimeTheBombReachedTheSeat) {
    ASSERT_TRUE(StepUntil(true));
    const double reached = Now();
    // Planned some frames late, the turn still counts from the bomb's arrival.
    for (int frame = 0; frame < 10; ++frame) {
        session->Step(kFrame);
        ASSERT_TRUE(Follow());
    }
    const std::optional<double> from = seat.TakeTurn();
    ASSERT_TRUE(from);
    EXPECT_LE(*from, reached);
    EXPECT_GT(*from, reached - 1);
    EXPECT_FALSE(seat.TakeTurn());
}

TEST_F(SeatTapsTest, KeysAreTappedInTheOrderQueuedOnceTheirTimeHasCome) {
    ASSERT_TRUE(StepUntil(true));
    ASSERT_TRUE(seat.TakeTurn());
    // The seat puts the rule's letter in front of the first letter typed.
    const std::string letter(1, static_cast<char>(RuleLetter(*session->controller())));
    const double t = Now();
    seat.Queue(t + 0.5, "o");
    seat.Queue(t + 0.5, "x");
    seat.Queue(t + 1.0, KeyboardController::deleteLabel);
    KeyboardController* keyboard = session->keyboard();
    ASSERT_NE(keyboard, nullptr);

    seat.TapDue(keyboard, t + 0.49);
    EXPECT_EQ(Typed(), "");
    seat.TapDue(keyboard, t + 0.5);
    EXPECT_EQ(Typed(), letter + "ox");
    seat.TapDue(keyboard, t + 0.99);
    EXPECT_EQ(Typed(), letter + "ox");
    seat.TapDue(keyboard, t + 1.0);
    EXPECT_EQ(Typed(), letter + "o");
}

TEST_F(SeatTapsTest, WhatWasLeftToTypeWhenTheTurnEndedIsNotTypedInTheNext) {
    ASSERT_TRUE(StepUntil(true));
    const std::optional<double> first = seat.TakeTurn();
    ASSERT_TRUE(first);
    Zorbel& level = *session->controller();
    std::optional<std::string> word;
    for (int draw = 0; draw < 50 && !(word && level.IsValidWordThisRound(*word)); ++draw)
        word = session->dictionary()->GetRandomWord(RuleLetter(level), 3, 8);
    ASSERT_TRUE(word && level.IsValidWordThisRound(*word));

    const double t = Now();
    for (const char letter : *word) seat.Queue(t, std::string(1, letter));
    seat.Queue(t, KeyboardController::enterLabel);
    seat.Queue(t + 1000, "x");
    seat.TapDue(session->keyboard(), t);
    ASSERT_TRUE(StepUntil(false)) << "the word ends the turn";
    ASSERT_TRUE(StepUntil(true)) << "the bomb comes back to the seat";

    seat.TapDue(session->keyboard(), t + 1000);
    EXPECT_EQ(Typed(), "");
    const std::optional<double> next = seat.TakeTurn();
    ASSERT_TRUE(next);
    EXPECT_GT(*next, *first);
}

}  // namespace
}  // namespace zorbel
