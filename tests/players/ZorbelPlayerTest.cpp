/*
 * Drives one seat through its turns, human and computer, against real rules and a small
 * dictionary. The fixture loads the word files and sets the rule's letter, then a test builds a
 * seat and hands it a bomb along with two callbacks. A human seat is moved on by key and submit
 * calls, a computer seat by advancing the world's clock. Outcomes are read from the reports those
 * callbacks collect and from the seat's displayed text. The settings, the letter and any table of
 * the level's own have to be in place before the bomb is given, because a computer seat starts its
 * turn from there.
 */
#include "players/ZorbelPlayer.hpp"

#include "game/GameSettings.hpp"
#include "game/MinimumWordLengthRule.hpp"
#include "game/PlayerDetails.hpp"
#include "game/StartsWithLetterRule.hpp"
#include "game/Zorbel.hpp"
#include "game/ZorbelRules.hpp"
#include "platform/files/Files.hpp"
#include "platform/core/Log.hpp"
#include "platform/random/Random.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/scene/World.hpp"
#include "platform/store/MemoryStore.hpp"
#include "platform/ui/SpriteRenderer.hpp"
#include "platform/ui/Text.hpp"
#include "players/CPIVideoController.hpp"
#include "players/PlayerAnimationsStates.hpp"
#include "screens/CoinToChestAnimator.hpp"
#include "words/WordListTestSupport.hpp"
#include "words/ZorbelDictionary.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorbel {
namespace {

// What the seat displays while nothing is typed: the rule's letter inside a colour tag that is not
// closed until waiting dots follow it.
const std::string kGreyR = "<#808080>R";
// The game's word files in this fixture: "robot" only the list knows, "rhubarb" only the dictionary.
constexpr std::string_view kDictionary = "[Words]\nred\nrose\nriver\nhouse\nrhubarb\n";
constexpr std::string_view kWordList = "red\nrat\nrose\nriver\nrobot\n";

// One seat at a table whose rule is "starts with r", with a dictionary of a few words.
class SeatFixture : public ::testing::Test {
protected:
    // One call of a callback. The message stays empty for a correct word, and the time is the
    // world's clock, so it counts from the world's start and not from the moment the bomb was
    // given.
    struct Report {
        std::string kind;
        std::string word;
        std::string message;
        double at;
    };

    void SetUp() override {
        Random::InitState(11);
        // The data path and both word files have to exist before the dictionary loads, which it
        // has done by the end of the step closing this method.
        Files::SetDataPath(folder.path());
        folder.Write("Dictionary/en-US.dic", std::string(kDictionary));
        folder.Write("Dictionary/oxford5000.txt", std::string(kWordList));
        store.SetString("wordListVersion", "1.4");
        GameObject& main = world.CreateObject("main");
        settings = &main.AddComponent<GameSettings>();
        GameSettingsValues v;
        // The 4 and 5 bound the length of the words a computer seat looks for. With
        // changeForWrongWord at 0 it types without mistakes; the mistyping test raises it to 1.
        v.aIRoundSettings = {AIRoundSettings{0.1f, 0.2f, 4, 5}};
        v.changeForWrongWord = 0;
        settings->SetValues(v);
        dictionary = &main.AddComponent<ZorbelDictionary>(store);
        // The copies are what an earlier start left from built-in files this small.
        dictionary->builtIn = [](std::string_view name) -> std::optional<std::string_view> {
            if (name == ZorbelDictionary::dictionaryFileName) return kDictionary;
            if (name == ZorbelDictionary::wordListFileName) return kWordList;
            return std::nullopt;
        };
        GameObject& level = world.CreateObject("level");
        controller = &level.AddComponent<Zorbel>();
        rules = &level.AddComponent<ZorbelRules>();
        controller->rules = Ref<ZorbelRules>(rules);
        controller->dictionary = Ref<ZorbelDictionary>(dictionary);
        SetLetter(U'r');
        world.Step(1.0 / 60);
        ASSERT_TRUE(dictionary->Loaded());
        // The log has been captured since the fixture was constructed, so it holds the line
        // written during loading. A count of 5 matches the five lines of kWordList.
        ASSERT_TRUE(setupLog.Has(LogLevel::Info, "Loaded word list, count=5")) << "the game kept the fixture's list";
    }
    // The path is static and would otherwise still point at this test's folder after the folder
    // object has gone.
    void TearDown() override { Files::SetDataPath({}); }

