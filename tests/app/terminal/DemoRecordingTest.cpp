// The scripted recording as `--demo` plays it from the built-in scene files:
// frame by frame on the game's clock, and in the terminal's transcript.
#include "app/terminal/ConsoleRunner.hpp"
#include "app/session/GameOptions.hpp"
#include "app/session/DataFolderServices.hpp"
#include "app/session/GameSession.hpp"
#include "app/terminal/PlainConsole.hpp"
#include "app/session/StopSignal.hpp"
#include "ConsoleTestSupport.hpp"
#include "flow/LevelLoader.hpp"
#include "flow/ScoreManager.hpp"
#include "game/Zorbel.hpp"
#include "players/ZorbelPlayer.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace zorbel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::ScriptedKeys;
using testing::TempFolder;

constexpr double kFrame = 1.0 / 60.0;

class DemoRecordingTest : public ::testing::Test {
protected:
    DemoRecordingTest() {
        options.dataDir = folder.path() / "data";
        options.seed = 3;
        options.demo = options.dev = true;
        layout = std::make_unique<GameLayout>(GameLayout::Load(SceneFiles::Embedded()));
        services = std::make_unique<DataFolderServices>(options);
        session = std::make_unique<GameSession>(options, *layout, services->store(), services->analytics());
        // The player is further on than the recording's one level: it must not move them.
        session->store().SetInt(LevelLoader::currentLevelPPKey, 6);
        session->store().Save();
        session->Start();
        session->Step(kFrame);
    }

    TempFolder folder;
    GameOptions options;
    std::unique_ptr<GameLayout> layout;
    std::unique_ptr<DataFolderServices> services;
    std::unique_ptr<GameSession> session;
};

// The letters a seat shows, without the colour tags and the typing dots.
std::string Letters(const std::string& shown) {
    std::string letters;
    bool inTag = false;
    for (char c : shown) {
        if (c == '<') inTag = true;
        if (!inTag && c != '.' && c != ' ') letters += c;
        if (c == '>') inTag = false;
    }
    return letters;
}

struct Turn {
    bool ai = false;
    double start = 0;   // the bomb reached the seat
    double firstLetter = -1;
    std::vector<std::string> shown{};  // every different text the seat showed, in order
    std::string word{};  // the word accepted for it
};

