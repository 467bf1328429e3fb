// What a player meets in the first minutes of the game as it ships: the real
// main scene and levels, the real word files, the headless engine.
#include "flow/LevelLoader.hpp"
#include "layouts/SetLevelReferences.hpp"
#include "game/PlayerDetails.hpp"
#include "screens/WordRuleLabel.hpp"
#include "game/Zorbel.hpp"
#include "layouts/GameLayout.hpp"
#include "platform/random/Random.hpp"
#include "platform/files/Files.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"
#include "platform/store/MemoryStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/pointer/PointerInput.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "players/KeyboardButtonController.hpp"
#include "players/KeyboardController.hpp"
#include "players/KeyboardInput.hpp"
#include "players/SpeechBubble.hpp"
#include "players/UIColors.hpp"
#include "players/ZorbelPlayer.hpp"
#include "flow/CurrencyLabel.hpp"
#include "flow/ScoreManager.hpp"
#include "game/StartsWithLetterRule.hpp"
#include "game/ZorbelRound.hpp"
#include "game/ZorbelRules.hpp"
#include "layouts/CharacterLook.hpp"
#include "platform/fx/ParticleSystem.hpp"
#include "platform/ui/Image.hpp"
#include "screens/FinishMenu.hpp"
#include "flow/CurrencyStorage.hpp"
#include "layouts/MainSceneBuilder.hpp"
#include "players/CoinChest.hpp"
#include "screens/PlayerCoinsLabel.hpp"
#include "screens/StartScreen.hpp"
#include "screens/UIManager.hpp"
#include "words/Utf8.hpp"
#include "words/WordListTestSupport.hpp"
#include "words/ZorbelDictionary.hpp"

#include "layouts/ShippedGameTestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zorbel {
namespace {

class ShippedGameTest : public testing::ShippedGame {
protected:
    ZorbelPlayer* Holder() const {
        Zorbel* c = controller();
        return c && c->currentState() == Zorbel::State::WaitingForInput ? AsPlayer(c->currentPlayer()) : nullptr;
    }
    // The seat after `seat` in the turn order, among those still in.
    ZorbelPlayer* After(const ZorbelPlayer& seat) const {
        const auto& seats = controller()->players();
        for (std::size_t i = 0; i < seats.size(); ++i) {
            if (seats[i].get() != &seat) continue;
            for (std::size_t k = 1; k < seats.size(); ++k)
                if (ZorbelPlayer* next = AsPlayer(seats[(i + k) % seats.size()].get()); next && next->isActiveInGame()) return next;
        }
        return nullptr;
    }
    void Press(const std::string& key) { world.FindObjectOfType<KeyboardController>()->PressKey(key); }
    SpeechBubble& Bubble() const { return *references()->speechBubble; }
    std::string BubbleText() const { return Bubble().inputLabel->text(); }
    // On the player's turn, once it has held the bomb for a second, types a word of the rule's
    // letter the player has not played.
    void PlayForHuman() {
        if (!HumanHolds()) {
            humanSince_.reset();
            return;
        }
        if (!humanSince_) humanSince_ = world.clock().time();
        if (Human()->displayedLength() > 1 || world.clock().time() - *humanSince_ < 1) return;
        const char32_t letter = RuleLetterNow();
        for (int tries = 0; tries < 20; ++tries) {
            const auto word = world.FindObjectOfType<ZorbelDictionary>()->GetRandomWord(letter, 4, 6);
            if (!word) return;
            const auto& played = controller()->words();
            if (std::find(played.begin(), played.end(), *word) != played.end()) continue;
            for (std::size_t i = 1; i < word->size(); ++i) Press(std::string(1, (*word)[i]));
            Press(KeyboardController::enterLabel);
            return;
        }
    }
    // The rule's letter now, lower case; 0 without a letter rule.
    char32_t RuleLetterNow() const {
        auto rule = std::dynamic_pointer_cast<StartsWithLetterRule>(controller()->rules->GetActiveRule());
        return rule ? utf8::ToLower(rule->startingChar()) : 0;
    }