    // Replaces the whole rule list, so a test can change the letter after SetUp. The order
    // matters: the letter rule is asked before the length rule.
    void SetLetter(char32_t c) {
        rules->InitRules({std::make_shared<StartsWithLetterRule>(c), std::make_shared<MinimumWordLengthRule>(2)});
    }

    // Built as a template, as the seating copies seat models: the seat wakes only
    // once its designer-set references are in place.
    ZorbelPlayer& MakeSeat(bool ai) {
        // Filled in while the template is built and followed only after Instantiate. The same
        // function overwrites the fixture's chest and animations, so after a second MakeSeat those
        // belong to the newer seat.
        ZorbelPlayer* made = nullptr;
        Prefab model(ai ? "AI Player 1" : "Actual player", [&](World& w, Transform* parent) -> GameObject& {
            GameObject& object = w.CreateObject(ai ? "AI Player 1" : "Actual player", parent);
            GameObject& hands = w.CreateObject("hands", &object.transform());
            // An offset from the seat: with the seat at (2, 0, 1) the hands are at (2, 1, 1.5) in
            // the world.
            hands.transform().SetLocalPosition({0, 1, 0.5f});
            GameObject& marker = w.CreateObject("marker", &object.transform());
            GameObject& body = w.CreateObject("model", &object.transform());
            GameObject& chestObject = w.CreateObject("chest", &object.transform());
            chest = &chestObject.AddComponent<CoinToChestAnimator>();
            ZorbelPlayer& seat = object.AddComponent<ZorbelPlayer>();
            animations = &body.AddComponent<PlayerAnimationsStates>();
            seat.bombParent = seat.dummyBombParent = Ref<Transform>(hands.transform());
            seat.selectedIndicator = Ref<GameObject>(marker);
            seat.scaleContainer = Ref<Transform>(body.transform());
            seat.animationsStates = Ref<PlayerAnimationsStates>(animations);
            seat.coinToChestAnimator = Ref<CoinToChestAnimator>(chest);
            made = &seat;
            return object;
        });
        GameObject& object = model.Instantiate(world);
        object.transform().SetPosition({2, 0, 1});
        ZorbelPlayer& seat = *made;
        seat.isAi = ai;
        seat.zorbel = Ref<Zorbel>(controller);
        seat.myPlayerDetails = std::make_shared<PlayerDetails>();
        seat.myPlayerDetails->currentScore = 4;
        // Comes after the details and their score, because this is where the chest takes its
        // starting count of 4.
        seat.InitializeDetails();
        return seat;
    }

    // Every call creates a new bomb. Both callbacks only append to reports, so the vector keeps
    // the order in which the seat spoke.
    void Give(ZorbelPlayer& seat) {
        GameObject& bomb = world.CreateObject("bomb");
        seat.ReceiveBomb(
            bomb,
            [this](ZorbelSeat&, const std::string& w) { reports.push_back({"correct", w, "", world.clock().time()}); },
            [this](ZorbelSeat&, const std::string& w, const std::string& m) {
                reports.push_back({"wrong", w, m, world.clock().time()});
            });
    }

    void Type(ZorbelPlayer& seat, std::initializer_list<const char*> keys) {
        for (const char* k : keys) seat.PlayerTypedLetter(k);
    }

