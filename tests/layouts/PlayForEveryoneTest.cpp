// The settings that open the game to more players, and the review of lost
// turns, on the game as it ships: the real main scene, levels and word files.
#include "flow/LevelLoader.hpp"
#include "flow/PlayerStats.hpp"
#include "flow/SettingsManager.hpp"
#include "game/GameSettings.hpp"
#include "game/Zorbel.hpp"
#include "layouts/GameLayout.hpp"
#include "layouts/SetLevelReferences.hpp"
#include "platform/core/Log.hpp"
#include "platform/files/Files.hpp"
#include "platform/random/Random.hpp"
#include "platform/scene/World.hpp"
#include "platform/store/MemoryStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "players/KeyboardController.hpp"
#include "players/UIColors.hpp"
#include "players/ZorbelPlayer.hpp"
#include "screens/CoinToChestAnimator.hpp"
#include "screens/TurnReview.hpp"
#include "screens/UIManager.hpp"
#include "words/Utf8.hpp"
#include "words/WordListTestSupport.hpp"
#include "words/ZorbelDictionary.hpp"

#include <gmock/gmock.h>
#include "layouts/ShippedGameTestSupport.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace zorbel {
namespace {

using Access = SettingsManager::Access;
using ::testing::HasSubstr;

// Boots the shipped main scene and checks the accessibility switches, the stats panel and the
// review of lost turns by pressing real buttons and keys, then reading the scene and the store.
// The fixture finds and taps buttons by name, and Tap runs one frame so that the result can be
// read on return. A setting written to the store before Boot is there from the first frame; one
// tapped or set later has to take effect in the running scene. Free helpers turn what is on screen
// into numbers: rectangles in canvas units, distances flown by bomb and coins, and colour
// differences under simulated vision.
class PlayForEveryoneTest : public testing::ShippedGame {
protected:
    // Sends one key per byte, so it suits ASCII letters only. It does not press enter: a test that
    // wants the word judged must do so itself. The scene must be booted, as the keyboard is used
    // unchecked.
    void Type(const std::string& keys) {
        auto* keyboard = world.FindObjectOfType<KeyboardController>();
        for (char k : keys) keyboard->PressKey(std::string(1, k));
    }
    // Returns the first button with this name, or null. Two buttons sharing a name would make the
    // result depend on search order.
    Button* FindButton(const std::string& name) const {
        for (Button* b : world.FindObjectsOfType<Button>(true))
            if (b->gameObject().name() == name) return b;
        return nullptr;
    }
    // The button is clicked directly rather than through a pointer, so a tap that succeeds says
    // nothing about what lies over the button. The ASSERT leaves only this helper; the calling
    // test carries on after a missing button.
    void Tap(const std::string& name) {
        Button* b = FindButton(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_TRUE(b->Click()) << name;
        world.Step(1.0 / 60);
    }
    GameObject& Menu() const { return *world.FindObjectOfType<UIManager>()->settingsMenu; }
};

// A rectangle on the canvas in reference units from the play area's lower-left corner.
Rect OnCanvas(const Transform& t, const Rect& local) {
    // The topmost ancestor is the canvas, and the code takes its position as the centre of a
    // 1080x1920 area. Subtracting (540, 960) gives the lower-left corner: an element placed
    // exactly on the root comes out at (540, 960).
    const Transform* canvas = &t;
    while (canvas->parent()) canvas = canvas->parent();
    const glm::vec3 origin = canvas->position() - glm::vec3(540, 960, 0);
    // The bounds start inside out so that the first corner sets both of them.
    glm::vec2 lo(1e9f), hi(-1e9f);
    // Two opposite corners are enough while elements are only moved and scaled. Under a rotation
    // they would no longer give the full bounding box.
    for (glm::vec2 c : {local.min(), local.max()}) {
        const glm::vec2 p(t.TransformPoint(glm::vec3(c, 0)) - origin);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Inside(const Rect& inner, const Rect& outer) {
    // Half a unit of slack on each side absorbs rounding: a left edge at -0.4 against 0 still
    // counts as inside, one at -0.6 does not.
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

bool Overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that only touch do not overlap: one spanning 0 to
    // 100 and another starting at 100 give 100 < 100, which is false.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Every entry of the menu on the phone's screen (the 1080x1920 reference a 540x960 one shows
// whole), none over another, every label inside its button, with large text too.
TEST_F(PlayForEveryoneTest, TheMenuHoldsEveryEntryOnThePhonesScreenWithLargeTextToo) {
    Boot();
    Tap("SettingsButton");
    const Rect screen{0, 0, 1080, 1920};
    // The second pass measures the same open menu after the text has grown, so the layout has to
    // hold without the menu being reopened.
    for (bool large : {false, true}) {
        if (large) Tap("LargeTextButton");
        std::vector<std::pair<std::string, Rect>> shown;
        for (Button* b : Menu().GetComponentsInChildren<Button>()) {
            const Rect r = OnCanvas(b->transform(), b->GetComponent<RectTransform>()->rect());
            EXPECT_TRUE(Inside(r, screen)) << b->gameObject().name();
            const Text* label = b->gameObject().GetComponentInChildren<Text>();
            ASSERT_NE(label, nullptr);
            EXPECT_TRUE(Inside(OnCanvas(label->transform(), label->bounds()), r)) << label->text() << " large " << large;
            // Comparing only with the buttons already collected checks each pair once and never a
            // button with itself.
            for (const auto& [name, other] : shown) EXPECT_FALSE(Overlap(r, other)) << name << " and " << b->gameObject().name();
            shown.emplace_back(b->gameObject().name(), r);
        }
        // Without the count, a missing entry would pass unnoticed, since the loop judges only the
        // buttons it finds.
        EXPECT_EQ(shown.size(), 9u) << "sound, vibration, the four, English (UK), stats, close";
    }
}

// The figures open from the settings menu and from the start screen alike.
TEST_F(PlayForEveryoneTest, TheStatsPanelOpensFromTheStartScreenAndTheMenu) {
    // The record is written before Boot, straight into the store the game will read. The panel is
    // expected to show 2.25 as 2.2, so a change to rounding halves up would fail here.
    PlayerStats::RecordWord(store, "zebra", 2.25);
    PlayerStats::RecordLostTurn(store, U'q');
    world.services().Own<StartOnTap>();  // the level waits on its start screen, as the program's does
    Boot();
    // The start screen's button comes first because it is tried while the level still waits; the
    // second round goes through the settings menu.
    for (const char* opener : {"StartStatsButton", "StatsButton"}) {
        if (std::string_view(opener) == "StatsButton") Tap("SettingsButton");
        Tap(opener);
        // The panel is found as the parent of its close button, so moving that button deeper into
        // the layout would make the test look at the wrong object.
        GameObject* panel = FindButton("StatsCloseButton") ? &FindButton("StatsCloseButton")->transform().parent()->gameObject() : nullptr;
        ASSERT_TRUE(panel && panel->activeInHierarchy()) << opener;
        std::string shown;
        for (const Text* t : panel->GetComponentsInChildren<Text>()) shown += t->text() + "\n";
        EXPECT_THAT(shown, HasSubstr("Words played: 1")) << opener;
        EXPECT_THAT(shown, HasSubstr("Fastest word: ZEBRA in 2.2 s")) << opener;
        EXPECT_THAT(shown, HasSubstr("Turns lost by letter: Q 1")) << opener;
        Tap("StatsCloseButton");
        EXPECT_FALSE(panel->activeSelf());
    }
}

// Taps each switch on and off again, comparing the stored value with the check mark both times.
// Ending each round switched off means that the next switch starts from the defaults.
TEST_F(PlayForEveryoneTest, EachSwitchIsStoredAndShowsItsCheckWhileOn) {
    Boot();
    Tap("SettingsButton");
    const std::pair<const char*, Access> switches[] = {{"MoreTimeButton", Access::MoreTime},
                                                       {"ReducedMotionButton", Access::ReducedMotion},
                                                       {"LargeTextButton", Access::LargeText},
                                                       {"ColourSafeButton", Access::ColourSafe}};
    for (const auto& [name, access] : switches) {
        const GameObject* check = FindButton(name)->transform().Find("Check") ? &FindButton(name)->transform().Find("Check")->gameObject() : nullptr;
        ASSERT_NE(check, nullptr) << name;
        EXPECT_FALSE(check->activeSelf()) << name;
        Tap(name);
        EXPECT_TRUE(SettingsManager::Get(store, access)) << name;
        EXPECT_TRUE(check->activeSelf()) << name;
        Tap(name);
        EXPECT_FALSE(SettingsManager::Get(store, access)) << name;
        EXPECT_FALSE(check->activeSelf()) << name;
    }
}

// English (UK) from the menu: stored and flushed as --words stores it, and the words judged in
// British English at once.
TEST_F(PlayForEveryoneTest, EnglishUkFromTheMenuJudgesInBritishEnglishAtOnce) {
    Boot();
    ZorbelDictionary* words = world.FindObjectOfType<ZorbelDictionary>();
    std::vector<std::string> possibles;
    // The refusal before the switch is the baseline: without it, a word list that accepted both
    // spellings would pass the rest of the test.
    EXPECT_FALSE(words->CheckWord("colour", possibles));
    Tap("SettingsButton");
    // Counted after the menu is open, so that only a save made by the language button can raise
    // it.
    const int saves = store.SaveCount();
    Tap("BritishButton");
    EXPECT_EQ(store.GetString(ZorbelDictionary::languagePPKey), "en-GB");
    EXPECT_GT(store.SaveCount(), saves);
    // The dictionary pointer from before the tap is still used, so the language has to change
    // inside the same component, not in a replacement.
    EXPECT_EQ(words->loadedLanguage().code, "en-GB");
    EXPECT_TRUE(words->CheckWord("colour", possibles));
    EXPECT_TRUE(FindButton("BritishButton")->transform().Find("Check")->gameObject().activeSelf());
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "Dictionary" / "en-GB.dic"));
    Tap("BritishButton");
    EXPECT_EQ(store.GetString(ZorbelDictionary::languagePPKey), "en-US");
    EXPECT_FALSE(words->CheckWord("colour", possibles));
}

// The stretch belongs to the round's duration alone: a designed 10 s gives a round of 15 s while
// the controller still reports 10. Multiplying the controller's length as well would stretch the
// time twice.
TEST_F(PlayForEveryoneTest, MoreTimeStretchesEveryTurnOfTheLevelByHalf) {
    SettingsManager::Set(store, Access::MoreTime, true);
    Boot();
    // There is no current round straight after Boot, so its duration can only be read once one has
    // begun.
    ASSERT_TRUE(RunUntil([this] { return controller()->currentRound() != nullptr; }, 10));
    const float designed = GameSettings::Values().maxTimerDuration;
    EXPECT_FLOAT_EQ(controller()->currentRound()->duration(), designed * 1.5f);
    EXPECT_FLOAT_EQ(controller()->currentTimerLength(), designed) << "the level's own lengths stay";
    EXPECT_FLOAT_EQ(controller()->currentRound()->duration(), controller()->currentTimerLength() * 1.5f);
}

// Large text: the screen layer's type a quarter larger, the labels in the scene as they were.
TEST_F(PlayForEveryoneTest, LargeTextEnlargesTheScreensTypeAndNotTheScenes) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return HumanHolds(); }, 60));
    const Text* screen = FindButton("SettingsButton")->gameObject().GetComponentInChildren<Text>();
    const Text* scene = Human()->nameLabel.get();
    ASSERT_NE(scene, nullptr);
    // Both heights are taken before the switch, because the labels themselves change in place.
    const float screenHeight = screen->bounds().height, sceneHeight = scene->bounds().height;
    Tap("SettingsButton");
    Tap("LargeTextButton");
    // The tolerance is two per cent of the original height: a label 100 high may end between 123
    // and 127.
    EXPECT_NEAR(screen->bounds().height, screenHeight * 1.25f, screenHeight * 0.02f);
    EXPECT_FLOAT_EQ(scene->bounds().height, sceneHeight);
    Tap("LargeTextButton");
    EXPECT_FLOAT_EQ(screen->bounds().height, screenHeight);
}

