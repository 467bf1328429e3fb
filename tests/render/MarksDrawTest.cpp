// The shipped screens' small marks as the window draws them, each at the
// moment a player meets it: the verdict on a submitted word and the refusal's
// toast, the settings switches, the demo's pointing hand, the bomb on the
// timer bar and the chests' badges. Each is checked where it lands on the
// screen, in its colour, inside the play area and not covered.
#include "GlHarness.hpp"

#include "flow/LevelLoader.hpp"
#include "flow/SettingsManager.hpp"
#include "game/GameSettings.hpp"
#include "game/Zorbel.hpp"
#include "layouts/GameLayout.hpp"
#include "layouts/SetLevelReferences.hpp"
#include "platform/core/Log.hpp"
#include "platform/files/Files.hpp"
#include "platform/pointer/PointerInput.hpp"
#include "platform/random/Random.hpp"
#include "platform/scene/World.hpp"
#include "platform/store/MemoryStore.hpp"
#include "platform/text/GameFonts.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "players/KeyboardButtonController.hpp"
#include "players/KeyboardController.hpp"
#include "players/KeyboardInput.hpp"
#include "players/SpeechBubble.hpp"
#include "players/ZorbelPlayer.hpp"
#include "screens/BombTimer.hpp"
#include "screens/ChestCoinCountLabel.hpp"
#include "screens/ChestCoinCountSpawner.hpp"
#include "screens/CoinToChestAnimator.hpp"
#include "words/WordListTestSupport.hpp"

#include <functional>
#include <string_view>

namespace zorbel {
namespace {

const Color kRefusal{0.90f, 0.24f, 0.30f, 1};
const Color kGo{0.30f, 0.80f, 0.42f, 1};
const Color kInk{0.23f, 0.17f, 0.43f, 1};
const Color kBombBody{0.17f, 0.14f, 0.30f, 1};

// A rectangle in reference units from the play area's lower-left corner.
Rect OnCanvas(const RectTransform& r) {
    const Transform* canvas = &r.transform();
    while (canvas->parent()) canvas = canvas->parent();
    const glm::vec3 origin = canvas->position() - glm::vec3(540, 960, 0);
    const Rect local = r.rect();
    const glm::vec2 a(r.transform().TransformPoint(glm::vec3(local.min(), 0)) - origin);
    const glm::vec2 b(r.transform().TransformPoint(glm::vec3(local.max(), 0)) - origin);
    const glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// A point in an element's own frame (from its centre), in reference units of the play area.
glm::vec2 PointOf(const GameObject& o, glm::vec2 local = {0, 0}) {
    const Transform* canvas = &o.transform();
    while (canvas->parent()) canvas = canvas->parent();
    const glm::vec3 origin = canvas->position() - glm::vec3(540, 960, 0);
    return glm::vec2(o.transform().TransformPoint(glm::vec3(local, 0)) - origin);
}

bool Inside(const Rect& r, const Rect& area) {
    return r.min().x >= area.min().x && r.min().y >= area.min().y && r.max().x <= area.max().x && r.max().y <= area.max().y;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
}

const Rect kPlayArea{0, 0, 1080, 1920};

class MarksDraw : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ready()) << gl.error;
        gl.renderer->SetGlyphs(&fonts.atlas());
        Files::SetDataPath(folder.path());
    }
    void TearDown() override { Files::SetDataPath({}); }

