// Today's table in a whole session of the shipped scenes: the deal a day
// gives whatever the seed and the frame length, the same deal again for
// practice, what the store keeps of the game that counts, and a line to copy
// that names no word.
#include "app/bots/FrameStep.hpp"
#include "app/session/TableView.hpp"
#include "app/session/TableWatcher.hpp"
#include "app/terminal/ConsoleTestSupport.hpp"
#include "flow/DailyTable.hpp"
#include "flow/LevelLoader.hpp"
#include "game/PlayerDetails.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace zorbel {
namespace {

using testing::ConsoleGame;

struct Deal {
    std::vector<std::string> seats;  // the names round the table, in seat order
    std::vector<std::string> flags;
    std::vector<char32_t> letters;  // the order the rule's letters come in
    bool operator==(const Deal&) const = default;
};

std::function<void(GameOptions&)> Daily(const char* date, const char* today = "2026-12-31") {
    return [=](GameOptions& o) {
        o.daily = true;
        o.date = CalendarDay::Parse(date);
        o.today = CalendarDay::Parse(today);
    };
}

// Steps the session in frames of `frame` seconds until its table is seated and the game has begun.
Deal DealtTable(GameSession& session, double frame) {
    for (int n = 0; n < 60 * 60; ++n) {
        Zorbel* z = session.controller();
        if (z && z->currentState() != Zorbel::State::NotStarted && !z->players().empty()) {
            Deal deal;
            for (const Ref<ZorbelSeat>& seat : z->players()) {
                deal.seats.push_back(seat->myPlayerDetails ? seat->myPlayerDetails->name : "?");
                deal.flags.push_back(seat->myPlayerDetails ? seat->myPlayerDetails->flag : "?");
            }
            deal.letters = z->randomStartingLetters();
            return deal;
        }
        session.Step(frame);
    }
    ADD_FAILURE() << "the day's table was never seated";
    return {};
}

TEST(DailyTableSessionTest, TheSameDayDealsTheSameTableWhateverTheSeedAndTheFrameLength) {
    ConsoleGame first(1, 1, false, Daily("2026-12-31"));
    const Deal deal = DealtTable(*first.session, 1.0 / 60);
    ASSERT_EQ(deal.seats.size(), 4u);
    ASSERT_FALSE(deal.letters.empty());
    struct Case {
        std::uint64_t seed;
        double frame;
    };
    for (const Case c : {Case{2, 1.0 / 60}, Case{987654321, 1.0 / 60}, Case{3, 1.0 / 24}, Case{4, 0.1}}) {
        SCOPED_TRACE("seed " + std::to_string(c.seed) + ", frames of " + std::to_string(c.frame) + " s");
        ConsoleGame other(c.seed, 1, false, Daily("2026-12-31"));
        EXPECT_EQ(DealtTable(*other.session, c.frame), deal);
    }
    // A player who judges words in British English sits at the same table.
    ConsoleGame british(6, 1, false, [](GameOptions& o) {
        Daily("2026-12-31")(o);
        o.words = "en-GB";
    });
    EXPECT_EQ(DealtTable(*british.session, 1.0 / 60), deal);
    // Another day is another table.
    ConsoleGame tomorrow(1, 1, false, Daily("2027-01-01"));
    const Deal next = DealtTable(*tomorrow.session, 1.0 / 60);
    EXPECT_TRUE(next.seats != deal.seats || next.letters != deal.letters);
}

struct Game {
    std::vector<std::string> words;  // the player's, in the order played
    TableView last;
};

// Plays the session's current table to its finish with the bot at the player's keys.
Game PlayToTheFinish(ConsoleGame& game, FrameStep& frame, TableWatcher& watcher) {
    Game played;
    for (int n = 0; n < 20 * 60 * 60; ++n) {
        frame.Run(false);
        const TableView& view = watcher.Update(*game.session);
        for (const TableEvent& e : view.events)
            if (e.kind == TableEvent::Kind::WordPlayed && e.human) played.words.push_back(e.text);
        played.last = view;
        if (view.finish.shown) return played;
    }
    ADD_FAILURE() << "the game never finished";
    return played;
}

TEST(DailyTableSessionTest, TheGameThatCountsIsKeptAndItsLineNamesNoWord) {
    ConsoleGame game(5, 1, true, Daily("2026-12-31"));
    FrameStep frame(*game.session, game.options);
    TableWatcher watcher;
    const Game played = PlayToTheFinish(game, frame, watcher);
    ASSERT_TRUE(played.last.finish.shown);
    ASSERT_FALSE(played.words.empty()) << "the bot plays words";
    EXPECT_TRUE(played.last.level.daily);
    EXPECT_TRUE(played.last.finish.dailyCounted);
    EXPECT_FALSE(played.last.finish.again) << "the day's own button plays it again; there is no TRY AGAIN";

    const DailyTable::Record record = DailyTable::ReadRecord(game.session->store());
    EXPECT_EQ(record.turns, static_cast<int>(played.words.size()));
    EXPECT_EQ(record.won, played.last.finish.won);
    std::vector<int> lengths;
    for (const std::string& w : played.words) lengths.push_back(static_cast<int>(w.size()));
    EXPECT_EQ(record.lengths, lengths);

    const std::string line = played.last.finish.dailyLine;
    EXPECT_EQ(line, DailyTable::ShareLine(record));
    EXPECT_NE(line.find("2026-12-31"), std::string::npos);
    std::string lower = line;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const std::string& w : played.words) EXPECT_EQ(lower.find(w), std::string::npos) << "the line spoils " << w;
    // Nothing in it but the day, the counts, the outcome and the blocks: no letters of a word.
    const std::string kept = "Zorbel 2026-12-31: " + std::to_string(record.turns) + " turns, " +
                             (record.won ? "won" : "out");
    EXPECT_EQ(line.rfind(kept, 0), 0u) << line;
    EXPECT_EQ(game.session->store().GetKind(LevelLoader::currentLevelPPKey), StoredKind::Absent)
        << "the day's table leaves the player's level alone";
}