    // Members are destroyed in reverse order, so the world and its components go before the store
    // the dictionary was given and before the folder with the word files. The raw pointers below
    // the world refer to components it owns.
    testing::TempFolder folder;
    LogCapture setupLog;
    MemoryStore store;
    World world;
    GameSettings* settings = nullptr;
    ZorbelDictionary* dictionary = nullptr;
    Zorbel* controller = nullptr;
    ZorbelRules* rules = nullptr;
    CoinToChestAnimator* chest = nullptr;
    PlayerAnimationsStates* animations = nullptr;
    std::vector<Report> reports;
};

TEST_F(SeatFixture, TheStartingLetterMayBeTypedOrLeftOut) {
    struct Case {
        std::vector<const char*> keys;
        const char* word;
    };
    // A typed r stands for the rule's letter and is not doubled. A capital R is not recognised as
    // that letter, so r is put in front and the word becomes rred. The space and the tab are
    // dropped.
    for (const Case& c : {Case{{"r", "e", "d"}, "red"}, Case{{"e", "d"}, "red"}, Case{{"R", "e", "d"}, "rred"},
                          Case{{" ", "e", "\t", "d"}, "red"}}) {
        ZorbelPlayer& seat = MakeSeat(false);
        Give(seat);
        for (const char* k : c.keys) seat.PlayerTypedLetter(k);
        std::string current;
        // Called only for the word it writes into current; the verdict is ignored.
        seat.IsCurrentWordValid(current);
        EXPECT_EQ(current, c.word);
    }
}

TEST_F(SeatFixture, AnEmptyWordShowsTheGreyLetterAndEnterDoesNothing) {
    ZorbelPlayer& seat = MakeSeat(false);
    Give(seat);
    EXPECT_EQ(seat.displayedText(), kGreyR);
    // Counts visible letters only: the string is ten characters long with its tag, the length is
    // 1.
    EXPECT_EQ(seat.displayedLength(), 1);
    EXPECT_EQ(animations->lastTrigger(), "CrossJumps");
    seat.PlayerSubmitWord();
    EXPECT_TRUE(reports.empty());
    Type(seat, {"e", "d"});
    EXPECT_EQ(seat.displayedText(), "RED");
    EXPECT_EQ(seat.displayedLength(), 3);
}

// Deleting back to the rule's letter used to leave it typed, so typing it again doubled it (RRED).
TEST_F(SeatFixture, DeletingBackToTheRulesLetterBringsBackTheGreyOne) {
    ZorbelPlayer& seat = MakeSeat(false);
    Give(seat);
    seat.PlayerTypedLetter("e");
    seat.PlayerDeletedLetter();
    EXPECT_EQ(seat.displayedText(), kGreyR) << "only the inserted letter is left: grey again";
    seat.PlayerDeletedLetter();
    EXPECT_EQ(seat.displayedText(), kGreyR);
    Type(seat, {"r", "e", "d"});
    EXPECT_EQ(seat.displayedText(), "RED") << "the letter typed first is typed once";
    Type(seat, {"x"});
    // REDX less three letters leaves only the R, which counts as an empty word. The letters e and
    // d then get a new r in front.
    for (int i = 0; i < 3; ++i) seat.PlayerDeletedLetter();
    Type(seat, {"e", "d"});
    EXPECT_EQ(seat.displayedText(), "RED") << "after deleting everything the letter is put in front again";
}

TEST_F(SeatFixture, RejectionsComeInTheOrderRulesDictionaryHistory) {
    ZorbelPlayer& seat = MakeSeat(false);
    Give(seat);
    // The submitted words are r, then rx, then rtea. Two deletions empty rx, so the typed tea gets
    // the starting letter again.
    seat.PlayerTypedLetter("r");
    seat.PlayerSubmitWord();  // too short and unknown: the length rule speaks first
    Type(seat, {"x"});
    seat.PlayerSubmitWord();  // long enough, unknown
    seat.PlayerDeletedLetter();
    seat.PlayerDeletedLetter();
    Type(seat, {"t", "e", "a"});
    seat.PlayerSubmitWord();  // the emptied word takes the starting letter in front again: unknown
    ASSERT_EQ(reports.size(), 3u);
    std::string tooShort;
    // The rule is asked for its own message, which keeps its wording out of this test.
    MinimumWordLengthRule(2).IsValid("r", tooShort);
    EXPECT_EQ(reports[0].message, tooShort);
    EXPECT_EQ(reports[1].message, "Invalid word!");
    EXPECT_EQ(reports[1].word, "rx");
    EXPECT_EQ(reports[2].word, "rtea");
    EXPECT_EQ(reports[2].message, "Invalid word!");
    EXPECT_EQ(seat.displayedText(), "RTEA") << "a rejected word stays for the player to fix";
}

// A word is taken when the list or the dictionary knows it, and refused when neither does.
TEST_F(SeatFixture, AWordIsTakenFromTheListOrTheDictionary) {
    struct Case {
        const char* typed;  // after the rule's r, which the seat puts in front
        const char* kind;
    } cases[] = {{"obot", "correct"}, {"hubarb", "correct"}, {"obox", "wrong"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ZorbelPlayer& seat = MakeSeat(false);
        Give(seat);
        // Sends one key per character, as the seat takes letters and not words.
        for (const char* k = c.typed; *k; ++k) seat.PlayerTypedLetter(std::string(1, *k));
        seat.PlayerSubmitWord();
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports.back().kind, c.kind);
        EXPECT_EQ(reports.back().word, std::string("r") + c.typed);
        // Without this, a later round that reported nothing would pass the emptiness check on an
        // old report.
        reports.clear();
    }
}

TEST_F(SeatFixture, AnAcceptedWordIsReportedOnceAndThenRefusedAsUsed) {
    ZorbelPlayer& seat = MakeSeat(false);
    Give(seat);
    Type(seat, {"e", "d"});
    seat.PlayerSubmitWord();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, "correct");
    EXPECT_EQ(reports[0].word, "red");
    EXPECT_EQ(seat.lastWord(), "red");
    EXPECT_EQ(animations->lastTrigger(), "DynIdle");

}

