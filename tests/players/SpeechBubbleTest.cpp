/*
 * Exercises the speech bubble alone and in a running game: its visibility and size, its pointer,
 * its colours, its letter-count badge and the change from a finished word to its last letter.
 * BubbleParts builds the object tree and reads colours and vertices back from the word's mesh,
 * while the tests advance the world clock to sample animations at chosen moments. The bubble is
 * driven by a controller's events, after bubble->zorbel has been set and AddListeners called, and
 * by direct calls to SetText and FinishedInput. Text sent while the letter change runs is dropped,
 * so tests wait for its end before they send the next word.
 */
#include "players/SpeechBubble.hpp"

#include "game/Zorbel.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "players/CPIVideoController.hpp"
#include "players/KeyboardInput.hpp"
#include "players/UIColorSwitcher.hpp"
#include "players/UIColors.hpp"
#include "players/ZorbelPlayer.hpp"
#include "game/support/GameFixture.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zorbel {
namespace {

// The bubble as the main scene lays it out: a full-screen rectangle with its
// pivot in the middle of a 1080 by 1920 screen, no screen-layer camera, and
// under it the box, the pointer (held 120 below the box's middle), the part
// that grows and shrinks, the word and the letter-count badge.
struct BubbleParts {
    // These pointers own nothing. They stay null until Build has run and refer to objects of the
    // world that was passed to it.
    SpeechBubble* bubble = nullptr;
    GameObject* box = nullptr;
    GameObject* pointerHolder = nullptr;
    RectTransform* pointer = nullptr;
    Transform* scale = nullptr;
    Text* word = nullptr;
    GameObject* badge = nullptr;
    Text* count = nullptr;

    static BubbleParts Build(World& world) {
        BubbleParts p;
        World::BuildScope wiring(world);  // every reference is set before the bubble is enabled
        GameObject& root = world.CreateObject("SpeechBubble");
        // Half of 1080 by 1920. The pointer tests subtract the same 540 to turn a screen x into an
        // offset from the middle.
        root.transform().SetPosition({540, 960, 0});
        root.AddComponent<RectTransform>().SetSize({1080, 1920});
        p.bubble = &root.AddComponent<SpeechBubble>();
        p.box = &world.CreateObject("Box", &root.transform());
        p.bubble->container = p.box->AddComponent<RectTransform>();
        p.pointerHolder = &world.CreateObject("PointerHolder", &p.box->transform());
        p.bubble->playerIndicatorContainer = p.pointerHolder->AddComponent<RectTransform>();
        p.pointer = &world.CreateObject("Pointer", &p.pointerHolder->transform()).AddComponent<RectTransform>();
        // The pointer tests expect this height to survive: a change of turn may move x, but y has
        // to stay at -120.
        p.pointer->SetAnchoredPosition({0, -120});
        p.bubble->playerIndicator = p.pointer;
        // The word and the badge hang below this transform, so scaling it to zero shrinks both
        // while the box and the pointer keep their size.
        p.scale = &world.CreateObject("Scale", &p.box->transform()).transform();
        p.bubble->scaleContainer = p.scale;
        p.word = &world.CreateObject("Word", p.scale).AddComponent<Text>();
        p.bubble->inputLabel = p.word;
        p.badge = &world.CreateObject("Badge", p.scale);
        p.bubble->wordLengthContainer = p.badge;
        p.count = &world.CreateObject("Count", &p.badge->transform()).AddComponent<Text>();
        p.bubble->wordLengthLabel = p.count;
        return p;
    }