// The record is the first game begun today, from its first moment: quit at once, it is a loss, and
// the next run that day plays for practice.
TEST(DailyTableSessionTest, AGameQuitAsSoonAsItBeganIsTodaysLossAndTheNextRunIsPractice) {
    ConsoleGame game(1, 1, false, Daily("2026-12-31"));
    DealtTable(*game.session, 1.0 / 60);
    const DailyTable::Record quit = DailyTable::ReadRecord(game.session->store());
    ASSERT_TRUE(quit.day);
    EXPECT_EQ(*quit.day, *CalendarDay::Parse("2026-12-31"));
    EXPECT_FALSE(quit.won);
    EXPECT_EQ(quit.turns, 0);
    EXPECT_EQ(quit.streak, 1);
    EXPECT_EQ(game.session->Goodbye(), "Bye. Today's result, to copy: " + DailyTable::ShareLine(quit));

    // The same folder later that day, as a restarted program would open it.
    game.session.reset();
    game.services = std::make_unique<DataFolderServices>(game.options);
    game.session = std::make_unique<GameSession>(game.options, *game.layout, game.services->store(),
                                                 game.services->analytics());
    game.session->Start();
    DealtTable(*game.session, 1.0 / 60);
    ASSERT_NE(game.session->daily(), nullptr);
    EXPECT_FALSE(game.session->daily()->counted());
    EXPECT_EQ(DailyTable::ReadRecord(game.session->store()).streak, 1);
}

