#include "layouts/ScreenLook.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/scene/World.hpp"
#include "platform/scene/TransformTweens.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Shadow.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/VerticalList.hpp"
#include "layouts/ScreenMarks.hpp"
#include "layouts/ScreenPalette.hpp"
#include "screens/LevelOutcome.hpp"
#include "screens/LookingForOpponentsRow.hpp"

#include <glm/gtc/quaternion.hpp>

#include <string_view>

namespace zorbel::ScreenLook {
namespace {

using ScreenPalette::Find;
using ScreenPalette::kAction;
using ScreenPalette::kGo;
using ScreenPalette::kGold;
using ScreenPalette::kInk;
using ScreenPalette::kRefusal;
using ScreenPalette::kSoftShadow;
using ScreenPalette::Rect;

const Color kKey{1, 1, 1, 1};
const Color kKeyboardBack{0.33f, 0.24f, 0.62f, 0.92f};
const Color kTrack{0.12f, 0.07f, 0.28f, 0.35f};
const Color kReviewCard{0.12f, 0.07f, 0.28f, 0.8f};
const Color kDim{0.09f, 0.05f, 0.22f, 0.78f};  // over the table while a bracket is up: dimmed, still there
const Color kYou{0.93f, 0.40f, 0.10f, 1};       // the player's own name, darker than kAction to read on white
const Color kChip{0.23f, 0.17f, 0.43f, 0.08f};  // kInk, faint: the well a score sits in
const Color kCoinFace{0.95f, 0.62f, 0.12f, 1};
const Color kCoinType{1, 0.86f, 0.3f, 1};  // coin counts, gold on the dark pills

// A bracket row: sixteen of them, a caption and the continue button share the reference height.
constexpr glm::vec2 kRowSize{920, 80};
constexpr float kRowSpacing = 6;
// The atlas keeps each flag in a 4:3 cell with a clear margin round it (11 of 128 px each side, as
// the pictures come): a cell 116 wide shows the flag itself 96 wide, as on a 1080 wide phone.
constexpr glm::vec2 kFlagCell{116, 87};
constexpr glm::vec2 kFlagShown{96, 67};
constexpr float kBoardTop = 830;  // just under the HUD's top line
constexpr float kContinueY = -810;
// The finish panel's headline and score, above the names and the holder's arrow over the seats' heads (up to y 450).
constexpr float kFinishTitleY = 740;
constexpr float kFinishScoreY = 575;
constexpr float kFinishBalanceY = 445;
const Color kBoard{0.17f, 0.11f, 0.38f, 0.97f};

// A bracket row grows in where it is made. It is in a list that gives each row the room of its
// scaled height, so the rows already there move aside smoothly instead of jumping.
class PopIn : public Behaviour {
protected:
    void OnEnable() override {
        transform().SetLocalScale({0.9f, 0, 1});
        TransformTweens::Scale(transform(), glm::vec3(1), kPopIn).SetEase(Ease::OutCubic);
    }

private:
    static constexpr double kPopIn = 0.2;
};

void Place(GameObject* o, glm::vec2 at, glm::vec2 size = {0, 0}) {
    if (!o) return;
    RectTransform& r = Rect(*o);
    r.SetAnchoredPosition(at);
    if (size.x > 0) r.SetSize(size);
}

Image& Paint(GameObject& o, const Color& color, const char* shape) {
    Image* image = o.GetComponent<Image>();
    if (!image) image = &o.AddComponent<Image>();
    image->SetColor(color);
    image->SetSprite(shape);
    return *image;
}

void Lift(GameObject& o, glm::vec2 by = {0, -8}) {
    Shadow* shadow = o.GetComponent<Shadow>();
    if (!shadow) shadow = &o.AddComponent<Shadow>();
    shadow->SetEffectColor(kSoftShadow);
    shadow->SetEffectDistance(by);
}

void Type(GameObject* o, float size, const Color& color, float maxWidth = 0,
          TextAlignment alignment = TextAlignment::Center) {
    if (!o) return;
    if (auto* text = o->GetComponent<Text>()) {
        text->SetFontSize(size);
        text->SetColor(color);
        text->SetMaxWidth(maxWidth);
        text->SetAlignment(alignment);
    }
}

// A decoration made here, drawn before the element's own children.
GameObject& Behind(World& world, GameObject& parent, const char* name, int index = 0) {
    GameObject& o = world.CreateObject(name, &parent.transform());
    o.transform().SetSiblingIndex(index);
    return o;
}

// A button: a lifted pill in its colour with white type.
void StyleButton(GameObject* button, const Color& color, glm::vec2 size, float type) {
    if (!button) return;
    Rect(*button).SetSize(size);
    Paint(*button, color, "pill");
    Lift(*button);
    Type(Find(*button, "Label"), type, {1, 1, 1, 1});
}

void StyleKeyboard(World& world, GameObject& canvas) {
    GameObject* keyboard = Find(canvas, "Keyboard");
    if (!keyboard) return;
    // The keyboard is shown at its own origin and hidden below it: an anchor at the bottom of
    // the screen makes "shown" the bottom edge and "hidden" off the screen.
    GameObject& anchor = world.CreateObject("KeyboardAnchor", &canvas.transform());
    Rect(anchor).SetAnchoredPosition({0, -960 + 250});
    keyboard->transform().SetParent(&anchor.transform(), false);
    // The back slides with the keys, drawn first, behind them.
    GameObject& back = world.CreateObject("Back", &keyboard->transform());
    Rect(back).SetSize({1080, 520});
    Rect(back).SetAnchoredPosition({0, -30});
    Paint(back, kKeyboardBack, "rounded:48");
    back.transform().SetSiblingIndex(0);
    Place(Find(*keyboard, "Validation"), {0, 300});
    Type(Find(*keyboard, "Validation/Message"), 46, {1, 1, 1, 1});
    for (Transform* row : keyboard->transform().children())
        for (Transform* key : row->children()) {
            if (!key->gameObject().GetComponent<Text>() && !Find(key->gameObject(), "Label")) continue;
            GameObject& k = key->gameObject();
            const bool letter = k.name().size() == 5;  // "Key " and one letter
            Paint(k, letter ? kKey : kAction, "rounded:22");
            Lift(k, {0, -7});
            Rect(k).SetSize(Rect(k).size() - glm::vec2(10, 14));
            Type(Find(k, "Label"), letter ? 62 : 34, letter ? kInk : Color{1, 1, 1, 1});
        }
}

// A coin: a gold disc with a darker face inside its rim, lifted off what it sits on.
void StyleCoin(GameObject* coin, glm::vec2 at, float size) {
    if (!coin) return;
    Place(coin, at, {size, size});
    Paint(*coin, kGold, "circle").SetRaycastTarget(false);
    Lift(*coin, {0, -4});
    if (GameObject* face = Find(*coin, "Face")) {
        Place(face, {0, 0}, glm::vec2(size * 0.66f));
        Paint(*face, kCoinFace, "circle").SetRaycastTarget(false);
    }
}

// The stored balance on a pill: a coin, then the number.
void StyleCoinPill(GameObject* pill, glm::vec2 at, glm::vec2 size, float type) {
    if (!pill) return;
    Place(pill, at, size);
    Paint(*pill, kTrack, "pill").SetRaycastTarget(false);
    StyleCoin(Find(*pill, "Coin"), {-size.x / 2 + size.y / 2 + 4, 0}, size.y * 0.72f);
    Place(Find(*pill, "Amount"), {size.y * 0.35f, 0});
    Type(Find(*pill, "Amount"), type, kCoinType, size.x - size.y - 20);
}

// The start screen: the game's name, the level about to be played and the coins banked, on a card
// over the dimmed table; the play button breathing under it, the row of further buttons lower still.
void StyleStart(GameObject& canvas) {
    GameObject* start = Find(canvas, "StartPanel");
    if (!start) return;
    if (GameObject* touch = Find(*start, "TouchArea")) {
        // Past the play area too, so a landscape window's sides take the tap and dim with it.
        Rect(*touch).SetSize({8000, 8000});
        Paint(*touch, Color(1, 1, 1, 0.18f), "");
    }
    if (GameObject* card = Find(*start, "Card")) {
        Place(card, {0, 330}, {820, 620});
        Paint(*card, kBoard, "rounded:56").SetRaycastTarget(false);
        Lift(*card, {0, -12});
        Place(Find(*card, "Title"), {0, 200});
        if (GameObject* title = Find(*card, "Title")) {
            Type(title, 140, kGold, 780);
            Lift(*title, {0, -8});
            title->GetComponent<Shadow>()->SetEffectColor(Color(glm::vec3(kInk), 0.8f));
        }
        Place(Find(*card, "Level"), {0, 40});
        Type(Find(*card, "Level"), 104, {1, 1, 1, 1}, 780);
        Place(Find(*card, "Kind"), {0, -50});
        Type(Find(*card, "Kind"), 40, {1, 1, 1, 0.7f}, 760);
        StyleCoinPill(Find(*card, "Balance"), {0, -185}, {360, 104}, 58);
        // The day's result stands where the balance would.
        Place(Find(*card, "DailyLine"), {0, -185});
        Type(Find(*card, "DailyLine"), 44, {1, 1, 1, 1}, 760);
    }
    Place(Find(*start, "PlayHolder"), {0, -300}, {1, 1});
    StyleButton(Find(*start, "PlayHolder/TapToStart"), kGo, {640, 176}, 70);
    Place(Find(*start, "Buttons"), {0, -520}, {1, 1});
}

void StyleHud(GameObject& canvas) {
    GameObject* panel = Find(canvas, "InGamePanel");
    if (!panel) return;
    // Top down: level and coins, the timer bar, the rule line, the round's announcement; the
    // seats' names float in the scene just below.
    Place(Find(*panel, "RuleLabel"), {0, 655});
    Type(Find(*panel, "RuleLabel/Container/Rule"), 58, {1, 1, 1, 1});
    // The round stays up all round as a small chip under the timer bar: it tells the round and
    // its turn time without repeating the rule line's announcement as a second headline.
    Place(Find(*panel, "RoundStartLabel"), {0, 764});
    if (GameObject* chip = Find(*panel, "RoundStartLabel/Chip")) {
        Rect(*chip).SetSize({240, 40});
        Paint(*chip, kTrack, "pill").SetRaycastTarget(false);
        Type(Find(*chip, "Text"), 28, {1, 1, 1, 0.95f}, 220);
    }
    Place(Find(*panel, "StartGameCountdown"), {0, 250});
    Type(Find(*panel, "StartGameCountdown/Scale/Count"), 240, {1, 1, 1, 1});

    if (GameObject* bar = Find(*panel, "BombTimer/Bar")) {
        Place(Find(*panel, "BombTimer"), {0, 806});
        Paint(*bar, kTrack, "pill");
        Rect(*bar).SetSize({760, 34});
        if (GameObject* fill = Find(*bar, "Fill")) {
            Rect(*fill).SetSize({760, 34});
            Paint(*fill, kAction, "pill").SetFillAmount(1);
        }
        // The label carries the timer's raw progress, which the bar already shows.
        Type(Find(*bar, "Seconds"), 40, {1, 1, 1, 0});
    }
    if (GameObject* level = Find(*panel, "LevelProgress")) {
        Place(level, {0, 870}, {300, 84});
        Paint(*level, kTrack, "pill");
        if (GameObject* fill = Find(*level, "Fill")) {
            Rect(*fill).SetSize({300, 84});
            Paint(*fill, {1, 1, 1, 0.18f}, "pill");
        }
        Type(Find(*level, "Level"), 46, {1, 1, 1, 1});
    }
    if (GameObject* level = Find(*panel, "LevelProgress")) {
        // "LEVEL" small and the number large, read as one: LEVEL 3.
        Place(Find(*level, "Caption"), {-34, -2});
        Type(Find(*level, "Caption"), 34, {1, 1, 1, 0.85f});
        const GameObject* caption = Find(*level, "Caption");
        Place(Find(*level, "Level"), {caption && caption->activeSelf() ? 70.0f : 0.0f, 0});
    }
    if (GameObject* coins = Find(*panel, "PlayerCoins")) {
        Place(coins, {-390, 870}, {240, 84});
        Paint(*coins, kTrack, "pill");
        StyleCoin(Find(*coins, "Coin"), {-78, 0}, 58);
        Place(Find(*coins, "Amount"), {26, 0});
        Type(Find(*coins, "Amount"), 46, kCoinType, 150);
    }
}

void StyleBubble(GameObject& canvas) {
    GameObject* bubble = Find(canvas, "SpeechBubble");
    if (!bubble) return;
    Place(bubble, {0, -330});
    if (GameObject* box = Find(*bubble, "Container/Scale/Box")) {
        Rect(*box).SetSize({620, 150});
        if (auto* image = box->GetComponent<Image>()) image->SetSprite("rounded:48");
        Lift(*box, {0, -10});
    }
    Type(Find(*bubble, "Container/Scale/Word"), 84, kInk);
    if (GameObject* length = Find(*bubble, "Container/Scale/WordLength")) {
        Place(length, {290, 64}, {76, 76});
        if (auto* image = length->GetComponent<Image>()) image->SetSprite("circle");
        Type(Find(*length, "Count"), 40, {1, 1, 1, 1});
    }
    // The tail on the box's top edge, turned to a point towards the seats above; half of it
    // shows over the edge, in the box's colour and with the box's coloured shadow round it.
    if (GameObject* pointer = Find(*bubble, "Container/Scale/PointerRow/Pointer")) {
        Place(Find(*bubble, "Container/Scale/PointerRow"), {0, 72});
        Rect(*pointer).SetSize({56, 56});
        Paint(*pointer, {1, 1, 1, 1}, "rounded:8");
        pointer->transform().SetLocalRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1)));
    }
}