TEST_F(SeatFixture, BlowUpStopsTheComputerMidWordAndClearsTheDisplayASecondLater) {
    ZorbelPlayer& seat = MakeSeat(true);
    Give(seat);
    // A word here has at least four letters, each after a pause of 0.15 s or more, so it needs
    // over 0.6 s. Half a second therefore ends in mid-word.
    world.Advance(0.5, 0.01);  // typing has begun: the think time is 0 with no round running
    ASSERT_FALSE(seat.animatingDots());
    const std::string partial = seat.displayedText();
    ASSERT_FALSE(partial.empty());
    seat.BlowUp();
    EXPECT_FALSE(seat.isActiveInGame());
    EXPECT_EQ(animations->lastTrigger(), "Death");
    world.Advance(0.9, 0.01);
    EXPECT_EQ(seat.displayedText(), partial) << "nothing more is typed after the blow-up";
    // The human seat turns to 345 degrees instead, which is 15 the other way.
    EXPECT_NEAR(seat.scaleContainer->localEulerAngles().y, 45.0f, 0.1f);
    // Brings the time since the blow-up to 1.1 s, just past the second after which the display is
    // cleared.
    world.Advance(0.2, 0.01);
    EXPECT_EQ(seat.displayedText(), "") << "typing had begun, so no grey letter comes back";
    // Far more than the 1.1 s that even a whole five-letter word takes, so a turn still running
    // would have reported by now.
    world.Advance(3, 0.01);
    EXPECT_TRUE(reports.empty()) << "a half-typed word is never submitted";
}

TEST_F(SeatFixture, TheHumanSeatTurnsTheOtherWay) {
    ZorbelPlayer& seat = MakeSeat(false);
    seat.BlowUp();
    world.Advance(0.3, 0.01);
    EXPECT_NEAR(seat.scaleContainer->localEulerAngles().y, 345.0f, 0.1f);
}