TEST_F(DemoRecordingTest, TheFourWordsPlayInOrderAndTheNextHolderRunsOutOfTime) {
    std::vector<Turn> turns;
    Zorbel* z = nullptr;
    double now = 0;
    std::size_t words = 0;
    for (int frame = 0; frame < 90 * 60 && !session->finishPanelShown(); ++frame) {
        session->Step(kFrame);
        now += kFrame;
        if (!z) z = session->controller();
        if (!z || z->currentState() != Zorbel::State::WaitingForInput || !z->currentPlayer()) continue;
        ZorbelPlayer& holder = *AsPlayer(z->currentPlayer());
        if (turns.empty() || z->words().size() != words || turns.back().ai != holder.isAi) {
            if (z->words().size() != words) turns.back().word = z->words().back(), words = z->words().size();
            turns.push_back({holder.isAi, now});
        }
        Turn& turn = turns.back();
        const std::string shown = holder.displayedText();
        if (holder.displayedLength() > 1 && turn.firstLetter < 0) turn.firstLetter = now;
        if (turn.shown.empty() || turn.shown.back() != shown) turn.shown.push_back(shown);
    }
    ASSERT_TRUE(session->finishPanelShown());
    ASSERT_NE(z, nullptr);
    EXPECT_THAT(z->words(), ElementsAre("lover", "romantic", "couple", "emotion"));
    ASSERT_EQ(turns.size(), 5u);
    const char* script[] = {"lover", "romantic", "couple", "emotion"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(turns[i].ai, i % 2 == 0) << "the computer opens, the seats alternate";
        EXPECT_EQ(turns[i].word, script[i]) << "played in the turn of seat " << i % 2;
    }
    // Thinking times 0.75 s and 1.6 s from the script; the second letter (the first is the rule's,
    // already shown) comes after two typing pauses of 0.15-0.2 s.
    for (auto [turn, thinking] : {std::pair{0, 0.75}, std::pair{2, 1.6}}) {
        const double second = turns[turn].firstLetter - turns[turn].start;
        EXPECT_GE(second, thinking + 0.3 - kFrame) << turn;
        EXPECT_LE(second, thinking + 0.4 + 2 * kFrame) << turn;
    }
    // The human seat's words are tapped at the pointing hand's pace: the first key after 0.775 s,
    // then one every 0.55 s.
    EXPECT_NEAR(turns[1].firstLetter - turns[1].start, 0.775 + 0.55, 2 * kFrame);
    // No slip in the first round; in the second the third or fourth letter is wrong, then put right.
    for (const std::string& text : turns[0].shown) EXPECT_EQ(std::string("LOVER").rfind(Letters(text), 0), 0u) << text;
    bool slipped = false;
    for (const std::string& text : turns[2].shown) {
        const std::string typed = Letters(text);
        if (std::string("COUPLE").rfind(typed, 0) != 0) {
            slipped = true;
            EXPECT_GE(typed.size(), 3u) << typed;
            EXPECT_EQ(typed.substr(0, 2), "CO") << typed;
        }
    }
    EXPECT_TRUE(slipped) << "the second computer word shows a mistake";
    // Past the script the computer types nothing, its time runs out and the level is over, won.
    EXPECT_TRUE(turns[4].ai);
    EXPECT_EQ(turns[4].firstLetter, -1);
    EXPECT_FALSE(z->players()[0]->isActiveInGame());
    EXPECT_TRUE(ScoreManager::GetLevelWon());
    EXPECT_EQ(session->store().GetInt(LevelLoader::currentLevelPPKey, 0), 6);
}

TEST_F(DemoRecordingTest, TheTerminalTellsTheRecordingAndTheNextLevelLeavesTheStoredOne) {
    std::ostringstream out;
    PlainConsole front(out, false, false);
    StopSignal stop;
    bool next = false;
    ScriptedKeys* source = nullptr;
    ScriptedKeys keys([&](int frame) -> std::string {
        if (frame > 120 * 60) return "\x1b";
        if (!session->finishPanelShown()) return next && session->controller() ? "\x1b" : "";
        next = true;
        return "\r";  // on to the next level: the recording again, not the player's
    });
    source = &keys;
    ConsoleRunner runner(*session, options, stop, [source] { return source->now; });
    runner.Run(keys, front);
    const std::string transcript = out.str();
    std::size_t at = 0;
    for (const char* word : {"played \"lover\"", "YOU played \"romantic\"", "played \"couple\"", "YOU played \"emotion\""}) {
        const std::size_t found = transcript.find(word, at);
        ASSERT_NE(found, std::string::npos) << word << "\n" << transcript;
        at = found;
    }
    EXPECT_THAT(transcript.substr(at), HasSubstr("is out"));
    EXPECT_THAT(transcript, HasSubstr("You won the level!"));
    ASSERT_TRUE(next) << transcript;
    EXPECT_EQ(session->controller()->gameObject().scene()->name(), "demo");
    EXPECT_EQ(session->store().GetInt(LevelLoader::currentLevelPPKey, 0), 6);
}

TEST(DemoOptionsTest, DemoImpliesADevelopmentBuildAndTypesForTheSeatItself) {
    std::ostringstream err;
    const std::string_view demo[] = {"--headless", "--demo"};
    const auto o = GameOptions::Parse(demo, err);
    ASSERT_TRUE(o) << err.str();
    EXPECT_TRUE(o->demo);
    EXPECT_TRUE(o->dev);
    const std::string_view both[] = {"--demo", "--autoplay"};
    EXPECT_FALSE(GameOptions::Parse(both, err));
    EXPECT_THAT(err.str(), HasSubstr("leave out --autoplay"));
}

}  // namespace
}  // namespace zorbel