void StylePanels(GameObject& canvas) {
    if (GameObject* finish = Find(canvas, "FinishPanel")) {
        // The score high enough to stay clear of the names over the seats' heads; the outcome
        // (a table's here, a tournament's on its end screen) over it.
        Place(Find(*finish, "ScoreHolder"), {0, kFinishScoreY});
        if (GameObject* score = Find(*finish, "ScoreHolder/Score")) {
            Type(score, 150, {1, 1, 1, 1});
            Lift(*score, {0, -6});
        }
        Place(Find(*finish, "Outcome/Won"), {0, kFinishTitleY});
        if (GameObject* title = Find(*finish, "Outcome/Won/Title")) {
            Type(title, 110, kGold, 980);
            Lift(*title, {0, -7});
            // Gold on the light sky needs a darker shadow than white type does.
            title->GetComponent<Shadow>()->SetEffectColor(Color(glm::vec3(kInk), 0.6f));
        }
        Place(Find(*finish, "Outcome/Lost"), {0, kFinishTitleY});
        if (GameObject* title = Find(*finish, "Outcome/Lost/Title")) {
            Type(title, 96, {1, 1, 1, 1}, 980);
            Lift(*title, {0, -6});
        }
        // Between the speech bubble and the button, in the ink of the HUD on the light floor.
        Place(Find(*finish, "Outcome/DidYouMean"), {0, -462});
        Type(Find(*finish, "Outcome/DidYouMean"), 46, kInk, 980);
        // The coins banked, under the score; a won level's gain beside them.
        if (GameObject* balance = Find(*finish, "Balance")) {
            Place(balance, {0, kFinishBalanceY});
            StyleCoinPill(Find(*balance, "Holder/Pill"), {0, 0}, {340, 100}, 56);
            Place(Find(*balance, "Holder/Gain"), {250, 0});
            if (GameObject* gain = Find(*balance, "Holder/Gain")) {
                Type(gain, 56, kGo, 200, TextAlignment::Left);
                Lift(*gain, {0, -4});
            }
        }
        // The lost turn's review on a card of its own under the banked coins, over the table.
        if (GameObject* review = Find(*finish, "Outcome/Review")) {
            Place(review, {0, 300}, {1000, 170});
            // Dark enough that the names over the seats behind it do not read through.
            Paint(*review, kReviewCard, "rounded:36").SetRaycastTarget(false);
            Type(review, 46, {1, 1, 1, 1}, 940);
        }
        // Below the speech bubble, which stays up over the table with the game's last word.
        Place(Find(*finish, "NextLevelHolder"), {0, -600});
        StyleButton(Find(*finish, "NextLevelHolder/NextLevelButton"), kGo, {560, 150}, 60);
        // After a lost table the two stand side by side, TRY AGAIN on the left, 20 apart and 20
        // in from the edges: the lost player's second chance first, going on where it always is.
        StyleButton(Find(*finish, "NextLevelHolder/TryAgainButton"), kAction, {460, 150}, 56);
        Place(Find(*finish, "NextLevelHolder/TryAgainButton"), {-290, 0});
        if (GameObject* outcome = Find(*finish, "Outcome"))
            if (auto* told = outcome->GetComponent<LevelOutcome>()) told->nextLevelBesideX = 240;
        // A day's table: its line to copy under the buttons, in the free floor below the table.
        Place(Find(*finish, "Daily"), {0, -760}, {1, 1});
        Type(Find(*finish, "Daily/DailyLine"), 46, kInk, 980);
        StyleButton(Find(*finish, "Daily/CopyButton"), kAction, {440, 120}, 44);
        Place(Find(*finish, "Daily/CopyButton"), {0, -110});
    }
    StyleButton(Find(canvas, "SettingsButton"), kTrack, {220, 84}, 30);
    Place(Find(canvas, "SettingsButton"), {400, 870});
    if (GameObject* menu = Find(canvas, "SettingsMenu")) {
        Paint(*menu, {0.08f, 0.04f, 0.2f, 0.86f}, "");
        // Every entry in one column that fits the reference height, the quit button (hidden while
        // the menu is up) last so that it leaves no gap; the labels shrink to the buttons under large text.
        float y = 760;
        for (const char* name : {"SoundButton", "VibrationButton", "MoreTimeButton", "ReducedMotionButton",
                                 "LargeTextButton", "ColourSafeButton", "BritishButton", "StatsButton", "CloseButton",
                                 "QuitButton"}) {
            GameObject* b = Find(*menu, name);
            const std::string_view n(name);
            StyleButton(b, n == "CloseButton" ? kAction : n == "StatsButton" ? kGo : kKeyboardBack, {700, 132}, 50);
            if (b) Type(Find(*b, "Label"), 50, {1, 1, 1, 1}, 600);
            Place(b, {0, y});
            y -= n == "BritishButton" ? 186 : 166;
        }
    }
    if (GameObject* stats = Find(canvas, "StatsPanel")) {
        Paint(*stats, {0.08f, 0.04f, 0.2f, 0.98f}, "");
        Place(Find(*stats, "Title"), {0, 520});
        Type(Find(*stats, "Title"), 96, kGold, 900);
        float y = 300;
        for (const char* name : {"Words", "Longest", "Fastest", "Letters"}) {
            Place(Find(*stats, name), {0, y});
            Type(Find(*stats, name), 54, {1, 1, 1, 1}, 960);
            y -= 130;
        }
        Place(Find(*stats, "StatsCloseButton"), {0, -420});
        StyleButton(Find(*stats, "StatsCloseButton"), kAction, {560, 140}, 52);
    }
}

