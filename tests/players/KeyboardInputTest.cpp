/*
 * Checks the adapter between the on-screen keyboard and the game: keys go in through the keyboard,
 * reach the human's seat, and the game's verdict comes back as marks and a message. The main
 * fixture builds the keyboard first; StartGameOnHumanTurn then adds a level, wires both together
 * and steps frames until the human may type. Tests compare displayed texts, played words and
 * recorded verdicts before and after a key. A second, smaller fixture builds labelled keys to
 * check the map made for the demo mode.
 */
#include "players/KeyboardInput.hpp"

#include "game/CirclePlayerArrangement.hpp"
#include "game/GameSettings.hpp"
#include "game/ListShuffle.hpp"
#include "game/PlayerColors.hpp"
#include "game/StartsWithLetterRule.hpp"
#include "game/Zorbel.hpp"
#include "game/ZorbelRules.hpp"
#include "platform/files/Files.hpp"
#include "platform/core/Log.hpp"
#include "platform/random/Random.hpp"
#include "platform/scene/World.hpp"
#include "platform/store/MemoryStore.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "players/CPIVideoController.hpp"
#include "players/KeyboardButtonController.hpp"
#include "players/KeyboardController.hpp"
#include "players/ZorbelPlayer.hpp"
#include "words/WordListTestSupport.hpp"
#include "words/ZorbelDictionary.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zorbel {
namespace {

// What the adapter shows: the accepted mark, the rejected mark, the message box.
struct Marks {
    bool correct, wrong, message;
    bool operator==(const Marks&) const = default;
};

// Lets gtest print the flags by name when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Marks& m) {
    return os << "{correct " << m.correct << ", wrong " << m.wrong << ", message " << m.message << "}";
}