    void Boot(int level, bool demo = false, bool dev = false) {
        Random::InitState(3);
        store.SetInt(LevelLoader::currentLevelPPKey, level);
        world.UseStore(store);
        world.application().SetDevelopmentBuild(dev || demo);
        world.scenes().SetBuildList(demo ? layout.DemoBuildList() : layout.BuildList());
        world.scenes().LoadScene(0);
        ASSERT_TRUE(RunUntil([this] { return controller() && !LevelLoader::Instance()->isLoading(); }, 3));
    }
    Zorbel* controller() const {
        auto* r = world.FindObjectOfType<SetLevelReferences>();
        return r ? r->controller() : nullptr;
    }
    bool RunUntil(const std::function<bool()>& condition, double limit) {
        for (double t = 0; t < limit; t += 1.0 / 60) {
            if (condition()) return true;
            world.Step(1.0 / 60);
        }
        return condition();
    }
    bool HumanHolds() const {
        Zorbel* c = controller();
        return c && c->currentState() == Zorbel::State::WaitingForInput && c->currentPlayer() == c->actualPlayer();
    }
    void Type(std::string_view keys) {
        auto* keyboard = world.FindObjectOfType<KeyboardController>();
        for (char k : keys) keyboard->PressKey(std::string(1, k));
    }
    void Enter() { world.FindObjectOfType<KeyboardController>()->PressKey(KeyboardController::enterLabel); }
    GameObject& Named(std::string_view path) {
        auto* canvas = world.Find("Canvas");
        Transform* t = canvas ? canvas->transform().Find(path) : nullptr;
        if (!t) throw std::runtime_error("no " + std::string(path));
        return t->gameObject();
    }
    Button* FindButton(std::string_view name) const {
        for (Button* b : world.FindObjectsOfType<Button>())
            if (b->gameObject().name() == name) return b;
        return nullptr;
    }
    Color Drawn(glm::vec2 reference) { return PixelAt(frame, gl.renderer->screen().frame().ToPixels(reference)); }
    void Draw() { frame = gl.Draw(world); }
    void CheckTimer(bool dev);

    GlHarness gl{540, 960};
    GameFonts fonts;
    LogCapture log;
    testing::TempFolder folder;
    GameLayout layout = GameLayout::Load(SceneFiles::Embedded());
    MemoryStore store;
    World world;
    CapturedFrame frame;
};

TEST_F(MarksDraw, ARefusedWordGetsARedCrossAndAToastOverTheBubbleAndAnAcceptedOneATick) {
    Boot(1);
    ASSERT_TRUE(RunUntil([this] { return HumanHolds(); }, 40));
    world.Advance(0.4);
    Type("xq");
    Enter();
    world.Advance(0.3);
    auto* input = world.FindObjectOfType<KeyboardInput>();
    ASSERT_TRUE(input->validateInputWrong->activeInHierarchy());
    ASSERT_FALSE(input->validateInputCorrect->activeInHierarchy());
    ASSERT_TRUE(input->validationMessageContainer->activeInHierarchy());
    EXPECT_FALSE(input->validationMessage->text().empty());
    Draw();
    // The cross's disc, beside its strokes.
    GameObject& wrong = *input->validateInputWrong;
    EXPECT_TRUE(Near(Drawn(PointOf(wrong, {0, 28})), kRefusal, 0.1f));
    EXPECT_TRUE(Inside(OnCanvas(*wrong.GetComponent<RectTransform>()), kPlayArea));
    // The toast: red, on the screen, sized to its words, clear of the bubble's box.
    GameObject& back = input->validationMessageContainer->transform().Find("Back")->gameObject();
    const Rect toast = OnCanvas(*back.GetComponent<RectTransform>());
    EXPECT_TRUE(Inside(toast, kPlayArea));
    EXPECT_GE(toast.width, input->validationMessage->bounds().width);
    const Rect box = OnCanvas(*input->speechBubble->container);
    EXPECT_FALSE(Overlap(toast, box)) << "toast " << toast.min().y << ".." << toast.max().y << ", box " << box.min().y
                                      << ".." << box.max().y;
    EXPECT_GT(toast.min().y, box.max().y);
    EXPECT_TRUE(Near(Drawn({toast.min().x + 30, toast.center().y}), kRefusal, 0.1f));

    // A moment later the toast has faded, though the game still holds it up until the next turn.
    world.Advance(3.0);
    Draw();
    EXPECT_TRUE(input->validationMessageContainer->activeInHierarchy());
    EXPECT_FALSE(Near(Drawn({toast.min().x + 30, toast.center().y}), kRefusal, 0.2f));
    // The same word refused again is told again.
    Enter();
    world.Advance(0.3);
    Draw();
    EXPECT_TRUE(Near(Drawn({toast.min().x + 30, toast.center().y}), kRefusal, 0.1f));
    EXPECT_TRUE(Near(Drawn(PointOf(wrong, {0, 28})), kRefusal, 0.1f));

    // RANGE, once the refused letters are taken back: the R is the rule's own.
    auto* keyboard = world.FindObjectOfType<KeyboardController>();
    keyboard->PressKey("Delete");
    keyboard->PressKey("Delete");
    Type("ange");
    Enter();
    world.Advance(0.3);
    ASSERT_TRUE(input->validateInputCorrect->activeInHierarchy());
    EXPECT_FALSE(input->validateInputWrong->activeInHierarchy());
    Draw();
    EXPECT_TRUE(Near(Drawn(PointOf(*input->validateInputCorrect, {0, 28})), kGo, 0.1f));
}