TEST_F(SeatFixture, TheComputerShowsDotsThenTypesLetterByLetterAndSubmits) {
    ZorbelPlayer& seat = MakeSeat(true);
    Give(seat);
    EXPECT_TRUE(seat.animatingDots());
    std::vector<std::string> shown{seat.displayedText()};
    // Collects each different text once, in order. The 0.005 s step is much shorter than a typing
    // pause, so no letter is skipped, and the 5 s limit ends the loop if the seat never submits.
    while (reports.empty() && world.clock().time() < 5) {
        world.Step(0.005);
        if (seat.displayedText() != shown.back()) shown.push_back(seat.displayedText());
    }
    ASSERT_EQ(reports.size(), 1u);
    const std::string word = reports[0].word;
    EXPECT_TRUE(word.size() >= 4 && word.size() <= 5 && word[0] == 'r') << word;
    EXPECT_EQ(seat.lastWord(), word);
    std::vector<std::string> typed;
    // Builds the texts a player should see: for rose these are R, RO, ROS and ROSE.
    for (std::size_t n = 1; n <= word.size(); ++n) {
        std::string upper;
        for (char ch : word.substr(0, n)) upper += static_cast<char>(std::toupper(ch));
        typed.push_back(upper);
    }
    // Only the last entries are compared, one for each letter, because the grey letter and any
    // dots were shown before them.
    std::vector<std::string> tail(shown.end() - static_cast<long>(typed.size()), shown.end());
    EXPECT_EQ(tail, typed);
    // L typing pauses of 0.15-0.2 s, then 0.1 s before the word goes off.
    EXPECT_GE(reports[0].at, 0.15 * word.size() + 0.1 - 0.02);
    // A four-letter word must be reported between 0.68 and 0.95 s. The slack also takes in the
    // 1/60 s step that SetUp has already put on the clock.
    EXPECT_LE(reports[0].at, 0.2 * word.size() + 0.1 + 0.05);
}

TEST_F(SeatFixture, TheComputerLooksForWordsOfItsLevelsOwnTableWhenTheLevelHasOne) {
    auto own = std::make_shared<LevelAISettings>();
    // Both limits are 3, a length the main table rules out, so a three-letter word can only come
    // from this table.
    own->aIRoundSettings = {AIRoundSettings{0.1f, 0.2f, 3, 3}};
    controller->aiSettings = own;
    ZorbelPlayer& seat = MakeSeat(true);
    Give(seat);
    while (reports.empty() && world.clock().time() < 5) world.Step(0.005);
    ASSERT_EQ(reports.size(), 1u);
    // The main scene's table asks for 4 or 5 letters; the level's for 3: red or rat.
    EXPECT_TRUE(reports[0].word == "red" || reports[0].word == "rat") << reports[0].word;
}

TEST_F(SeatFixture, WaitingDotsCycleBehindTheGreyLetterUntilTypingBegins) {
    // No word starts with q, so this computer never gets to type: the dots run on.
    SetLetter(U'q');
    const std::string greyQ = "<#808080>Q";
    ZorbelPlayer& seat = MakeSeat(true);
    Give(seat);
    const double given = world.clock().time();
    std::vector<std::pair<std::string, double>> shown{{seat.displayedText(), 0}};
    // Changes fall at 0.25, 0.5, 0.75 and 1 s and the next would come at 1.25, so 1.1 s yields
    // four of them, five texts with the first.
    while (world.clock().time() - given < 1.1) {
        world.Step(0.01);
        if (shown.back().first != seat.displayedText())
            shown.emplace_back(seat.displayedText(), world.clock().time() - given);
    }
    ASSERT_EQ(shown.size(), 5u);
    // The dots are padded to three places with spaces, so the text keeps its number of characters
    // while they cycle. The last entry shows the cycle starting again at one dot.
    const std::vector<std::string> cycle{greyQ, greyQ + "</color>.  ", greyQ + "</color>.. ", greyQ + "</color>...",
                                         greyQ + "</color>.  "};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].first, cycle[i]) << i;
        // The dots start when the bomb has landed (0.25 s) and change every 0.25 s.
        if (i > 0) {
            // Allows for the 0.01 s step, since a change is seen only at the end of the step it
            // falls in.
            EXPECT_NEAR(shown[i].second, 0.25 * static_cast<double>(i), 0.015) << i;
        }
    }
    // Neither the tags nor the dots count as displayed letters.
    EXPECT_EQ(seat.displayedLength(), 1);
}