    /// The alpha of the character's four vertices as drawn now; -1 when they differ.
    int Alpha(int character) const {
        // A character has four consecutive vertices starting at vertexIndex, so the other three
        // are compared with the first. The -1 cannot be mistaken for a real alpha, which lies
        // between 0 and 255.
        const TextLayout& l = word->layout();
        const int v = l.characters.at(character).vertexIndex;
        for (int k = 1; k < 4; ++k)
            if (l.mesh.colors[v + k].a != l.mesh.colors[v].a) return -1;
        return l.mesh.colors[v].a;
    }
    std::vector<int> Alphas() const {
        std::vector<int> out;
        // One entry for each character in the layout, so comparing with a literal list checks the
        // length of the word too.
        for (int i = 0; i < word->layout().characterCount; ++i) out.push_back(Alpha(i));
        return out;
    }
    /// The character's four vertex colours, when they agree.
    std::optional<Color32> ColorOf(int character) const {
        // An empty optional is unequal to any colour, so corners that disagree make an EXPECT_EQ
        // fail without a separate check.
        const TextLayout& l = word->layout();
        const int v = l.characters.at(character).vertexIndex;
        for (int k = 1; k < 4; ++k)
            if (!(l.mesh.colors[v + k] == l.mesh.colors[v])) return std::nullopt;
        return l.mesh.colors[v];
    }
    /// Vertex k of the character as drawn now (bottom-left, top-left, top-right, bottom-right).
    glm::vec3 Vertex(int character, int k) const {
        const TextLayout& l = word->layout();
        return l.mesh.vertices[l.characters.at(character).vertexIndex + k];
    }
    // The mean of the four corners is the middle of the letter's rectangle: corners at x -9, -9, 9
    // and 9 give 0.
    glm::vec3 Centre(int character) const {
        return (Vertex(character, 0) + Vertex(character, 1) + Vertex(character, 2) + Vertex(character, 3)) * 0.25f;
    }
};

// Expected on the last letter from the start of its glide until the next text replaces it.
constexpr Color32 kOrange{255, 158, 0, 255};

class SpeechBubbleTest : public ::testing::Test {
protected:
    void SetUp() override {
        parts = BubbleParts::Build(world);
        bubble = parts.bubble;
        // One frame passes before a test looks at the bubble; the box, pointer and badge are
        // expected to be hidden after it.
        world.Step(1.0 / 60);
    }

    /// Runs millisecond frames until `seconds` after `start` on the game clock.
    void RunTo(double start, double seconds) { world.Advance(start + seconds - world.clock().time(), 0.001); }