// The main scene's keyboard with its marks and message, wired to a two-seat
// table game (the human and one computer) the way the level wiring does it.
class KeyboardInputFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;
    static constexpr std::string_view kDictionary = "[Words]\nant\nbat\ncat\n";
    // Five words for each of a, b and c. FreshWord holds the same fifteen, so a change here
    // belongs there too.
    static constexpr std::string_view kWordList = "ant\narm\nape\nace\nadd\nbat\nbed\nbox\nbus\nbag\ncat\ncup\ncow\ncar\ncan\n";

    void SetUp() override {
        // The path, the two files and the stored version have to be in place before
        // StartGameOnHumanTurn adds the dictionary.
        Files::SetDataPath(folder.path());
        folder.Write("Dictionary/en-US.dic", kDictionary);
        folder.Write("Dictionary/oxford5000.txt", kWordList);
        store.SetString("wordListVersion", "1.4");
        BuildKeyboard();
    }
    // The path is static and would outlast this test, while the folder it names belongs to the
    // fixture.
    void TearDown() override { Files::SetDataPath({}); }

    void BuildKeyboard() {
        GameObject& root = world.CreateObject("Keyboard");
        keyboard = &root.AddComponent<KeyboardController>();
        input = &root.AddComponent<KeyboardInput>();
        // From here on a PressKey on the keyboard reaches the adapter, which is how the tests
        // type.
        input->ListenTo(*keyboard);
        correct = &world.CreateObject("Correct", &root.transform());
        wrong = &world.CreateObject("Wrong", &root.transform());
        messageBox = &world.CreateObject("MessageBox", &root.transform());
        message = &world.CreateObject("Message", &messageBox->transform()).AddComponent<Text>();
        input->validateInputCorrect = correct;
        input->validateInputWrong = wrong;
        input->validationMessageContainer = messageBox;
        input->validationMessage = message;
    }

    /// Seats the human and one computer and runs until the human holds the bomb.
    void StartGameOnHumanTurn() {
        // A fixed seed and a reset shuffle keep one test's draws from depending on the tests run
        // before it.
        Random::InitState(3);
        ListShuffle::Reset();
        GameObject& main = world.CreateObject("Main");
        GameSettingsValues values;
        values.changeForWrongWord = 0;
        values.aIRoundSettings = {AIRoundSettings{0.1f, 0.2f, 3, 3}};
        main.AddComponent<GameSettings>().SetValues(values);
        PlayerColors& colors = main.AddComponent<PlayerColors>();
        colors.playerModel = SeatModel();
        colors.enemyModels = {SeatModel()};
        auto& dictionary = main.AddComponent<ZorbelDictionary>(store);
        // The copies are what an earlier start left from built-in files this small.
        dictionary.builtIn = [](std::string_view name) -> std::optional<std::string_view> {
            if (name == ZorbelDictionary::dictionaryFileName) return kDictionary;
            if (name == ZorbelDictionary::wordListFileName) return kWordList;
            return std::nullopt;
        };

        level = &world.CreateObject("Level");
        controller = &level->AddComponent<Zorbel>();
        controller->rules = &level->AddComponent<ZorbelRules>();
        level->AddComponent<CirclePlayerArrangement>().zorbel = controller;
        controller->isTournament = false;
        controller->playerCount = controller->tournamentPlayerCount = 2;
        controller->playeContainer = world.CreateObject("Seats", &level->transform()).transform();
        controller->bombStartingContainer = world.CreateObject("BombStart", &level->transform()).transform();
        controller->bomb = world.CreateObject("Bomb", &level->transform());
        world.Step(kFrame);

        // Has to come before AddListeners, which subscribes to the controller held here.
        input->zorbel = controller;
        // As the level wiring does: each seat shows its word on the keyboard's bubble.
        controller->fitSeat = [keys = Ref<KeyboardInput>(input)](ZorbelSeat& seat) {
            if (ZorbelPlayer* player = AsPlayer(&seat)) player->sharedBubble = keys->speechBubble;
        };
        input->AddListeners();
        // Records each verdict with its message. An accepted word has an empty message, so its
        // entry is "accepted " with the trailing space.
        controller->OnWordValidation.Subscribe(level->token(), [this](bool ok, const std::string& m) {
            results.push_back((ok ? "accepted " : "rejected ") + m);
        });
        controller->dictionary = &dictionary;
        controller->InitDictionary();
        controller->ArrangePlayers();
        // A failed ASSERT leaves this helper but not the test that called it, which is why callers
        // wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(RunUntil([this] { return HumanHoldsBomb(); }));
        human = AsPlayer(controller->actualPlayer());
    }

    // Makes the least a seat needs here: a player component and one child that serves as both of
    // its bomb parents.
    static Prefab SeatModel() {
        return Prefab("Seat", [](World& w, Transform* parent) -> GameObject& {
            GameObject& seat = w.CreateObject("Seat", parent);
            GameObject& hold = w.CreateObject("Hold", &seat.transform());
            ZorbelPlayer& p = seat.AddComponent<ZorbelPlayer>();
            p.dummyBombParent = p.bombParent = hold.transform();
            return seat;
        });
    }

    // Tests the condition before each frame, so one that already holds costs no step. The limit is
    // in game seconds: 30 allows about 1800 frames, after which the last check gives the result.
    bool RunUntil(const std::function<bool()>& condition, double limit = 30) {
        for (double t = 0; t < limit && !condition(); t += kFrame) world.Step(kFrame);
        return condition();
    }
    bool HumanHoldsBomb() const {
        // The state alone is not enough, as a computer's turn waits for input as well.
        return controller->currentState() == Zorbel::State::WaitingForInput &&
               controller->currentPlayer() == controller->actualPlayer();
    }

    char32_t RuleLetter() const {
        // The cast gives null both when there is no active rule and when it is of another kind;
        // the letter is then '?', which matches no listed word.
        auto rule = std::dynamic_pointer_cast<StartsWithLetterRule>(controller->rules->GetActiveRule());
        return rule ? rule->startingChar() : U'?';
    }
    // Narrowing to char holds for ASCII letters, such as the a, b and c the lists begin with.
    std::string Letter() const { return std::string(1, static_cast<char>(RuleLetter())); }
    /// A listed word of the rule's letter that this game has not had.
    std::string FreshWord() const {
        for (const char* w : {"ant", "arm", "ape", "ace", "add", "bat", "bed", "box", "bus", "bag", "cat", "cup",
                              "cow", "car", "can"})
            if (static_cast<char32_t>(w[0]) == RuleLetter() && controller->IsValidWordThisRound(w)) return w;
        // Empty when the letter has no word left; tapping that types nothing.
        return {};
    }

    /// Presses each character of `keys` as a key of the keyboard.
    void Tap(const std::string& keys) {
        // Sends one key per character, so named keys such as Delete and Enter have to go through
        // PressKey instead.
        for (char c : keys) keyboard->PressKey(std::string(1, c));
    }

    // Reads the fixture's own pointers, not the adapter's references, so it still works after a
    // test has reset those.
    Marks Shown() const { return {correct->activeSelf(), wrong->activeSelf(), messageBox->activeSelf()}; }

    // Members are destroyed in reverse order, so the world and its components go before the store,
    // the log and the folder declared above it.
    testing::TempFolder folder;
    LogCapture log;
    MemoryStore store;
    World world;
    KeyboardController* keyboard = nullptr;
    KeyboardInput* input = nullptr;
    GameObject* correct = nullptr;
    GameObject* wrong = nullptr;
    GameObject* messageBox = nullptr;
    Text* message = nullptr;
    GameObject* level = nullptr;
    Zorbel* controller = nullptr;
    ZorbelPlayer* human = nullptr;
    std::vector<std::string> results;
};