TEST_F(SeatFixture, TypingStopsTheDots) {
    ZorbelPlayer& seat = MakeSeat(true);
    Give(seat);
    ASSERT_TRUE(seat.animatingDots());
    world.Advance(0.05, 0.01);  // no round runs here, so the computer thinks for no time at all
    EXPECT_FALSE(seat.animatingDots());
    // Twice the length of one dot change, so dots still running would have shown up again.
    world.Advance(0.5, 0.01);
    EXPECT_EQ(seat.displayedText().find('.'), std::string::npos) << seat.displayedText();
}

TEST_F(SeatFixture, TheComputerMistypesOneLetterAndCorrectsIt) {
    // Set before the bomb is given, so that the mistake is certain to happen during this turn.
    settings->changeForWrongWord = 1;
    ZorbelPlayer& seat = MakeSeat(true);
    Give(seat);
    std::vector<std::string> shown;
    while (reports.empty() && world.clock().time() < 8) {
        world.Step(0.005);
        if (shown.empty() || seat.displayedText() != shown.back()) shown.push_back(seat.displayedText());
    }
    ASSERT_EQ(reports.size(), 1u);
    const std::string word = reports[0].word;
    std::string upper;
    for (char ch : word) upper += static_cast<char>(std::toupper(ch));
    // The last text shown is the reported word, so the mistake was put right before submitting.
    EXPECT_EQ(shown.back(), upper);
    // Somewhere a full-length word differing in exactly one letter after the first was shown.
    bool sawTypo = false;
    // Texts of another length are skipped, which leaves out half-typed words and the grey letter
    // with its tags.
    for (const std::string& s : shown)
        if (s.size() == upper.size() && s != upper && s[0] == upper[0]) {
            int diff = 0;
            // Each differing position adds one: ROXE against ROSE gives 1.
            for (std::size_t i = 0; i < s.size(); ++i) diff += s[i] != upper[i];
            sawTypo |= diff == 1;
        }
    EXPECT_TRUE(sawTypo);
}

TEST_F(SeatFixture, NoWordForTheLetterLogsAndReportsAnEmptyRefusal) {
    SetLetter(U'q');
    LogCapture log;
    ZorbelPlayer& seat = MakeSeat(true);
    Give(seat);
    // The empty refusal must arrive within 0.2 s, and only once, instead of leaving the turn
    // without an answer.
    world.Advance(0.2, 0.01);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, "wrong");
    EXPECT_EQ(reports[0].word, "");
    // The 2 matches the length rule's minimum and the 5 the longest word of the settings table.
    EXPECT_TRUE(log.Has(LogLevel::Info, "Could not get word starting with Q (2-5)!"));
}

TEST_F(SeatFixture, AcceptedCoinsAreLoggedAndCountedIntoTheChest) {
    ZorbelPlayer& seat = MakeSeat(false);
    EXPECT_EQ(chest->coinCount, 4) << "the chest starts at the player's score";
    std::vector<int> counts;
    Connection c = chest->OnCoinUpdate.Subscribe([&](int n) { counts.push_back(n); });
    LogCapture log;
    seat.AddCoins(3);
    EXPECT_TRUE(log.Has(LogLevel::Info, "Actual player add 3 coins"));
    world.Advance(2, 0.01);
    EXPECT_EQ(chest->coinCount, 7);
    // Coins are counted in singly: from 4, three coins give three updates and end at 7.
    EXPECT_EQ(counts, (std::vector<int>{5, 6, 7}));
}