// How far the bomb and the coins move from where each first shows while a word is thrown on.
struct Flights {
    float bomb = 0;
    float coins = 0;
    bool sawCoins = false;
};

// Waits up to 3600 frames, a minute of game time, for the turn change after an accepted word, then
// watches 40 frames, about two thirds of a second. A null controller gives all zeros. If the wait
// runs out the measuring still happens, so callers must check sawCoins before trusting small
// distances.
Flights MeasureFlights(PlayForEveryoneTest& test, World& world, Zorbel* z) {
    Flights flown;
    if (!z) return flown;
    for (int frame = 0; frame < 3600 && !(z->currentState() == Zorbel::State::EndTurnAnimation && !z->words().empty()); ++frame)
        world.Step(1.0 / 60);
    const glm::vec3 bombFrom = z->bomb->transform().position();
    std::vector<std::pair<Ref<Transform>, glm::vec3>> coins;
    for (int frame = 0; frame < 40; ++frame) {
        world.Step(1.0 / 60);
        // The bomb counts only while this state lasts, so its movement in a later state cannot be
        // taken for the throw.
        if (z->currentState() == Zorbel::State::EndTurnAnimation)
            flown.bomb = std::max(flown.bomb, glm::distance(z->bomb->transform().position(), bombFrom));
        for (CoinToChestAnimator* chest : world.FindObjectsOfType<CoinToChestAnimator>())
            for (Transform* c : chest->transform().children()) {
                if (c->gameObject().name() != "Coin" || !c->gameObject().activeSelf()) continue;
                // A coin's first sighting records its starting point and adds no distance; later
                // frames keep the greatest distance from there. A coin that flies out and comes
                // back therefore still counts as having flown.
                auto seen = std::find_if(coins.begin(), coins.end(), [c](const auto& p) { return p.first.get() == c; });
                if (seen == coins.end()) coins.emplace_back(Ref<Transform>(*c), c->position());
                else flown.coins = std::max(flown.coins, glm::distance(c->position(), seen->second));
            }
    }
    (void)test;
    flown.sawCoins = !coins.empty();
    return flown;
}