void StyleBracket(GameObject& canvas) {
    GameObject* screen = Find(canvas, "LookingForOpponents");
    if (!screen) return;
    // Over everything else of the canvas, the keyboard's anchor made above included: while the
    // bracket is up it is the only thing to look at or tap.
    screen->transform().SetSiblingIndex(canvas.transform().childCount() - 1);
    // Past the play area too, so a landscape window's sides dim with it; the taps it stops are
    // the table's, which waits under it.
    if (GameObject* bg = Find(*screen, "Background")) {
        Rect(*bg).SetSize({8000, 8000});
        Paint(*bg, kDim, "");
    }
    GameObject* container = Find(*screen, "Container");
    if (!container) return;
    // The column hangs from the top, on a board that grows with it: whatever a short bracket
    // leaves free stays the dimmed table, and the end screen's outcome under the board stays hidden
    // while the bracket is up, however few its rows.
    if (GameObject* column = Find(*container, "Column")) {
        Rect(*column).SetPivot({0.5f, 1});
        Place(column, {0, kBoardTop});
        Paint(*column, kBoard, "rounded:44");
        Lift(*column, {0, -10});
        if (auto* list = column->GetComponent<VerticalList>()) {
            list->SetSpacing(16);
            list->SetPadding(20);
        }
        if (auto* rows = Find(*column, "Rows"); rows && rows->GetComponent<VerticalList>())
            rows->GetComponent<VerticalList>()->SetSpacing(kRowSpacing);
        if (GameObject* header = Find(*column, "Header")) {
            Rect(*header).SetSize({kRowSize.x, 116});
            Type(Find(*header, "Caption"), 84, {1, 1, 1, 1}, 900);
            // The results hang their round's name on a ribbon (the bracket after a lost tournament too).
            if (GameObject* won = Find(*header, "RoundWon")) {
                Rect(*won).SetSize({820, 124});
                Paint(*won, kAction, "pill").SetRaycastTarget(false);
                Lift(*won);
            }
        }
    }
    Place(Find(*container, "ContinueButton"), {0, kContinueY});
    StyleButton(Find(*container, "ContinueButton"), kGo, {520, 140}, 56);
}