TEST_F(KeyboardInputFixture, KeysReachTheHumanSeatOnlyWhileTheControllerWaitsForInput) {
    ASSERT_NO_FATAL_FAILURE(StartGameOnHumanTurn());
    const std::string word = FreshWord();
    ASSERT_FALSE(word.empty());

    const std::string atStart = human->displayedText();
    // The first character is the rule's own letter, already shown in grey before it is typed.
    Tap(word.substr(0, 1));
    const std::string afterFirst = human->displayedText();
    Tap("q");
    EXPECT_NE(human->displayedText(), afterFirst);
    // Takes off the q alone. The first letter stays part of the word, so the rest is tapped from
    // the second character on.
    keyboard->PressKey("Delete");
    EXPECT_EQ(human->displayedText(), atStart) << "back to the rule's letter: grey, as at the start";
    const std::size_t played = controller->words().size();
    Tap(word.substr(1));
    keyboard->PressKey("Enter");
    ASSERT_EQ(controller->words().size(), played + 1);
    ASSERT_EQ(controller->words().back(), word);
    ASSERT_EQ(controller->currentState(), Zorbel::State::EndTurnAnimation);

    // Between turns every key is dropped, Enter included.
    const std::string shown = human->displayedText();
    Tap("zz");
    keyboard->PressKey("Delete");
    keyboard->PressKey("Enter");
    EXPECT_EQ(human->displayedText(), shown);
    // Still one verdict: the second Enter submitted nothing.
    EXPECT_EQ(results, std::vector<std::string>{"accepted "});

    // The same key a moment later, on the human's next turn, types.
    ASSERT_TRUE(RunUntil([this] { return HumanHoldsBomb(); }));
    const std::string before = human->displayedText();
    // The letter may look the same as the grey one, so an x follows to change the text beyond
    // doubt.
    Tap(Letter() + "x");
    EXPECT_NE(human->displayedText(), before);
}

// While a computer holds the bomb the turn waits for input too, but not from the player: the
// keys would write into the bubble the computer is typing in and into the player's next word.
TEST_F(KeyboardInputFixture, KeysDuringAComputersTurnReachNobody) {
    ASSERT_NO_FATAL_FAILURE(StartGameOnHumanTurn());
    // Playing a word is what passes the bomb on to the computer.
    Tap(FreshWord());
    keyboard->PressKey("Enter");
    ASSERT_TRUE(RunUntil([this] {
        return controller->currentState() == Zorbel::State::WaitingForInput && controller->currentPlayer()->isAi;
    }));
    // Drops the verdict on the human's own word, so that an empty list below speaks for the
    // computer's turn alone.
    results.clear();
    ZorbelPlayer* computer = AsPlayer(controller->currentPlayer());
    // No frame is stepped between these copies and the checks, so the computer's own typing cannot
    // change its text in the meantime.
    const std::string mine = human->displayedText(), theirs = computer->displayedText();
    const std::size_t played = controller->words().size();
    Tap(Letter() + "zz");
    keyboard->PressKey("Delete");
    keyboard->PressKey("Enter");
    EXPECT_EQ(human->displayedText(), mine);
    EXPECT_EQ(computer->displayedText(), theirs);
    EXPECT_EQ(controller->words().size(), played);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(controller->currentPlayer(), computer) << "the computer's turn goes on";
}