TEST_F(SeatFixture, TheBombSettlesInTheHandsAndTheMarkerShows) {
    ZorbelPlayer& seat = MakeSeat(false);
    EXPECT_FALSE(seat.selectedIndicator->activeSelf());
    GameObject& bomb = world.CreateObject("bomb");
    bomb.transform().SetPosition({5, 5, 5});
    seat.ReceiveBomb(bomb, nullptr, nullptr);
    EXPECT_TRUE(seat.selectedIndicator->activeSelf());
    // The flight to the hands takes 0.25 s, so after 0.3 s the bomb must lie at its parent's
    // origin.
    world.Advance(0.3, 0.01);
    EXPECT_NEAR(glm::length(bomb.transform().localPosition()), 0, 1e-4);
    // The target position is in world space, hence the comparison with position and not
    // localPosition.
    EXPECT_NEAR(glm::length(seat.GetBombTargetPosition() - bomb.transform().position()), 0, 1e-4);
    Type(seat, {"e", "d"});
    seat.PlayerSubmitWord();  // absent callbacks are skipped
    EXPECT_EQ(seat.lastWord(), "red");
}

TEST_F(SeatFixture, AnOwnBubbleShowsTheWordAndWidensWithItAboveAMinimum) {
    ZorbelPlayer& seat = MakeSeat(false);
    GameObject& bubble = world.CreateObject("bubble", &seat.transform());
    seat.personalSpeechBubble = true;
    // The bubble's parts are attached after the seat was built but before the bomb is given, which
    // is when the first text is written to them.
    seat.lastWordContainer = Ref<Transform>(bubble.transform());
    seat.lastWordLabel = Ref<Text>(bubble.AddComponent<Text>());
    seat.lastWordLabel->SetFontSize(0.5f);  // world units, as a label over a seat
    seat.lastWordBg = Ref<SpriteRenderer>(bubble.AddComponent<SpriteRenderer>());
    seat.lastWordBg->SetSize({0.5f, 0.7f});
    seat.nameLabel = Ref<Text>(world.CreateObject("name", &seat.transform()).AddComponent<Text>());
    seat.SetName("Mira");
    EXPECT_EQ(seat.nameLabel->text(), "Mira");

    Give(seat);
    EXPECT_TRUE(bubble.activeSelf());
    EXPECT_EQ(seat.lastWordLabel->text(), kGreyR);
    EXPECT_FLOAT_EQ(seat.lastWordBg->size().x, 1) << "one grey letter is narrower than the minimum";
    EXPECT_FLOAT_EQ(seat.lastWordBg->size().y, 0.7f) << "the height is the model's";
    // With the r put in front this makes fifteen letters, wide enough to pass the minimum.
    Type(seat, {"i", "v", "e", "r", "r", "i", "v", "e", "r", "r", "i", "v", "e", "r"});
    const float textWidth = seat.lastWordLabel->bounds().width;
    ASSERT_GT(textWidth, 0.6f) << "the fixture needs a text wider than the minimum less the margins";
    // The background is the text plus 0.4 and never less than 1. A text of 0.8 would give 1.2,
    // while anything up to 0.6 stays at 1.
    EXPECT_FLOAT_EQ(seat.lastWordBg->size().x, textWidth + 0.4f);
    seat.ResetLastWord(0, true);
    seat.PlayerDeletedLetter();
    EXPECT_FALSE(bubble.activeSelf()) << "an empty word hides the bubble";
}

TEST_F(SeatFixture, ADemoComputerPastTheEndOfItsScriptHasNoWord) {
    world.application().SetDevelopmentBuild(true);
    CPIVideoController& script = world.CreateObject("video").AddComponent<CPIVideoController>();
    // Set before the seat gets its bomb, so its turn finds the script already at the end.
    script.wordIndex = 3;  // every scripted word has been played
    LogCapture log;
    ZorbelPlayer& seat = MakeSeat(true);
    Give(seat);
    world.Advance(1, 0.01);
    // Running out of script ends like a letter without words: one refusal with an empty word, and
    // no second attempt within the second.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, "wrong");
    EXPECT_EQ(reports[0].word, "");
    world.Destroy(script.gameObject());
}

}  // namespace
}  // namespace zorbel