    // The point of the canvas (from its bottom left, as the pointer takes it) at the centre of `element`.
    glm::vec2 CanvasPoint(const GameObject& element) const {
        const auto* rect = element.GetComponent<RectTransform>();
        const Transform* root = &element.transform();
        while (root->parent()) root = root->parent();
        const Rect canvas = root->gameObject().GetComponent<RectTransform>()->rect();
        const glm::vec3 centre = element.transform().TransformPoint(glm::vec3(rect->rect().center(), 0));
        return glm::vec2(centre - root->position()) - canvas.min();
    }

    Button* FindButton(const std::string& name) const {
        for (Button* b : world.FindObjectsOfType<Button>(true))
            if (b->gameObject().name() == name) return b;
        return nullptr;
    }

    std::optional<double> humanSince_;
};

TEST_F(ShippedGameTest, TheRuleLineIsOnScreenThroughTheFirstLevel) {
    Boot();
    WordRuleLabel* rule = references()->wordRuleLabel.get();
    ASSERT_NE(rule, nullptr);
    int shown = 0, frames = 0;
    std::set<std::string> texts;
    for (; frames < 30 * 60; ++frames) {
        world.Step(1.0 / 60);
        if (rule->container->activeInHierarchy() && !rule->label->text().empty()) {
            ++shown;
            texts.insert(rule->label->text());
        }
    }
    EXPECT_GT(shown, frames / 2);
    bool announced = false, typing = false;
    for (const std::string& t : texts) {
        announced |= t.find("started!") != std::string::npos;
        typing |= t.find(" is typing") != std::string::npos;
    }
    EXPECT_TRUE(announced);
    EXPECT_TRUE(typing);
}

// Nothing of the shipped screens lies over the keyboard when the player has to type.
TEST_F(ShippedGameTest, EveryLetterKeyTakesATapAtItsCentreOnThePlayersTurn) {
    Boot();
    ASSERT_TRUE(RunUntil(
        [this] {
            return controller()->currentState() == Zorbel::State::WaitingForInput &&
                   controller()->currentPlayer() == controller()->actualPlayer();
        },
        60));
    world.Advance(1.0);  // the keyboard's slide in
    auto* keyboard = world.FindObjectOfType<KeyboardController>();
    ASSERT_NE(keyboard, nullptr);
    PointerInput pointer(world);
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        SCOPED_TRACE(std::string(1, letter));
        KeyboardButtonController* key = keyboard->FindKey(std::string(1, letter));
        ASSERT_NE(key, nullptr);
        const auto* rect = key->GetComponent<RectTransform>();
        ASSERT_NE(rect, nullptr);
        const Transform* root = &key->transform();
        while (root->parent()) root = root->parent();
        const Rect canvas = root->gameObject().GetComponent<RectTransform>()->rect();
        const glm::vec3 centre = key->transform().TransformPoint(glm::vec3(rect->rect().center(), 0));
        const glm::vec2 pixel = glm::vec2(centre - root->position()) - canvas.min();
        const GameObject* hit = pointer.ElementAt(pixel);
        ASSERT_NE(hit, nullptr);
        EXPECT_TRUE(hit == &key->gameObject() || hit->transform().IsChildOf(key->transform())) << hit->name();
    }
}