// Back on the day's start screen after today's game, the card shows the line, and COPY RESULT hands
// it to the front end once.
TEST(DailyTableSessionTest, TheStartScreenShowsTodaysLineAndCopyResultHandsItOverOnce) {
    testing::TempFolder folder;
    GameOptions options;
    options.dataDir = folder.path() / "data";
    options.seed = 2;
    Daily("2026-12-31")(options);
    const GameLayout layout = GameLayout::Load(SceneFiles::Embedded());
    DataFolderServices services(options);
    GameSession session(options, layout, services.store(), services.analytics());
    session.WaitForStartTap();
    session.OfferCopy();
    session.Start();
    FrameStep frame(session, options);
    Button* copy = nullptr;
    bool finished = false;
    for (int n = 0; n < 20 * 60 * 60 && !copy; ++n) {
        frame.Run(true);
        finished = finished || session.finishPanelShown();
        // The start screen's own, not the one under the finish panel's buttons.
        if (GameObject* found = session.world().Find("CopyButton");
            finished && session.startButton() && found && found->activeInHierarchy())
            copy = found->GetComponent<Button>();
        // Nobody plays: the first start screen's play button is tapped, the bomb goes off at the
        // player's seat, and the frames press the finish's PLAY AGAIN.
        else if (Button* play = session.DailyLine().empty() ? session.startButton() : nullptr)
            play->Click();
    }
    ASSERT_NE(copy, nullptr) << "COPY RESULT comes up once today's game has begun";
    const std::string line = session.DailyLine();
    ASSERT_FALSE(line.empty());
    const GameObject* shown = session.world().Find("DailyLine");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetComponent<Text>()->text(), line);
    EXPECT_EQ(session.TakeCopyAsked(), "") << "not tapped yet";
    for (int n = 0; n < 120 && !copy->Click(); ++n) session.Step(1.0 / 60);
    EXPECT_EQ(session.TakeCopyAsked(), line);
    EXPECT_EQ(session.TakeCopyAsked(), "") << "once a tap";
    session.Step(1.0 / 60);
    EXPECT_EQ(copy->transform().Find("Label")->gameObject().GetComponent<Text>()->text(), "COPIED!");
}

// The finish panel of today's game shows the line and COPY RESULT under its buttons; a past
// day's table, practice only, shows neither.
TEST(DailyTableSessionTest, TheFinishOfTodaysGameShowsItsLineUnderTheButtons) {
    for (const char* day : {"2026-12-31", "2026-12-30"}) {
        SCOPED_TRACE(day);
        testing::TempFolder folder;
        GameOptions options;
        options.dataDir = folder.path() / "data";
        options.seed = 2;
        Daily(day)(options);
        const GameLayout layout = GameLayout::Load(SceneFiles::Embedded());
        DataFolderServices services(options);
        GameSession session(options, layout, services.store(), services.analytics());
        session.OfferCopy();
        session.Start();
        FrameStep frame(session, options);
        for (int n = 0; n < 20 * 60 * 60 && !session.finishPanelShown(); ++n) frame.Run(false);
        ASSERT_TRUE(session.finishPanelShown());
        session.Step(1.0 / 60);
        GameObject* finish = session.world().Find("FinishPanel");
        ASSERT_NE(finish, nullptr);
        Transform* line = finish->transform().Find("Daily/DailyLine");
        Transform* copy = finish->transform().Find("Daily/CopyButton");
        ASSERT_TRUE(line && copy);
        const bool today = std::string_view(day) == "2026-12-31";
        EXPECT_EQ(line->gameObject().activeInHierarchy(), today);
        EXPECT_EQ(copy->gameObject().activeInHierarchy(), today);
        if (today) {
            EXPECT_EQ(line->gameObject().GetComponent<Text>()->text(), session.DailyLine());
            EXPECT_NE(session.DailyLine().find("2026-12-31"), std::string::npos) << session.DailyLine();
        }
    }
}

// Played again the same day, the table is dealt as it was, and the record stands.
TEST(DailyTableSessionTest, PracticeDealsTheSameTableAgainAndLeavesTheRecord) {
    ConsoleGame game(5, 1, true, Daily("2026-12-31"));
    const Deal deal = DealtTable(*game.session, 1.0 / 60);
    FrameStep frame(*game.session, game.options);
    TableWatcher watcher;
    PlayToTheFinish(game, frame, watcher);
    const DailyTable::Record record = DailyTable::ReadRecord(game.session->store());
    Zorbel* finished = game.session->controller();
    Button* again = nullptr;
    for (int n = 0; n < 600 && game.session->controller() == finished; ++n) {
        if ((again = game.session->nextLevelButton())) again->Click();
        frame.Run(false);
    }
    ASSERT_NE(game.session->controller(), finished) << "the day's own button plays it again";
    EXPECT_EQ(DealtTable(*game.session, 1.0 / 60), deal);
    const Game practice = PlayToTheFinish(game, frame, watcher);
    EXPECT_FALSE(practice.last.finish.dailyCounted);
    const DailyTable::Record after = DailyTable::ReadRecord(game.session->store());
    EXPECT_EQ(after.turns, record.turns);
    EXPECT_EQ(after.lengths, record.lengths);
    EXPECT_EQ(practice.last.finish.dailyLine, DailyTable::ShareLine(record));
}

}  // namespace
}  // namespace zorbel