TEST_F(KeyboardInputFixture, KeysAfterTheGameEndsAreDropped) {
    ASSERT_NO_FATAL_FAILURE(StartGameOnHumanTurn());
    // Turns empty if the seat is destroyed, so the check below guards the uses of the plain
    // pointer after it.
    Ref<ZorbelPlayer> seat = human;
    // The human never answers: the bomb goes off and the game is over, which leaves the turn closed for good.
    ASSERT_TRUE(RunUntil([this] { return log.Has("LOSE"); }));
    ASSERT_TRUE(seat);
    const std::string shown = human->displayedText();
    Tap(Letter() + "b");
    keyboard->PressKey("Enter");
    EXPECT_EQ(human->displayedText(), shown);
    EXPECT_TRUE(results.empty());
}

TEST_F(KeyboardInputFixture, RejectedThenAcceptedWordsAreMarked) {
    ASSERT_NO_FATAL_FAILURE(StartGameOnHumanTurn());
    EXPECT_EQ(Shown(), (Marks{false, false, false}));  // the layout's marks are hidden when the keyboard starts

    // Starts with the right letter but is not a listed word, so the rejection is not about the
    // letter.
    Tap(Letter() + "qq");
    keyboard->PressKey("Enter");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], "rejected Invalid word!");
    EXPECT_EQ(Shown(), (Marks{false, true, true}));
    EXPECT_EQ(message->text(), "Invalid word!");
    world.Advance(0.5);
    EXPECT_EQ(Shown(), (Marks{false, true, true}));  // no timer takes a result down

    // Three presses for the letter and both q's, since the next word brings its own first letter.
    for (int i = 0; i < 3; ++i) keyboard->PressKey("Delete");
    Tap(FreshWord());
    keyboard->PressKey("Enter");
    ASSERT_EQ(results.size(), 2u);
    // The accepted mark replaces the wrong one; the old reason stays up until it is hidden.
    EXPECT_EQ(Shown(), (Marks{true, false, true}));
    EXPECT_EQ(message->text(), "Invalid word!");
    world.Advance(0.5);
    EXPECT_EQ(Shown(), (Marks{true, false, true}));

    input->HideValidation();
    EXPECT_EQ(Shown(), (Marks{false, false, false}));
}

TEST_F(KeyboardInputFixture, ARejectionWithoutAReasonLeavesTheMessageAlone) {
    // The objects are created showing; the keyboard's first frame hides them, so that what shows
    // afterwards comes from the verdict.
    world.Step(kFrame);
    message->SetText("earlier reason");
    // Calls the handler directly, as no game is needed. An empty reason leaves both the box and
    // its old text as they were.
    input->OnWordValidation(false, "");
    EXPECT_EQ(Shown(), (Marks{false, true, false}));
    EXPECT_EQ(message->text(), "earlier reason");
    input->ResetWord();
    EXPECT_EQ(Shown(), (Marks{false, false, false}));
}

TEST_F(KeyboardInputFixture, MissingMarksAreSkipped) {
    // Reset before the first frame, so hiding the marks at the start has to skip them as well.
    // That is why both are still showing at the end.
    input->validateInputCorrect.reset();
    input->validateInputWrong.reset();
    world.Step(kFrame);
    input->OnWordValidation(false, "Too short!");
    EXPECT_TRUE(messageBox->activeSelf());
    EXPECT_EQ(message->text(), "Too short!");
    input->OnWordValidation(true, "");
    input->HideValidation();
    EXPECT_FALSE(messageBox->activeSelf());
    EXPECT_TRUE(correct->activeSelf() && wrong->activeSelf());  // not the adapter's any more: untouched
}