TEST_F(ShippedGameTest, ASecondTapOnNextLevelDuringTheLoadIsIgnored) {
    Boot();
    auto* ui = world.FindObjectOfType<UIManager>();
    ASSERT_NE(ui, nullptr);
    ui->ShowPanel(UIManager::Panel::Finish);
    Button* next = FindButton("NextLevelButton");
    ASSERT_NE(next, nullptr);
    // The button pops in from nothing after the score has counted up; only then can it be tapped.
    EXPECT_FALSE(next->Click());
    ASSERT_TRUE(RunUntil([next] { return next->IsInteractable(); }, 5));
    ASSERT_TRUE(next->Click());
    world.Step(1.0 / 60);
    next->Click();
    LevelLoader::RestartLevel(0);
    LevelLoader::DebugLoadLevel(3);
    world.Advance(3.0);
    EXPECT_EQ(LevelLoader::GetCurrentLevel(), 2);
    EXPECT_EQ(store.GetInt(LevelLoader::currentLevelPPKey, 0), 2);
    EXPECT_EQ(world.scenes().sceneCount(), 2) << "the main scene and one level";
    ASSERT_NE(controller(), nullptr);
    EXPECT_EQ(controller()->gameObject().scene()->name(), layout.levels()[1].name);
    for (const char* request : {"LoadNextLevel", "RestartLevel", "DebugLoadLevel"})
        EXPECT_TRUE(log.Has(LogLevel::Warning, std::string(request) + " ignored: a level is still loading")) << request;
    // Once that load is done the loader takes requests again.
    LevelLoader::LoadNextLevel();
    world.Advance(3.0);
    EXPECT_EQ(LevelLoader::GetCurrentLevel(), 3);
    EXPECT_EQ(world.scenes().sceneCount(), 2);
}

// The HUD says what its numbers are: LEVEL and the level's number, and the player's own coins by
// a coin, following the player's chest as the coins land in it.
TEST_F(ShippedGameTest, TheHudShowsTheLevelAndThePlayersOwnCoinsLive) {
    Boot(2);
    auto* coins = world.FindObjectOfType<PlayerCoinsLabel>();
    ASSERT_NE(coins, nullptr);
    ASSERT_TRUE(RunUntil([this] { return HumanHolds(); }, 60));
    GameObject* panel = world.FindObjectOfType<UIManager>()->inGameContainer.get();
    ASSERT_TRUE(panel->activeInHierarchy());
    const Transform* level = panel->transform().Find("LevelProgress");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Find("Caption")->gameObject().GetComponent<Text>()->text(), "LEVEL");
    EXPECT_EQ(level->Find("Level")->gameObject().GetComponent<Text>()->text(), "2");
    EXPECT_TRUE(coins->transform().Find("Coin")->gameObject().activeInHierarchy());
    EXPECT_EQ(coins->label->text(), "0");
    // An accepted word's coins, as the controller counts them into the chest: the label follows
    // the chest's own count as the coins land, and never runs ahead of it.
    ZorbelPlayer* human = Human();
    human->AddCoins(4);
    for (int frame = 0; frame < 3 * 60; ++frame) {
        world.Step(1.0 / 60);
        EXPECT_EQ(coins->label->text(), std::to_string(human->coinToChestAnimator->coinCount)) << "frame " << frame;
    }
    EXPECT_EQ(coins->label->text(), "4");
}