    World world;
    BubbleParts parts;
    SpeechBubble* bubble = nullptr;
};

TEST_F(SpeechBubbleTest, TheControllersEventsShowGrowAndShrinkTheBubble) {
    EXPECT_FALSE(parts.box->activeSelf());
    EXPECT_FALSE(parts.pointerHolder->activeSelf());
    EXPECT_FALSE(parts.badge->activeSelf());
    EXPECT_EQ(parts.scale->localScale(), glm::vec3(0));

    Zorbel& controller = world.CreateObject("Level").AddComponent<Zorbel>();
    bubble->zorbel = &controller;
    bubble->AddListeners();
    controller.OnGameStart.Raise();
    EXPECT_TRUE(parts.box->activeSelf());

    controller.OnRoundStarted.Raise();
    // Growth must be under way after 0.075 s and complete by 0.175 s. The shrink further down is
    // given 0.16 s.
    world.Advance(0.075);
    EXPECT_GT(parts.scale->localScale().x, 0);
    EXPECT_LT(parts.scale->localScale().x, 1);
    world.Advance(0.1);
    EXPECT_EQ(parts.scale->localScale(), glm::vec3(1));

    // Gives the end of the round something to clear. The word and badge must go at once, while the
    // scale is given time to shrink.
    bubble->SetText("CAT", 3, true);
    controller.OnRoundFinished.Raise();
    EXPECT_FALSE(parts.badge->activeSelf());
    EXPECT_EQ(parts.word->text(), "");
    world.Advance(0.16);
    EXPECT_EQ(parts.scale->localScale(), glm::vec3(0));

    // The next level's controller replaces this one; the old one, still alive, is not heard.
    Zorbel& next = world.CreateObject("NextLevel").AddComponent<Zorbel>();
    bubble->zorbel = &next;
    bubble->AddListeners();
    controller.OnRoundStarted.Raise();
    // A leftover subscription would show here, since 0.2 s is longer than the 0.175 s that
    // sufficed for full growth above.
    world.Advance(0.2);
    EXPECT_EQ(parts.scale->localScale(), glm::vec3(0));
    next.OnRoundStarted.Raise();
    world.Advance(0.2);
    EXPECT_EQ(parts.scale->localScale(), glm::vec3(1));
}

TEST_F(SpeechBubbleTest, ThePointerStandsAboveTheSeatWhoseTurnBegins) {
    GameObject& eye = world.CreateObject("MainCamera");
    eye.transform().SetPosition({0, 0, -10});
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetMainCamera(true);
    Zorbel& controller = world.CreateObject("Level").AddComponent<Zorbel>();
    bubble->zorbel = &controller;
    bubble->AddListeners();

    EXPECT_FALSE(parts.pointerHolder->activeSelf());
    // The seats differ in height and depth as well as in x, so the loop also shows that neither of
    // these moves the pointer up or down.
    for (const glm::vec3 at : {glm::vec3(0, 0, 0), glm::vec3(3, -2, 0), glm::vec3(-4, 1, 5)}) {
        SCOPED_TRACE(::testing::Message() << "seat at " << at.x << ", " << at.y << ", " << at.z);
        GameObject& seatObject = world.CreateObject("Seat");
        seatObject.transform().SetPosition(at);
        ZorbelPlayer& seat = seatObject.AddComponent<ZorbelPlayer>();
        // The first of these events also has to reveal the pointer, which was still hidden just
        // before the loop.
        controller.OnPlayerChange.Raise(seat);

        EXPECT_TRUE(parts.pointerHolder->activeSelf());
        // Without a screen-layer camera a pixel is a point of the layer; the rectangle's middle is the screen's.
        EXPECT_NEAR(parts.pointer->anchoredPosition().x, camera.WorldToScreenPoint(at).x - 540, 1e-3);
        EXPECT_FLOAT_EQ(parts.pointer->anchoredPosition().y, -120);
    }
    EXPECT_FLOAT_EQ(parts.pointer->anchoredPosition().x, camera.WorldToScreenPoint({-4, 1, 5}).x - 540);
    // The last seat stands at x = -4, left of the camera, so its offset must be negative. This
    // pins the direction without relying on the projection used for the expected value.
    EXPECT_LT(parts.pointer->anchoredPosition().x, 0);
}

TEST_F(SpeechBubbleTest, TheBubbleTakesTheColoursOfTheSeatWhoseTurnBegins) {
    UIColors::Values v;
    v.player.mainColor = {0, 0, 1, 1};
    v.ai.mainColor = {1, 0, 0, 1};
    v.useFixedColorSets = true;
    v.aiColorSets = {UIColors::ColorSet{}, UIColors::ColorSet{.mainColor = {0, 1, 0, 1}}};
    world.CreateObject("Colours").AddComponent<UIColors>().SetValues(v);
    Image& back = parts.box->AddComponent<Image>();
    auto& switcher = parts.box->AddComponent<UIColorSwitcher>();
    // The switcher recolours the objects listed here, so the box with its Image stands in for the
    // whole bubble.
    switcher.objectsToSwitch = {*parts.box};
    bubble->colorSwitcher = switcher;
    Zorbel& controller = world.CreateObject("Level").AddComponent<Zorbel>();
    bubble->zorbel = &controller;
    bubble->AddListeners();
    ZorbelPlayer& human = world.CreateObject("You").AddComponent<ZorbelPlayer>();
    ZorbelPlayer& robot = world.CreateObject("Robot").AddComponent<ZorbelPlayer>();
    robot.isAi = true;

    struct Turn {
        int colorSetIndex;
        bool ai;
        Color expected;
    };
    // Index 1 selects the green set. Index 2 lies past the end of the two sets, so the computer
    // seat falls back to the red of v.ai. The human seat takes the blue of v.player.
    for (const Turn t : {Turn{1, true, {0, 1, 0, 1}}, Turn{2, true, {1, 0, 0, 1}}, Turn{-1, false, {0, 0, 1, 1}}}) {
        SCOPED_TRACE(::testing::Message() << "set " << t.colorSetIndex << (t.ai ? ", computer" : ", human"));
        robot.colorSetIndex = t.colorSetIndex;
        controller.OnPlayerChange.Raise(t.ai ? robot : human);
        // Green, red and blue follow one another, so each turn has a real distance to fade. After
        // 0.05 s the target must not be reached yet; after 0.2 s in total it must match exactly.
        world.Advance(0.05, 0.01);
        EXPECT_NE(back.color(), t.expected) << "animated";
        world.Advance(0.15, 0.01);
        EXPECT_EQ(back.color(), t.expected);
    }
}

// The default bomb flight of 0.5 s gives a first step of 0.0625 s, 0.0125 s a
// letter for five letters, and a glide of 0.15 s. The fixed font's letters are
// 18 wide and 36 high, so HELLO's last letter sits with its middle at (36, 0).
TEST_F(SpeechBubbleTest, AFiveLetterWordFadesFromTheFrontAndItsLastLetterGlidesToTheMiddleInOrange) {
    bubble->SetText("HELLO", 5, true);
    // Read before FinishedInput with no frame in between, so the times given to RunTo count from
    // that call.
    const double start = world.clock().time();
    bubble->FinishedInput();
    ASSERT_TRUE(bubble->animationRunning());
    EXPECT_EQ(bubble->textInfo().characterCount, 5);

    // A letter loses 255 in 12.5 ms, about 20 per millisecond, so a tolerance of 2 allows a timing
    // error of roughly a tenth of a millisecond.
    const auto near = [](int alpha, int expected) { return std::abs(alpha - expected) <= 2; };
    // Half of the first letter's 0.0125 s, so its alpha is near 128 and the other four are
    // untouched.
    RunTo(start, 0.00625);
    const std::vector<int> first = parts.Alphas();
    EXPECT_TRUE(near(first[0], 128)) << first[0];
    EXPECT_EQ(std::vector<int>(first.begin() + 1, first.end()), (std::vector<int>{255, 255, 255, 255}));
    // Two and a half letter times: the first two letters are gone, the third is half faded and the
    // fourth has not begun.
    RunTo(start, 0.03125);
    EXPECT_EQ(parts.Alpha(0), 0);
    EXPECT_EQ(parts.Alpha(1), 0);
    EXPECT_TRUE(near(parts.Alpha(2), 128)) << parts.Alpha(2);
    EXPECT_EQ(parts.Alpha(3), 255);
    // Three and a half letter times, which puts the fourth letter at half.
    RunTo(start, 0.04375);
    EXPECT_TRUE(near(parts.Alpha(3), 128)) << parts.Alpha(3);
    // This falls in the fifth letter's share, from 0.05 to 0.0625 s, yet the last letter stays
    // opaque with its colour and place unchanged. In a longer word it is kept for the glide.
    RunTo(start, 0.06);
    EXPECT_EQ(parts.Alphas(), (std::vector<int>{0, 0, 0, 0, 255}));
    EXPECT_EQ(parts.ColorOf(4), Color32{});
    EXPECT_EQ(parts.Centre(4), glm::vec3(36, 0, 0));

    // The glide starts a frame or two after the first step; halfway through it the letter is halfway in.
    RunTo(start, 0.0635 + 0.075);
    EXPECT_EQ(parts.Alphas(), (std::vector<int>{0, 0, 0, 0, 255}));
    EXPECT_EQ(parts.ColorOf(4), kOrange);
    // The letter travels 36 in 0.15 s, on average 0.24 per millisecond, so 0.6 is about two and a
    // half frames of travel.
    EXPECT_NEAR(parts.Centre(4).x, 18, 0.6);
    EXPECT_FLOAT_EQ(parts.Centre(4).y, 0);

    // The first step and the glide add up to 0.0625 + 0.15 = 0.2125 s. The two probes bracket that
    // end, with a few frames left for the hand-over between the steps.
    RunTo(start, 0.2105);
    EXPECT_TRUE(bubble->animationRunning());
    RunTo(start, 0.2165);
    EXPECT_FALSE(bubble->animationRunning());
    EXPECT_EQ(parts.Alphas(), (std::vector<int>{0, 0, 0, 0, 255}));
    EXPECT_EQ(parts.ColorOf(4), kOrange);
    // A letter 18 wide and 36 high around the origin has corners at plus or minus 9 and 18. The
    // comparison is exact, so the glide must land on its target and not merely near it.
    EXPECT_EQ(parts.Vertex(4, 0), glm::vec3(-9, -18, 0));
    EXPECT_EQ(parts.Vertex(4, 1), glm::vec3(-9, 18, 0));
    EXPECT_EQ(parts.Vertex(4, 2), glm::vec3(9, 18, 0));
    EXPECT_EQ(parts.Vertex(4, 3), glm::vec3(9, -18, 0));
}

TEST_F(SpeechBubbleTest, AOneLetterTextFadesOutOverTheWholeFirstStepThenComesBackInOrange) {
    bubble->SetText("A", 1, true);
    const double start = world.clock().time();
    bubble->FinishedInput();
    // Half of the 0.0625 s step, so alpha is near 128. A single letter does fade, unlike the last
    // letter of a longer word.
    RunTo(start, 0.03125);
    EXPECT_NEAR(parts.Alpha(0), 128, 2);
    // 0.06 of 0.0625 s is 96 percent of the fade, which leaves 4 percent of 255, about 10.
    RunTo(start, 0.06);
    EXPECT_NEAR(parts.Alpha(0), 10, 2);
    // Inside the glide, where the letter must be fully opaque again. It already stands in the
    // middle, so the glide has no distance to cover.
    RunTo(start, 0.1);
    EXPECT_EQ(parts.ColorOf(0), kOrange);
    RunTo(start, 0.25);
    EXPECT_FALSE(bubble->animationRunning());
    EXPECT_EQ(parts.ColorOf(0), kOrange);
    EXPECT_EQ(parts.Centre(0), glm::vec3(0));
}

TEST_F(SpeechBubbleTest, TextSentDuringTheLetterChangeIsDroppedAndTheOrangeLetterStaysUntilTheNextText) {
    Zorbel& controller = world.CreateObject("Level").AddComponent<Zorbel>();
    bubble->zorbel = &controller;
    bubble->AddListeners();
    bubble->SetText("CAT", 3, true);
    bubble->FinishedInput();
    EXPECT_FALSE(parts.badge->activeSelf());
    // 0.1 s lies past the first step and before the end at about 0.2125 s, so the lock is still on
    // for the calls below.
    world.Advance(0.1);
    // Outside a letter change this event empties the word. During one, it must leave CAT in place,
    // just as the SetText after it must.
    controller.OnRoundFinished.Raise();
    bubble->SetText("DOG", 3, true);
    EXPECT_EQ(parts.word->text(), "CAT");
    EXPECT_FALSE(parts.badge->activeSelf());

    world.Advance(0.2);
    ASSERT_FALSE(bubble->animationRunning());
    // The lock is over by now and the word is still CAT, so the refused DOG was not stored for
    // later.
    EXPECT_EQ(parts.word->text(), "CAT");
    EXPECT_EQ(parts.Alphas(), (std::vector<int>{0, 0, 255}));
    EXPECT_EQ(parts.ColorOf(2), kOrange);
    EXPECT_EQ(parts.Centre(2), glm::vec3(0));

    // The tag colours the letter without counting as a character, and 0x80 is the 128 expected
    // below. The grey also shows that the orange is not carried over into new text.
    bubble->SetText("<#808080>T", 1, true);
    EXPECT_EQ(parts.word->parsedText(), "T");
    EXPECT_EQ(parts.ColorOf(0), (Color32{128, 128, 128, 255}));
    EXPECT_TRUE(parts.badge->activeSelf());
    EXPECT_EQ(parts.count->text(), "1");
}

TEST_F(SpeechBubbleTest, TheLockEndsWithTheLastLetterChangeHoweverItEnds) {
    bubble->SetText("CAT", 3, true);
    bubble->FinishedInput();
    world.Advance(0.1);
    // A second word restarts the change; the first one's end does not unlock the bubble early.
    bubble->SetText("DOGS", 4, true);
    bubble->FinishedInput();
    // DOGS was refused under the lock, so the second change runs on CAT and counts three
    // characters, not four.
    EXPECT_EQ(bubble->textInfo().characterCount, 3);
    // Now 0.25 s after the first call, when the first change would have ended at about 0.2125 s.
    // The second began at 0.1 s and runs to about 0.3125 s, so the lock must hold here and be gone
    // at 0.4 s.
    world.Advance(0.15);
    EXPECT_TRUE(bubble->animationRunning());
    world.Advance(0.15);
    EXPECT_FALSE(bubble->animationRunning());

    // Hidden mid-change, the bubble must not come back deaf to the seats.
    bubble->FinishedInput();
    world.Advance(0.05);
    // No frame runs between hiding, showing and the check, so switching the object off and on has
    // to end the change by itself.
    bubble->gameObject().SetActive(false);
    bubble->gameObject().SetActive(true);
    EXPECT_FALSE(bubble->animationRunning());
    bubble->SetText("EEL", 3, true);
    EXPECT_EQ(parts.word->text(), "EEL");
    // Letters half faded by the interrupted change must not leave their alpha on the next word.
    EXPECT_EQ(parts.Alphas(), (std::vector<int>{255, 255, 255}));
}

// The parameter says whether the demo mode is on; the same steps then run once with it and once
// without.
class SpeechBubbleBadgeTest : public SpeechBubbleTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SpeechBubbleBadgeTest, TheBadgeCountsTheLettersOfATurnOutsideTheDemoMode) {
    const bool demo = GetParam();
    // Set for both parameter values, so the presence of a CPIVideoController is what separates the
    // two runs.
    world.application().SetDevelopmentBuild(true);
    if (demo) world.CreateObject("Demo").AddComponent<CPIVideoController>();
    ASSERT_EQ(CPIVideoController::isEnabled(), demo);
    Zorbel& controller = world.CreateObject("Level").AddComponent<Zorbel>();
    bubble->zorbel = &controller;
    bubble->AddListeners();