TEST_F(KeyboardInputFixture, OnlyTheLatestWiredControllerIsHeard) {
    // Bare controllers with no game running: the events are raised by hand.
    Zorbel& first = world.CreateObject("Level 1").AddComponent<Zorbel>();
    Zorbel& second = world.CreateObject("Level 2").AddComponent<Zorbel>();
    input->zorbel = first;
    input->AddListeners();
    input->AddListeners();  // wiring the same level twice must not double up
    EXPECT_EQ(first.OnWordValidation.Count(), 1u);
    first.OnWordValidation.Raise(false, "one");
    EXPECT_EQ(Shown(), (Marks{false, true, true}));
    // Clears the marks first, so that a stale verdict from the first level would show.
    input->HideValidation();

    input->zorbel = second;
    input->AddListeners();
    first.OnWordValidation.Raise(false, "stale");
    EXPECT_EQ(Shown(), (Marks{false, false, false}));
    second.OnWordValidation.Raise(true, "");
    EXPECT_EQ(Shown(), (Marks{true, false, false}));
}

TEST_F(KeyboardInputFixture, KeysAfterTheLevelIsUnloadedReachNobody) {
    ASSERT_NO_FATAL_FAILURE(StartGameOnHumanTurn());
    // Leaves a word half typed when the level goes.
    Tap(Letter());
    world.Destroy(*level);
    world.Step(kFrame);
    // Nobody resets this reference; it turns empty once its target has been destroyed, and the
    // adapter has to check it before each key.
    ASSERT_FALSE(input->zorbel);
    // Under the address sanitizer, any path to the destroyed seat would fail here.
    Tap("ab");
    keyboard->PressKey("Delete");
    keyboard->PressKey("Enter");
    world.Step(kFrame);
    EXPECT_EQ(Shown(), (Marks{false, false, false}));
}

TEST_F(KeyboardInputFixture, AKeyboardDestroyedBeforeTheLevelIsNoLongerCalled) {
    ASSERT_NO_FATAL_FAILURE(StartGameOnHumanTurn());
    world.Destroy(input->gameObject());
    world.Step(kFrame);
    // Goes to the seat directly because the keyboard is gone.
    human->PlayerTypedLetter(Letter() + "qq");
    human->PlayerSubmitWord();  // raises the word-validation event the adapter listened to
    // The fixture's own listener belongs to the level, so it still hears the event; this shows
    // that the event was raised with the adapter gone.
    EXPECT_EQ(results, std::vector<std::string>{"rejected Invalid word!"});
}

TEST_F(KeyboardInputFixture, ADevelopmentBuildTakesThePhysicalKeyboard) {
    // Set before the game starts and any frame is run.
    world.application().SetDevelopmentBuild(true);
    ASSERT_NO_FATAL_FAILURE(StartGameOnHumanTurn());
    Input& keys = world.input();
    const std::string word = FreshWord();

    const std::string atStart = human->displayedText();
    // Typed characters are read during a step, and two in one frame are ignored, so each letter
    // gets a frame of its own.
    keys.Type(word[0]);
    world.Step(kFrame);
    const std::string afterFirst = human->displayedText();
    for (const char* ignored : {"7", "-", "xy"}) {  // not a letter, or more than one character in a frame
        SCOPED_TRACE(ignored);
        for (const char* c = ignored; *c; ++c) keys.Type(*c);
        world.Step(kFrame);
        EXPECT_EQ(human->displayedText(), afterFirst);
    }
    keys.Type('q');
    world.Step(kFrame);
    keys.Press(KeyCode::Backspace);
    keys.Type('z');  // Backspace wins over the text typed in the same frame
    world.Step(kFrame);
    EXPECT_EQ(human->displayedText(), atStart) << "back to the rule's letter: grey, as at the start";

    const std::size_t played = controller->words().size();
    for (char c : word.substr(1)) {
        keys.Type(c);
        world.Step(kFrame);
    }
    keys.Press(KeyCode::Return);
    // Pressed in the same frame as Return. The whole word must be accepted, so Return has to win;
    // a Backspace handled first would cut off the last letter.
    keys.Press(KeyCode::Backspace);
    world.Step(kFrame);
    ASSERT_EQ(controller->words().size(), played + 1);
    EXPECT_EQ(controller->words().back(), word);
}