// With a player at the window the level waits behind the start screen: nothing is seated and no
// clock runs until a tap anywhere on it (the play button's is the same: GameStates' start).
TEST_F(ShippedGameTest, TheStartScreenHoldsTheLevelUntilThePlayerTapsIt) {
    store.SetInt(CurrencyStorage::currencyPPKey, 35);
    world.services().Own<StartOnTap>();
    Boot(3);
    world.Advance(10);
    auto* ui = world.FindObjectOfType<UIManager>();
    auto* screen = world.FindObjectOfType<StartScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(ui->startContainer->activeInHierarchy());
    EXPECT_FALSE(ui->inGameContainer->activeInHierarchy());
    EXPECT_EQ(screen->levelLabel->text(), "LEVEL 3");
    EXPECT_EQ(screen->kindLabel->text(), "A TABLE OF 4");
    auto* balance = world.FindObjectOfType<CurrencyLabel>();
    ASSERT_NE(balance, nullptr);
    EXPECT_TRUE(balance->gameObject().activeInHierarchy());
    EXPECT_EQ(balance->currencyLabel->text(), "35");
    EXPECT_TRUE(ui->settingsMenuButton->activeInHierarchy());
    EXPECT_TRUE(references()->waitingForStart());
    EXPECT_TRUE(controller()->players().empty()) << "nobody is seated behind the start screen";
    EXPECT_EQ(controller()->currentState(), Zorbel::State::NotStarted);
    // Each button of the screen takes a tap at its centre: nothing lies over them.
    PointerInput pointer(world);
    for (const char* name : {"TapToStart", "SettingsButton"}) {
        Button* button = FindButton(name);
        ASSERT_NE(button, nullptr) << name;
        const GameObject* hit = pointer.ElementAt(CanvasPoint(button->gameObject()));
        ASSERT_NE(hit, nullptr) << name;
        EXPECT_TRUE(hit == &button->gameObject() || hit->transform().IsChildOf(button->transform())) << name;
    }
    // A tap on the screen away from its buttons, above the card.
    pointer.Press(1, {540, 1720});
    pointer.Release(1, {540, 1720});
    world.Step(1.0 / 60);
    EXPECT_FALSE(ui->startContainer->activeInHierarchy());
    EXPECT_TRUE(ui->inGameContainer->activeInHierarchy());
    EXPECT_FALSE(references()->waitingForStart());
    ASSERT_TRUE(RunUntil([this] { return Holder() != nullptr; }, 10));
    EXPECT_EQ(static_cast<int>(controller()->players().size()), controller()->playerCount);
}

// Another screen's button goes in the start screen's row, beside the ones there, centred under the
// play button, and runs its own action.
TEST_F(ShippedGameTest, ButtonsPutInTheStartScreensRowStandSideBySideAndTakeTheirTaps) {
    world.services().Own<StartOnTap>();
    Boot();
    int stats = 0, daily = 0;
    Button* a = MainSceneBuilder::AddStartButton(world, "StatsButton", "STATS", [&stats] { ++stats; });
    Button* b = MainSceneBuilder::AddStartButton(world, "DailyButton", "TODAY", [&daily] { ++daily; });
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    world.Advance(1);
    const glm::vec2 pa = CanvasPoint(a->gameObject()), pb = CanvasPoint(b->gameObject());
    const glm::vec2 play = CanvasPoint(FindButton("TapToStart")->gameObject());
    EXPECT_NEAR(pa.y, pb.y, 0.5f);
    EXPECT_LT(pa.x, pb.x);
    // The row holds the game's own buttons too (the figures' STATS): it is centred as a whole.
    float left = 1e9f, right = -1e9f;
    for (const Transform* button : a->transform().parent()->children())
        if (button->gameObject().activeSelf()) {
            left = std::min(left, CanvasPoint(button->gameObject()).x);
            right = std::max(right, CanvasPoint(button->gameObject()).x);
        }
    EXPECT_NEAR((left + right) / 2, play.x, 0.5f) << "the row is centred under the play button";
    EXPECT_LT(pa.y, play.y - 150) << "under the play button, clear of it";
    PointerInput pointer(world);
    pointer.Press(1, pb);
    pointer.Release(1, pb);
    EXPECT_EQ(daily, 1);
    EXPECT_EQ(stats, 0);
    EXPECT_TRUE(references()->waitingForStart()) << "the row's buttons do not start the level";
    ASSERT_TRUE(FindButton("TapToStart")->Click());
    world.Step(1.0 / 60);
    EXPECT_FALSE(references()->waitingForStart());
}

TEST_F(ShippedGameTest, KeysTypedDuringAComputersTurnReachNoSeat) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return Holder() && Holder()->isAi && Holder()->animatingDots(); }, 30));
    ZorbelPlayer* computer = Holder();
    const std::string humanShows = Human()->displayedText();
    for (const char* key : {"q", "x", "Delete", "j", KeyboardController::enterLabel}) {
        Press(key);
        EXPECT_EQ(BubbleText(), computer->displayedText()) << key;
    }
    EXPECT_EQ(Human()->displayedText(), humanShows);
    EXPECT_FALSE(references()->keyboardInput->validateInputWrong->activeSelf()) << "no refusal for a word never typed";
    // The human's turn starts from nothing: only the grey starting letter.
    ASSERT_TRUE(RunUntil([this] { return HumanHolds(); }, 30));
    EXPECT_EQ(utf8::Length(Human()->displayedText().substr(Human()->displayedText().find('>') + 1)), 1u)
        << Human()->displayedText();
}