// Reduced motion: the bomb is not thrown across the table and no coin flies into a chest.
TEST_F(PlayForEveryoneTest, ReducedMotionFliesNeitherBombNorCoins) {
    SettingsManager::Set(store, Access::ReducedMotion, true);
    Boot();
    const Flights flown = MeasureFlights(*this, world, controller());
    // With no coin seen the distance would stay 0 and the limit below would pass without proving
    // anything.
    ASSERT_TRUE(flown.sawCoins);
    EXPECT_LT(flown.bomb, 0.01f);
    EXPECT_LT(flown.coins, 0.1f) << "a coin sits in the chest's mouth, moving only as the chest bounces";
}

// The counterpart of the test above: the same measurement must exceed 0.3 here, which shows that
// the small values under reduced motion come from the setting and not from a measurement that
// misses the flight.
TEST_F(PlayForEveryoneTest, WithoutReducedMotionTheBombAndTheCoinsFly) {
    Boot();
    const Flights flown = MeasureFlights(*this, world, controller());
    ASSERT_TRUE(flown.sawCoins);
    EXPECT_GT(flown.bomb, 0.3f);
    EXPECT_GT(flown.coins, 0.3f);
}

// Colour vision deficiencies simulated on linear RGB (Machado, Oliveira and Fernandes 2009, full
// severity), the colours compared in CIELAB: every two seats' fill colours must stay this far apart.
constexpr double kMinimumDifference = 20;