TEST_F(MarksDraw, TheSettingsSwitchesShowTheirStateOverEverythingAndTheClockWaits) {
    Boot(1);
    world.Advance(3);
    ASSERT_NE(FindButton("SettingsButton"), nullptr);
    ASSERT_TRUE(FindButton("SettingsButton")->Click());
    world.Step(1.0 / 60);
    GameObject& menu = Named("SettingsMenu");
    ASSERT_TRUE(menu.activeInHierarchy());
    // Nothing shown is drawn over it (the stats panel it opens stands after it, hidden until asked for).
    const Transform& canvas = *menu.transform().parent();
    for (int i = menu.transform().GetSiblingIndex() + 1; i < canvas.childCount(); ++i)
        EXPECT_FALSE(canvas.GetChild(i)->gameObject().activeSelf()) << canvas.GetChild(i)->gameObject().name();
    // Every switch reads on or off by its tick; the menu's buttons take taps wherever they are.
    PointerInput pointer(world);
    for (const char* name : {"SoundButton", "VibrationButton", "CloseButton"}) {
        SCOPED_TRACE(name);
        GameObject& button = Named(std::string("SettingsMenu/") + name);
        const GameObject* hit = pointer.ElementAt(PointOf(button));
        ASSERT_NE(hit, nullptr);
        EXPECT_TRUE(hit == &button || hit->transform().IsChildOf(button.transform())) << hit->name();
    }
    Draw();
    GameObject& sound = Named("SettingsMenu/SoundButton/Check");
    EXPECT_EQ(sound.activeSelf(), SettingsManager::soundOn(store));
    ASSERT_TRUE(sound.activeSelf());
    EXPECT_TRUE(Near(Drawn(PointOf(sound, {-22, 22})), kGo, 0.1f));
    FindButton("SoundButton")->Click();
    world.Step(1.0 / 60);
    Draw();
    EXPECT_FALSE(sound.activeSelf());
    EXPECT_FALSE(SettingsManager::soundOn(store));
    EXPECT_FALSE(Near(Drawn(PointOf(sound, {-22, 22})), kGo, 0.2f)) << "an empty box when off";

    // The game waits under the menu: its clock and the turn's time stand still.
    const double at = world.clock().time();
    const float left = controller()->currentRound() ? controller()->currentRound()->roundT() : -1;
    world.Advance(4);
    EXPECT_DOUBLE_EQ(world.clock().time(), at);
    if (controller()->currentRound()) {
        EXPECT_FLOAT_EQ(controller()->currentRound()->roundT(), left);
    }
    ASSERT_TRUE(FindButton("CloseButton")->Click());
    world.Advance(1);
    EXPECT_NEAR(world.clock().time(), at + 1, 0.02);
}

TEST_F(MarksDraw, TheDemosHandPressesEachKeyOnTheKeyboardsTimings) {
    Boot(1, true);
    auto* input = world.FindObjectOfType<KeyboardInput>();
    ASSERT_NE(input->tutorialHand.get(), nullptr);
    ASSERT_TRUE(RunUntil([input] { return input->tutorialHand->gameObject().activeInHierarchy(); }, 20));
    const double shown = world.clock().time();
    ZorbelPlayer* human = AsPlayer(controller()->actualPlayer());
    ASSERT_NE(human, nullptr);
    // The script's word's first letter is pressed 0.775 s after the hand appears (0.3 + 0.1, a move
    // of 0.2, a pause of 0.075 and the press of 0.1), with the hand at its key.
    ASSERT_TRUE(RunUntil([human] { return !human->typedWord().empty(); }, 3));
    ASSERT_EQ(human->typedWord().size(), 1u);
    EXPECT_NEAR(world.clock().time() - shown, 0.775, 0.05);
    const KeyboardButtonController* key =
        input->keyboardButtons().at(static_cast<char32_t>(human->typedWord()[0])).get();
    ASSERT_NE(key, nullptr);
    const glm::vec2 keyAt = PointOf(key->gameObject());
    const glm::vec2 handAt = PointOf(input->tutorialHand->gameObject());
    EXPECT_NEAR(glm::distance(keyAt, handAt), 0, 2);
    EXPECT_LT(input->tutorialHandScale->localScale().x, 1) << "pressed";
    Draw();
    // The fingertip's ink edge is drawn over the key, inside the play area.
    GameObject& finger = input->tutorialHandScale->Find("Drawing/Finger")->gameObject();
    const glm::vec2 edge = PointOf(finger, {24, 0});
    EXPECT_TRUE(Near(Drawn(edge), kInk, 0.12f));
    EXPECT_TRUE(Inside(OnCanvas(*finger.GetComponent<RectTransform>()), kPlayArea));
    // Gone once the word is in.
    ASSERT_TRUE(RunUntil([input] { return !input->tutorialHand->gameObject().activeInHierarchy(); }, 5));
}