// The end of a tournament, on the finish panel with the finish menu's score and next-level button:
// the outcome over the score, the play-again button under the next-level one.
void StyleTournamentEnd(World& world, GameObject& canvas) {
    GameObject* end = Find(canvas, "FinishPanel/TournamentEnd");
    if (!end) return;
    // Lost, the bracket's board covers the outcome and the score while it is up (the board of
    // the shortest bracket, 4 rows, reaches down to y 320), and its continue button covers this one.
    Place(Find(*end, "Lost"), {0, kFinishTitleY});
    if (GameObject* label = Find(*end, "Lost/MadeItTo")) {
        Type(label, 66, {1, 1, 1, 1}, 900);
        Lift(*label, {0, -5});
    }
    if (GameObject* won = Find(*end, "Won")) {
        Place(won, {0, kFinishTitleY});
        GameObject& title = world.CreateObject("Title", &won->transform());
        Rect(title);
        title.AddComponent<Text>().SetText("CHAMPION!");
        Type(&title, 110, kGold, 980);
        Lift(title, {0, -7});
        // Gold on the light sky needs a darker shadow than white type does.
        title.GetComponent<Shadow>()->SetEffectColor(Color(glm::vec3(kInk), 0.6f));
    }
    Place(Find(*end, "ContinueHolder"), {0, kContinueY});
    StyleButton(Find(*end, "ContinueHolder/PlayAgainButton"), kAction, {480, 130}, 52);
}

}  // namespace