// Undoes the sRGB transfer curve, since the simulation matrices apply to linear light. A channel
// of 0.5 becomes about 0.214; alpha is dropped.
glm::dvec3 Linear(const Color& c) {
    auto f = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return {f(c.r), f(c.g), f(c.b)};
}

// Goes from linear RGB through XYZ, divided by the D65 white point, to L, a and b. White gives an
// L of 100 with a and b near 0.
glm::dvec3 Lab(glm::dvec3 rgb) {
    // The simulation can leave the range: pure green under the protanopia matrix has a red of
    // 1.052583, and pure blue one of -0.204868.
    rgb = glm::clamp(rgb, 0.0, 1.0);
    const double x = (0.4124 * rgb.r + 0.3576 * rgb.g + 0.1805 * rgb.b) / 0.95047;
    const double y = 0.2126 * rgb.r + 0.7152 * rgb.g + 0.0722 * rgb.b;
    const double z = (0.0193 * rgb.r + 0.1192 * rgb.g + 0.9505 * rgb.b) / 1.08883;
    // The straight branch handles values near zero, where the cube root is too steep. Black gives
    // 16/116, which makes L exactly 0 up to rounding.
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// Rows of the matrix are the resulting red, green and blue; columns are the linear channels going
// in.
struct Vision {
    const char* name;
    double m[3][3];
};
// The identity entry holds ordinary sight to the same minimum. Each row sums to about 1, so greys
// stay grey in every simulation.
constexpr Vision kVisions[] = {
    {"normal", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    {"protanopia", {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}},
    {"deuteranopia", {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}},
    {"tritanopia", {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}},
};

// The smallest difference between two of the colours as the vision sees them.
double Closest(const std::vector<Color>& colours, const Vision& v) {
    std::vector<glm::dvec3> seen;
    for (const Color& c : colours) {
        const glm::dvec3 l = Linear(c);
        seen.push_back(Lab({v.m[0][0] * l.r + v.m[0][1] * l.g + v.m[0][2] * l.b, v.m[1][0] * l.r + v.m[1][1] * l.g + v.m[1][2] * l.b,
                            v.m[2][0] * l.r + v.m[2][1] * l.g + v.m[2][2] * l.b}));
    }
    // Fewer than two colours leave 1e9, which would satisfy any minimum, so the caller has to make
    // sure there are enough seats.
    double closest = 1e9;
    for (std::size_t i = 0; i < seen.size(); ++i)
        for (std::size_t j = i + 1; j < seen.size(); ++j) closest = std::min(closest, glm::distance(seen[i], seen[j]));
    return closest;
}

// The colours a seat is told by at a table of the most seats: the player's and each model's.
std::vector<Color> SeatFills(int models) {
    // The sets are looked up at the time of the call, so the same function yields the designed
    // colours or the safe ones depending on the setting.
    std::vector<Color> fills{UIColors::GetDefault().fillColor};
    for (int i = 0; i < models; ++i) fills.push_back(UIColors::GetAiColorSet(i).fillColor);
    return fills;
}

TEST_F(PlayForEveryoneTest, ColourSafeSeatsAreToldApartUnderTheCommonColourBlindnesses) {
    Boot();
    const UIColors* colours = UIColors::Instance();
    ASSERT_TRUE(colours && colours->colourSafe);
    const int models = static_cast<int>(colours->aiColorSets.size());
    ASSERT_GE(models, 4);
    const std::vector<Color> designed = SeatFills(models);
    double designedWorst = 1e9;
    for (const Vision& v : kVisions) designedWorst = std::min(designedWorst, Closest(designed, v));
    // The designed colours must fail under at least one vision. If they ever passed on their own,
    // this line would report that the separate safe sets had lost their reason.
    EXPECT_LT(designedWorst, kMinimumDifference) << "the designed sets need the safe ones";
    SettingsManager::Set(store, Access::ColourSafe, true);
    const std::vector<Color> safe = SeatFills(models);
    EXPECT_NE(safe, designed);
    for (const Vision& v : kVisions) EXPECT_GE(Closest(safe, v), kMinimumDifference) << v.name;
    EXPECT_EQ(UIColors::GetAiColorSet(-1).fillColor, colours->colourSafe->ai.fillColor) << "the common computer set too";
}

// A level's end reviews the turn the player lost, with words of its letter that would have
// worked; the player's words and the lost letter go into the lifetime figures, flushed.
TEST_F(PlayForEveryoneTest, ALostTurnIsReviewedAndTheFiguresKept) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return HumanHolds(); }, 60));
    ZorbelDictionary* words = world.FindObjectOfType<ZorbelDictionary>();
    const char32_t first = controller()->StartingLetter();
    // An empty string stands for no word found, so the assertion below reports it instead of an
    // exception.
    const std::string played = words->GetRandomWord(first, 6, 7).value_or("");
    ASSERT_FALSE(played.empty());
    // This second of waiting is what the fastest-word check below measures, so the two numbers
    // must change together.
    world.Advance(1.0);
    // The first letter is left out because the turn already supplies it.
    Type(played.substr(1));
    world.FindObjectOfType<KeyboardController>()->PressKey(KeyboardController::enterLabel);
    // Comparing the last word with the typed one makes sure that it was this word the game
    // accepted.
    ASSERT_TRUE(RunUntil([this, played] { return !controller()->words().empty() && controller()->words().back() == played; }, 2));
    PlayerStats::Lifetime life = PlayerStats::Read(store);
    EXPECT_EQ(life.wordsPlayed, 1);
    EXPECT_EQ(life.longestWord, played);
    ASSERT_TRUE(life.fastestSeconds);
    // The clock starts as the bomb lands, half a throw after the turn is handed over.
    EXPECT_NEAR(*life.fastestSeconds, 1.0 - GameSettings::Values().throwBombDuration * 0.5, 0.05)
        << "from the clock starting to the word taken";

    ASSERT_TRUE(RunUntil([this] { return HumanHolds(); }, 120));
    const char32_t letter = controller()->StartingLetter();
    // These letters are never entered, so the turn runs out with them still typed, and the review
    // must show them after the starting letter.
    Type("qzx");
    const int saves = store.SaveCount();
    ASSERT_TRUE(RunUntil([this] { return !Human()->isActiveInGame(); }, 30));
    ASSERT_TRUE(RunUntil([this] { return world.FindObjectOfType<UIManager>()->finishGameContainer->activeSelf(); }, 10));
    const auto* review = world.FindObjectOfType<TurnReview>();
    ASSERT_EQ(review->lostTurns().size(), 1u);
    const TurnReview::LostTurn& lost = review->lostTurns()[0];
    EXPECT_EQ(lost.letter, letter);
    std::string shown;
    utf8::Append(shown, letter);
    EXPECT_EQ(lost.typed, shown + "qzx");
    ASSERT_EQ(lost.words.size(), 3u);
    for (const std::string& w : lost.words) {
        // Decoding compares whole characters, as a letter beyond ASCII takes more than one byte.
        EXPECT_EQ(utf8::Decode(w)[0], letter) << w;
        EXPECT_TRUE(words->wordList()->Contains(w)) << w << " is a common word";
        EXPECT_EQ(std::count(controller()->words().begin(), controller()->words().end(), w), 0) << w << " was played";
    }
    // Read again because the earlier figures are a copy taken before the turn was lost.
    life = PlayerStats::Read(store);
    ASSERT_EQ(life.lostByLetter.size(), 1u);
    EXPECT_EQ(life.lostByLetter[0], std::make_pair(letter, 1));
    EXPECT_GT(store.SaveCount(), saves) << "flushed at the game's end";
    const Text* label = world.FindObjectOfType<UIManager>()->finishGameContainer->transform().Find("Outcome/Review")
                            ->gameObject().GetComponent<Text>();
    EXPECT_TRUE(label->gameObject().activeInHierarchy());
    EXPECT_THAT(label->text(), HasSubstr("LOST ON "));
    EXPECT_THAT(label->text(), HasSubstr("WORDS THAT WORKED: "));
}

}  // namespace
}  // namespace zorbel