// The bomb stands where this round's fuse begins on the bar; its raw readout is for developers.
void MarksDraw::CheckTimer(bool dev) {
    Boot(1, false, dev);
    ASSERT_TRUE(RunUntil([this] { return controller()->currentState() == Zorbel::State::WaitingForInput; }, 20));
    world.Advance(0.5);
    auto* timer = world.FindObjectOfType<BombTimer>();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(static_cast<bool>(timer->label), dev);
    ASSERT_TRUE(timer->bombIcon);
    const float share = controller()->currentRound()->duration() / GameSettings::Values().maxTimerDuration;
    EXPECT_NEAR(timer->bombIcon->anchoredPosition().x, share * 760, 0.5f);
    EXPECT_NEAR(timer->fill->fillAmount(), controller()->currentRound()->globalT(), 0.02f);
    Draw();
    GameObject& icon = timer->bombIcon->gameObject();
    EXPECT_TRUE(Inside(OnCanvas(*timer->bombIcon), kPlayArea));
    EXPECT_TRUE(Near(Drawn(PointOf(icon, {8, -12})), kBombBody, 0.1f));
    if (dev) {
        EXPECT_FALSE(timer->label->text().empty());
    }
}

TEST_F(MarksDraw, TheTimersBombInAPlayersBuild) { CheckTimer(false); }
TEST_F(MarksDraw, TheTimersBombAndReadoutInADevelopmentBuild) { CheckTimer(true); }

TEST_F(MarksDraw, EveryChestShowsItsCountOnABadgeInThePlayArea) {
    Boot(1);
    ASSERT_TRUE(RunUntil([this] { return controller()->currentState() == Zorbel::State::WaitingForInput; }, 20));
    auto* spawner = ChestCoinCountSpawner::Instance();
    ASSERT_NE(spawner, nullptr);
    // The first computer's word lands in its chest.
    ASSERT_TRUE(RunUntil([this] { return HumanHolds(); }, 40));
    world.Advance(2);
    Draw();
    int seats = 0, counted = 0;
    for (const Ref<ZorbelSeat>& s : controller()->players()) {
        auto* seat = AsPlayer(s.get());
        auto* chest = seat ? dynamic_cast<CoinToChestAnimator*>(seat->coinToChestAnimator.get()) : nullptr;
        ASSERT_NE(chest, nullptr);
        ++seats;
        ChestCoinCountLabel* label = spawner->LabelOf(*chest);
        ASSERT_NE(label, nullptr);
        SCOPED_TRACE(seat->gameObject().name());
        EXPECT_EQ(label->countLabel->text(), std::to_string(chest->coinCount));
        counted += chest->coinCount > 0;
        const Rect badge = OnCanvas(*label->GetComponent<RectTransform>());
        EXPECT_TRUE(Inside(badge, kPlayArea));
        // White where nothing of the badge's own is drawn: nothing else lies over it.
        EXPECT_TRUE(Near(Drawn(PointOf(label->gameObject(), {48, -14})), {1, 1, 1, 1}, 0.08f));
    }
    EXPECT_EQ(seats, 3);
    EXPECT_GE(counted, 1) << "a computer's word has landed in its chest";
}

}  // namespace
}  // namespace zorbel