void Apply(World& world, GameObject& canvas) {
    StyleKeyboard(world, canvas);
    StyleHud(canvas);
    StyleStart(canvas);
    StyleBubble(canvas);
    StylePanels(canvas);
    StyleBracket(canvas);
    StyleTournamentEnd(world, canvas);
    ScreenMarks::Apply(world, canvas);
    // The menu and the figures it opens over everything, the bracket and the bubble included.
    for (const char* name : {"SettingsMenu", "StatsPanel"})
        if (GameObject* top = Find(canvas, name)) top->transform().SetSiblingIndex(canvas.transform().childCount() - 1);
}

void StyleStartRowButton(GameObject& button) { StyleButton(&button, kAction, {300, 120}, 42); }

void StyleBracketRow(World& world, GameObject& row) {
    Rect(row).SetSize(kRowSize);
    // A card per row, and the highlight round it under the card, both behind the row's contents.
    GameObject& card = Behind(world, row, "Card");
    Rect(card).SetSize(kRowSize);
    Paint(card, kKey, "rounded:26").SetRaycastTarget(false);
    Lift(card, {0, -6});
    if (GameObject* border = Find(row, "Border")) {
        border->transform().SetSiblingIndex(0);
        Rect(*border).SetSize(kRowSize + glm::vec2(16));
        Paint(*border, kGold, "rounded:34").SetRaycastTarget(false);
    }
    // Left to right: rank, flag, name; the score at the right end.
    Place(Find(row, "Rank"), {-380, 0});
    Type(Find(row, "Rank"), 40, Color(glm::vec3(kInk), 0.6f), 76, TextAlignment::Right);
    // The player has no flag: the tile under it, in the player's colour, keeps the names in line
    // and marks the player's own row.
    if (GameObject* flag = Find(row, "Flag")) {
        GameObject& well = Behind(world, row, "FlagWell", flag->transform().GetSiblingIndex());
        Place(&well, {-304, 0}, kFlagShown - glm::vec2(6));
        Paint(well, Color(glm::vec3(kYou), 0.22f), "rounded:10").SetRaycastTarget(false);
        Place(flag, {-304, 0}, kFlagCell);
    }
    Place(Find(row, "Name"), {-232, 0});
    Type(Find(row, "Name"), 50, kInk, 470, TextAlignment::Left);
    if (GameObject* score = Find(row, "Score")) {
        Place(score, {382, 0}, {136, 58});
        Paint(*score, kChip, "pill").SetRaycastTarget(false);
        Type(Find(*score, "Value"), 44, kInk, 112);
    }
    // The strike-through runs over flag, name and score (the rank stays legible), drawn left to
    // right as it fills.
    Place(Find(row, "Lost"), {0, 0});
    if (GameObject* strike = Find(row, "Lost/StrikeThrough")) {
        Place(strike, {44, 0}, {792, 10});
        Paint(*strike, kRefusal, "pill").SetRaycastTarget(false);
    }
    if (auto* logic = row.GetComponent<LookingForOpponentsRow>()) logic->playerColor = kYou;
    row.AddComponent<PopIn>();
}

}  // namespace zorbel::ScreenLook