TEST_F(ShippedGameTest, AComputerThatBlowsUpLeavesTheNextSeatsWordInTheBubble) {
    Boot();
    // A computer that finds no word: the one the human follows, so the next word is typed here.
    ASSERT_TRUE(RunUntil([this] { return Holder() && Holder()->isAi && After(*Holder()) == Human(); }, 60));
    ZorbelPlayer* silent = Holder();
    silent->StopAllRoutines();
    ASSERT_TRUE(RunUntil([this] { return HumanHolds(); }, 15));
    EXPECT_FALSE(silent->isActiveInGame());
    Press("b");
    Press("c");
    const std::string typed = Human()->displayedText();
    ASSERT_NE(typed.find("BC"), std::string::npos) << typed;
    for (int frame = 0; frame < 90 && HumanHolds(); ++frame) {
        world.Step(1.0 / 60);
        ASSERT_EQ(BubbleText(), typed) << "frame " << frame;
    }
}

TEST_F(ShippedGameTest, LettersPastTheLongestWordAreIgnored) {
    Boot();
    const std::size_t longest = world.FindObjectOfType<ZorbelDictionary>()->longestWordLength();
    ASSERT_GE(longest, 15u);
    ASSERT_LT(longest, 60u);
    ASSERT_TRUE(RunUntil([this] { return HumanHolds(); }, 60));
    for (int i = 0; i < 300; ++i) Press("a");
    EXPECT_EQ(Human()->displayedLength(), static_cast<int>(longest));
    // What a 4 s turn allows, a burst of deletes, empties it again.
    for (std::size_t i = 0; i < longest; ++i) Press(KeyboardController::deleteLabel);
    EXPECT_EQ(Human()->displayedLength(), 1) << "back to the grey starting letter";
    // Typing the rule's own letter only turns the grey letter into a typed one, so type another.
    const std::string shown = Human()->displayedText();
    ASSERT_FALSE(shown.empty());
    Press(std::tolower(static_cast<unsigned char>(shown.back())) == 'b' ? "c" : "b");
    EXPECT_EQ(Human()->displayedLength(), 2) << shown;
}

// After "x" and a delete, typing the rule's letter gave it twice ("IICE", refused as no word).
TEST_F(ShippedGameTest, TheRulesLetterTypedAfterADeleteIsTypedOnce) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return HumanHolds(); }, 60));
    const char letter = static_cast<char>(controller()->StartingLetter());
    const std::string l(1, letter), other = letter == 'x' ? "z" : "x";
    const std::string del = KeyboardController::deleteLabel;
    const std::vector<std::vector<std::string>> cases = {
        {other, del}, {l, other, del}, {l, del}, {other, "q", del, del}, {l, other, "q", del, del, del, del}};
    for (const auto& keys : cases) {
        std::string trace;
        for (const std::string& k : keys) trace += k + " ";
        SCOPED_TRACE(trace);
        for (int i = 0; i < 40; ++i) Press(del);
        for (const std::string& k : keys) Press(k);
        Press(l);
        Press("q");
        std::string expected = l + "q";
        for (char& c : expected) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(Human()->displayedText(), expected);
    }
}