TEST_F(KeyboardInputFixture, APlayersBuildIgnoresThePhysicalKeyboard) {
    ASSERT_NO_FATAL_FAILURE(StartGameOnHumanTurn());
    const std::string shown = human->displayedText();
    // The rule's letter followed by Return would change the text or raise a verdict if either key
    // got through.
    world.input().Type(static_cast<char>(RuleLetter()));
    world.Step(kFrame);
    world.input().Press(KeyCode::Return);
    world.Step(kFrame);
    EXPECT_EQ(human->displayedText(), shown);
    EXPECT_TRUE(results.empty());
}

// The demo mode's key map, read from a keyboard with a shown and a hidden row.
class KeyMapTest : public ::testing::Test {
protected:
    // Everything the adapter reads has to stand before the single step at the end, in which the
    // map is made. The keys are the same in both modes, so a difference in the result comes from
    // the mode.
    void Build(bool demoMode) {
        world.application().SetDevelopmentBuild(demoMode);
        if (demoMode) world.CreateObject("Demo").AddComponent<CPIVideoController>();
        GameObject& holder = world.CreateObject("Holder");
        input = &world.CreateObject("Input").AddComponent<KeyboardInput>();
        input->keyboardHolder = &holder.AddComponent<RectTransform>();
        hand = &world.CreateObject("Hand");
        input->tutorialHand = &hand->AddComponent<RectTransform>();
        GameObject& shownRow = world.CreateObject("Shown", &holder.transform());
        GameObject& hiddenRow = world.CreateObject("Hidden", &holder.transform());
        // The 7 and "ab" are there to be left out of the letters: one is no letter, the other is
        // two.
        for (const char* label : {"l", "o", "Enter", "7", "ab", "Delete"}) Key(shownRow, label, false);
        Key(hiddenRow, "v", false);
        lastL = &Key(shownRow, "l", false);
        // A second Enter, labelled through the action text, so the lookup has to read both kinds
        // of label.
        enter = &Key(shownRow, "Enter", true);
        // Hides the row and with it the v, which therefore must not be mapped.
        hiddenRow.SetActive(false);
        world.Step(1.0 / 60);
    }

    // Makes a key whose label sits in one of its two text fields, chosen by asAction; the other
    // field is left unset.
    KeyboardButtonController& Key(GameObject& row, const std::string& label, bool asAction) {
        GameObject& o = world.CreateObject("Key " + label, &row.transform());
        auto& key = o.AddComponent<KeyboardButtonController>();
        Text& text = world.CreateObject("Label", &o.transform()).AddComponent<Text>();
        text.SetText(label);
        (asAction ? key.containerActionText : key.containerText) = text;
        return key;
    }

    World world;
    KeyboardInput* input = nullptr;
    GameObject* hand = nullptr;
    KeyboardButtonController* lastL = nullptr;
    KeyboardButtonController* enter = nullptr;
};

TEST_F(KeyMapTest, TheDemoModeMapsTheShownLetterKeys) {
    Build(true);
    ASSERT_TRUE(CPIVideoController::isEnabled());
    std::vector<char32_t> letters;
    for (const auto& [letter, key] : input->keyboardButtons()) letters.push_back(letter);
    // From the shown rows l, o, 7 and "ab" two remain, and the hidden v is missing.
    EXPECT_EQ(letters, (std::vector<char32_t>{U'l', U'o'}));
    EXPECT_EQ(input->keyboardButtons().at(U'l').get(), lastL);  // a later key replaces an earlier one
    // The later Enter replaces the earlier one, as with the letters.
    EXPECT_EQ(input->enterKey(), enter);
    // Ends the test here if there is no such key, as the next line reads its label.
    ASSERT_NE(input->deleteKey(), nullptr);
    EXPECT_EQ(input->deleteKey()->label(), "Delete");
    EXPECT_FALSE(hand->activeSelf());
}

TEST_F(KeyMapTest, OutsideTheDemoModeNoMapIsBuilt) {
    Build(false);
    EXPECT_TRUE(input->keyboardButtons().empty());
    EXPECT_EQ(input->enterKey(), nullptr);
    // The tutorial hand is hidden in the demo mode alone.
    EXPECT_TRUE(hand->activeSelf());
}

}  // namespace
}  // namespace zorbel