    bubble->SetText("<#808080>R", 1, true);
    EXPECT_EQ(parts.badge->activeSelf(), !demo);
    // The count is written in the demo mode too; what changes there is the visibility of the
    // badge.
    EXPECT_EQ(parts.count->text(), "1");
    bubble->SetText("RED", 3, true);
    EXPECT_EQ(parts.badge->activeSelf(), !demo);
    EXPECT_EQ(parts.count->text(), "3");
    bubble->SetText("", 0, false);
    EXPECT_FALSE(parts.badge->activeSelf());
    // Brings the badge back, so the next call shows that a count of 0 hides it even when the last
    // argument is true.
    bubble->SetText("RED", 3, true);
    bubble->SetText("", 0, true);
    EXPECT_FALSE(parts.badge->activeSelf());

    bubble->SetText("RED", 3, true);
    bubble->FinishedInput();
    EXPECT_FALSE(parts.badge->activeSelf());
    // Longer than the change of about 0.2125 s. Sent earlier, the next text would be dropped and
    // the badge would stay hidden.
    world.Advance(0.3);
    bubble->SetText("<#808080>D", 1, true);
    EXPECT_EQ(parts.badge->activeSelf(), !demo);
    controller.OnRoundFinished.Raise();
    EXPECT_FALSE(parts.badge->activeSelf());
}