// Every computer seat used to share one colour set, so the bubble and rule line looked the same
// whichever computer held the bomb. The fullest table: each seat's set is its own.
TEST_F(ShippedGameTest, EachComputerSeatAtATableHasAColourSetOfItsOwn) {
    Boot(6);
    ASSERT_TRUE(RunUntil([this] { return controller()->players().size() >= 5; }, 10));
    std::set<std::string> fills{ColorToHex(UIColors::GetDefault().fillColor)};
    for (const auto& s : controller()->players()) {
        const ZorbelPlayer* seat = AsPlayer(s.get());
        if (!seat->isAi) continue;
        EXPECT_GE(seat->colorSetIndex, 0) << seat->gameObject().name();
        EXPECT_TRUE(fills.insert(ColorToHex(UIColors::GetAiColorSet(seat->colorSetIndex).fillColor)).second)
            << seat->myPlayerDetails->name << " shares a colour";
    }
    EXPECT_EQ(fills.size(), controller()->players().size());
}

TEST_F(ShippedGameTest, EverySeatWearsItsNameAndTheRuleLineSaysWhoIsTyping) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return Holder() && Holder()->isAi; }, 30));
    for (const auto& s : controller()->players()) {
        ZorbelPlayer* seat = AsPlayer(s.get());
        ASSERT_TRUE(seat->nameLabel) << seat->gameObject().name();
        EXPECT_EQ(seat->nameLabel->text(), seat->myPlayerDetails->name);
    }
    EXPECT_EQ(Human()->nameLabel->text(), "YOU");
    const std::string name = Holder()->myPlayerDetails->name;
    ASSERT_FALSE(name.empty());
    const Text& line = *references()->wordRuleLabel->label;
    ASSERT_TRUE(RunUntil([&] { return line.text().find("is typing") != std::string::npos; }, 1)) << line.text();
    EXPECT_EQ(line.text().find(name + " is typing"), 0u) << line.text();
}

// The bubble's box is its shrinking part and wears the holder's own colours, its pointer a tail in
// the holder's strong colour; between rounds, while nobody holds the bomb and after the game, no
// empty box or stale pointer is left up.
TEST_F(ShippedGameTest, TheBubbleWearsTheHoldersColoursAndGoesWhenNobodyHoldsTheBomb) {
    Boot(3);  // four seats, three computers of three models
    SpeechBubble& bubble = Bubble();
    const Transform* boxAt = bubble.scaleContainer->Find("Box");
    ASSERT_NE(boxAt, nullptr);
    const Image* box = boxAt->gameObject().GetComponent<Image>();
    const Image* pointer = bubble.playerIndicator->gameObject().GetComponent<Image>();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(pointer, nullptr);
    bool roundEnded = false, blownUp = false;
    controller()->OnRoundFinished.Subscribe(controller()->token(), [&roundEnded] { roundEnded = true; });
    controller()->OnSeatBlownUp.Subscribe(controller()->token(), [&blownUp](ZorbelSeat&) { blownUp = true; });
    std::set<std::uint32_t> boxColours;
    bool sawHuman = false, sawShrunk = false, sawPointerGone = false;
    const ZorbelPlayer* lastHolder = nullptr;
    double heldSince = 0;
    for (int frame = 0; frame < 120 * 60 && !(sawHuman && boxColours.size() >= 3 && sawShrunk && sawPointerGone);
         ++frame) {
        PlayForHuman();
        world.Step(1.0 / 60);
        if (roundEnded) {
            world.Advance(0.2);
            EXPECT_LT(boxAt->lossyScale().x, 0.01f) << "the box shrinks away at a round's end";
            sawShrunk = true;
            roundEnded = false;
        }
        if (blownUp) {
            EXPECT_FALSE(bubble.playerIndicatorContainer->gameObject().activeInHierarchy());
            sawPointerGone = true;
            blownUp = false;
        }
        ZorbelPlayer* holder = Holder();
        if (holder != lastHolder) {
            lastHolder = holder;
            heldSince = world.clock().time();
        }
        // Once the colours' change (0.15 s) and the bubble's growing (0.15 s) are done.
        if (!holder || world.clock().time() - heldSince < 0.35) continue;
        const UIColors::ColorSet set = holder->isAi ? UIColors::GetAiColorSet(holder->colorSetIndex) : UIColors::GetDefault();
        EXPECT_EQ(box->color(), set.mainColor) << holder->gameObject().name();
        EXPECT_EQ(pointer->color(), set.fillColor) << holder->gameObject().name();
        EXPECT_GT(boxAt->lossyScale().x, 0.99f);
        EXPECT_TRUE(bubble.playerIndicatorContainer->gameObject().activeInHierarchy());
        if (holder->isAi) {
            const Color32 c = ToColor32(set.mainColor);
            boxColours.insert(std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b);
        }
        sawHuman |= !holder->isAi;
    }
    EXPECT_TRUE(sawHuman);
    EXPECT_TRUE(sawShrunk);
    EXPECT_TRUE(sawPointerGone);
    EXPECT_EQ(boxColours.size(), 3u) << "each computer's box in its own colours";
    EXPECT_NE(UIColors::GetDefault().mainColor, UIColors::GetAiColorSet(0).mainColor);
    ASSERT_TRUE(RunUntil([this] { return world.FindObjectOfType<UIManager>()->finishGameContainer->activeInHierarchy(); }, 300));
    world.Advance(0.3);
    EXPECT_LT(boxAt->lossyScale().x, 0.01f) << "the finish panel has the table to itself";
    EXPECT_FALSE(bubble.playerIndicatorContainer->gameObject().activeInHierarchy());
    EXPECT_LT(bubble.wordLengthContainer->transform().lossyScale().x, 0.01f) << "the badge goes with the box";
}