// Bool() supplies false and true, and the function turns them into readable test name suffixes.
INSTANTIATE_TEST_SUITE_P(DemoMode, SpeechBubbleBadgeTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "InDemoMode" : "OutsideDemoMode"; });

// A whole table game with the bubble wired as the level wiring does it: every
// seat is handed the keyboard's bubble when it is placed.
class SpeechBubbleGameTest : public testing::GameFixture {
protected:
    void Wire(Zorbel& game) {
        parts = BubbleParts::Build(world);
        GameObject& eye = world.CreateObject("MainCamera");
        eye.transform().SetPosition({0, 6, -12});
        eye.transform().LookAt(glm::vec3(0));
        camera = &eye.AddComponent<Camera>();
        camera->SetMainCamera(true);
        KeyboardInput& keys = world.CreateObject("Keys").AddComponent<KeyboardInput>();
        keys.speechBubble = parts.bubble;
        keys.zorbel = &game;
        // Each seat placed from now on is handed the bubble; the first may be seated already.
        game.fitSeat = [bubble = Ref<SpeechBubble>(parts.bubble)](ZorbelSeat& seat) {
            // AsPlayer can give null, in which case the seat is left as it is. The function stays
            // in the game after Wire returns, so it holds its own Ref to the bubble.
            if (ZorbelPlayer* player = AsPlayer(&seat)) player->sharedBubble = bubble;
        };
        // Seats filled before this point go through the same function, and empty places are
        // skipped.
        for (const Ref<ZorbelSeat>& seat : game.players())
            if (seat) game.fitSeat(*seat);
        parts.bubble->zorbel = &game;
        parts.bubble->AddListeners();
    }