// After an accepted word the last letter glides to the middle only when the next turn's letter is
// that letter; where the rule keeps its letter through the round, or draws a new one, every letter
// fades instead. Checked on each word of a level that keeps its letter and of one that draws a new
// letter after every turn.
TEST_F(ShippedGameTest, TheLetterChangeNeverPointsAtAWrongLetter) {
    // Seeded: an unseeded game can lose its table in fewer words than the test reads.
    Random::InitState(3);
    for (int level : {1, 6}) {
        SCOPED_TRACE("level " + std::to_string(level));
        if (level == 1) Boot(1);
        else {
            LevelLoader::DebugLoadLevel(level - 1);
            ASSERT_TRUE(RunUntil([this, level] { return controller() && LevelLoader::GetCurrentLevel() == level &&
                                                        !LevelLoader::Instance()->isLoading(); }, 5));
        }
        SpeechBubble& bubble = Bubble();
        int words = 0, faded = 0;
        for (int frame = 0; frame < 90 * 60 && words < 6; ++frame) {
            PlayForHuman();
            world.Step(1.0 / 60);
            ZorbelPlayer* seat = AsPlayer(controller()->currentPlayer());
            if (!bubble.animationRunning() || !seat) continue;
            const std::string word = seat->lastWord();
            // The letters as the change leaves them, in its last frame.
            std::vector<int> alphas;
            while (bubble.animationRunning()) {
                const TextLayout& l = bubble.inputLabel->layout();
                alphas.clear();
                for (int c = 0; c < l.characterCount; ++c) alphas.push_back(l.mesh.colors[l.characters[c].vertexIndex].a);
                world.Step(1.0 / 60);
            }
            ASSERT_FALSE(alphas.empty());
            const bool glides = alphas.back() == 255;
            for (std::size_t c = 0; c + 1 < alphas.size(); ++c) EXPECT_EQ(alphas[c], 0) << word;
            if (!glides) { EXPECT_EQ(alphas.back(), 0) << word; }
            // The letter the next turn asks for, once it has begun.
            if (!RunUntil([this, seat] { return Holder() && Holder() != seat; }, 5)) break;
            std::size_t end = word.size();
            const bool nextIsLast = utf8::Previous(word, end) == RuleLetterNow();
            EXPECT_EQ(glides, nextIsLast) << word;
            ++words;
            faded += glides ? 0 : 1;
        }
        EXPECT_GE(words, 3);
        EXPECT_GE(faded, 1);
    }
}

// The round is told once, in a chip of its own under the timer bar, for as long as the round lasts,
// and goes when the game (or a tournament's match) is over.
TEST_F(ShippedGameTest, TheRoundChipStandsUnderTheTimerBarAndGoesWithTheGame) {
    Boot(1);
    auto* panel = world.FindObjectOfType<UIManager>()->inGameContainer.get();
    const Transform* chip = panel->transform().Find("RoundStartLabel/Chip");
    const Transform* bar = panel->transform().Find("BombTimer/Bar");
    const Transform* rule = panel->transform().Find("RuleLabel");
    ASSERT_TRUE(chip && bar && rule);
    ASSERT_TRUE(RunUntil([this] { return controller()->currentRound() != nullptr; }, 10));
    world.Advance(0.5);
    EXPECT_FALSE(chip->gameObject().activeInHierarchy()) << "the rule line announces the round meanwhile";
    ASSERT_TRUE(RunUntil([this] { return Holder() != nullptr; }, 10));
    EXPECT_TRUE(chip->gameObject().activeInHierarchy());
    EXPECT_EQ(chip->Find("Text")->gameObject().GetComponent<Text>()->text(), "ROUND 1 \u00b7 10 s");
    EXPECT_LT(chip->position().y, bar->position().y);
    EXPECT_GT(chip->position().y, rule->position().y);
    ASSERT_TRUE(RunUntil([this] { return world.FindObjectOfType<UIManager>()->finishGameContainer->activeInHierarchy(); }, 300));
    EXPECT_FALSE(chip->gameObject().activeInHierarchy());
}

// What the player's own blow-up looks like: the others cheer without confetti (it read as a win),
// and the player's seat fades to grey with its name; every seat wore its colours from its first frame.
TEST_F(ShippedGameTest, ThePlayersBlowUpThrowsNoConfettiAndTheSeatThatIsOutFades) {
    Boot(1);
    for (int frame = 0; frame < 60 * 60 && !(Human() && !Human()->isActiveInGame()); ++frame) {
        world.Step(1.0 / 60);
        for (CharacterLook* look : world.FindObjectsOfType<CharacterLook>()) {
            if (!look->player || !look->player->isActiveInGame()) continue;
            ASSERT_FALSE(look->tinted.empty());
            EXPECT_EQ(glm::vec3(look->tinted[0]->baseColor), glm::vec3(look->modelColor.baseColor))
                << look->gameObject().name() << " at frame " << frame;
        }
    }
    ASSERT_TRUE(Human() && !Human()->isActiveInGame()) << "nobody typed for the player";
    world.Advance(0.8);
    for (CharacterLook* look : world.FindObjectsOfType<CharacterLook>()) {
        if (look->player.get() == Human()) {
            EXPECT_NE(glm::vec3(look->tinted[0]->baseColor), glm::vec3(look->modelColor.baseColor));
            EXPECT_LT(Human()->nameLabel->color().a, 1.0f);
        } else if (look->confetti) {
            EXPECT_EQ(look->confetti->particleCount(), 0u) << look->gameObject().name();
        }
    }
}

// A won tournament's score counts up once on the finish panel, from 0 to the score.
TEST_F(ShippedGameTest, AWonTournamentsScoreCountsUpOnce) {
    Boot(2);
    ScoreManager::Instance()->AddScore(30);
    ScoreManager::Instance()->SetLevelWon(true);
    auto* ui = world.FindObjectOfType<UIManager>();
    ui->ShowPanel(UIManager::Panel::Finish);
    const Text* score = ui->finishGameContainer->GetComponent<FinishMenu>()->scoreLabel.get();
    int last = 0;
    for (int frame = 0; frame < 2 * 60; ++frame) {
        world.Step(1.0 / 60);
        const int shown = std::stoi(score->text());
        EXPECT_GE(shown, last) << "frame " << frame;
        last = shown;
    }
    EXPECT_EQ(last, 30);
}

}  // namespace
}  // namespace zorbel