    // Uses the same conversion as the pointer test, a screen x minus the middle at 540. Wire must
    // have set the camera first.
    float PointerXFor(const ZorbelPlayer& seat) const {
        return camera->WorldToScreenPoint(seat.transform().position()).x - 540;
    }

    static std::string Upper(std::string word) {
        // toupper is undefined for negative values other than EOF, so the char passes through
        // unsigned char first.
        for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return word;
    }

    BubbleParts parts;
    Camera* camera = nullptr;
};

TEST_F(SpeechBubbleGameTest, TheSeatsWriteTheirTurnsIntoTheSharedBubble) {
    Zorbel& game = StartLevel({.participants = 3});
    Wire(game);
    int roundsFinished = 0;
    game.OnRoundFinished.Subscribe(parts.bubble->token(), [&] { ++roundsFinished; });
    SpeechBubble& bubble = *parts.bubble;

    // Waits for the letter change to end as well as for the human's turn, since a word typed
    // during the change would not appear.
    ASSERT_TRUE(RunUntil([&] { return HumanHoldsBomb() && !bubble.animationRunning(); }));
    // Leaves time for the bubble to reach its full size, which takes at most 0.175 s in the event
    // test above.
    world.Advance(0.2);
    EXPECT_TRUE(parts.box->activeSelf());
    EXPECT_EQ(parts.scale->localScale(), glm::vec3(1));
    EXPECT_NEAR(parts.pointer->anchoredPosition().x, PointerXFor(*AsPlayer(game.actualPlayer())), 1e-2);

    const std::string word = FreshWord();
    ASSERT_FALSE(word.empty());
    // The word is typed without being sent, so the full word and its count can be checked before
    // PlayerSubmitWord starts the letter change.
    HumanTypes(word, false);
    EXPECT_EQ(parts.word->text(), Upper(word));
    EXPECT_TRUE(parts.badge->activeSelf());
    EXPECT_EQ(parts.count->text(), std::to_string(word.size()));
    AsPlayer(game.actualPlayer())->PlayerSubmitWord();
    EXPECT_TRUE(bubble.animationRunning());
    EXPECT_FALSE(parts.badge->activeSelf());

    // The computer's waiting dots follow behind its grey starting letter once the bubble is free.
    ASSERT_TRUE(RunUntil([&] { return AiHoldsBomb() && parts.word->text().find(".") != std::string::npos; }, 3));
    // rfind with position 0 can match at the very start of the text alone, so a result of 0 means
    // that the text begins with the grey tag.
    EXPECT_EQ(parts.word->text().rfind("<#808080>", 0), 0u) << parts.word->text();
    EXPECT_NEAR(parts.pointer->anchoredPosition().x, PointerXFor(*AsPlayer(game.currentPlayer())), 1e-2);
    // The waiting dots are not counted: the badge text stays at 1 for the starting letter.
    EXPECT_EQ(parts.count->text(), "1");

    ASSERT_TRUE(RunUntil([&] { return roundsFinished == 1; }, 30));
    // The same 0.16 s that the event test allows for the shrink to reach exactly zero.
    world.Advance(0.16);
    EXPECT_EQ(parts.scale->localScale(), glm::vec3(0));
    EXPECT_FALSE(parts.badge->activeSelf());
}

}  // namespace
}  // namespace zorbel
