#include "layouts/ScreenLook.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Shadow.hpp"
#include "platform/ui/Text.hpp"

#include <glm/gtc/quaternion.hpp>

#include <string_view>

namespace zorbel::ScreenLook {
namespace {

const Color kInk{0.23f, 0.17f, 0.43f, 1};      // the dark purple of type on light keys
const Color kKey{1, 1, 1, 1};
const Color kKeyboardBack{0.33f, 0.24f, 0.62f, 0.92f};
const Color kAction{0.98f, 0.55f, 0.22f, 1};   // the orange of buttons that move the game on
const Color kGo{0.30f, 0.80f, 0.42f, 1};
const Color kTrack{0.12f, 0.07f, 0.28f, 0.35f};
const Color kSoftShadow{0.12f, 0.05f, 0.30f, 0.35f};

GameObject* Find(GameObject& root, std::string_view path) {
    Transform* t = root.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

RectTransform& Rect(GameObject& o) {
    if (auto* r = o.GetComponent<RectTransform>()) return *r;
    return o.AddComponent<RectTransform>();
}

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

void Type(GameObject* o, float size, const Color& color) {
    if (!o) return;
    if (auto* text = o->GetComponent<Text>()) {
        text->SetFontSize(size);
        text->SetColor(color);
    }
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

void StyleHud(GameObject& canvas) {
    GameObject* panel = Find(canvas, "InGamePanel");
    if (!panel) return;
    // Top down: level and coins, the timer bar, the rule line, the round's announcement; the
    // seats' names float in the scene just below.
    Place(Find(*panel, "RuleLabel"), {0, 722});
    Type(Find(*panel, "RuleLabel/Container/Rule"), 58, {1, 1, 1, 1});
    // The second announcement stays up all round and repeats what the rule line says as the
    // round opens, so it is a quiet subtitle rather than a second headline.
    Place(Find(*panel, "RoundStartLabel"), {0, 570});
    Type(Find(*panel, "RoundStartLabel/Text"), 38, {1, 1, 1, 0.85f});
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
    if (GameObject* score = Find(*panel, "ScoreLabel")) {
        Place(score, {-390, 870}, {240, 84});
        Paint(*score, kTrack, "pill");
        Type(Find(*score, "Score"), 46, {1, 0.86f, 0.3f, 1});
    }
}

void StyleBubble(GameObject& canvas) {
    GameObject* bubble = Find(canvas, "SpeechBubble");
    if (!bubble) return;
    Place(bubble, {0, -330});
    if (GameObject* box = Find(*bubble, "Container")) {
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
    if (GameObject* pointer = Find(*bubble, "Container/PointerRow/Pointer")) {
        Place(Find(*bubble, "Container/PointerRow"), {0, 95});
        Rect(*pointer).SetSize({34, 34});
        Paint(*pointer, {1, 1, 1, 1}, "rounded:6");
        pointer->transform().SetLocalRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1)));
    }
}

void StylePanels(GameObject& canvas) {
    StyleButton(Find(canvas, "StartPanel/TapToStart"), kGo, {560, 150}, 60);
    Place(Find(canvas, "StartPanel/TapToStart"), {0, -420});
    if (GameObject* finish = Find(canvas, "FinishPanel")) {
        Place(Find(*finish, "ScoreHolder"), {0, 380});
        Type(Find(*finish, "ScoreHolder/Score"), 150, {1, 1, 1, 1});
        Place(Find(*finish, "NextLevelHolder"), {0, -420});
        StyleButton(Find(*finish, "NextLevelHolder/NextLevelButton"), kGo, {560, 150}, 60);
        Place(Find(*finish, "TournamentEnd/ContinueHolder"), {0, -620});
        StyleButton(Find(*finish, "TournamentEnd/ContinueHolder/PlayAgainButton"), kAction, {480, 130}, 52);
    }
    StyleButton(Find(canvas, "SettingsButton"), kTrack, {220, 84}, 30);
    Place(Find(canvas, "SettingsButton"), {400, 870});
    if (GameObject* menu = Find(canvas, "SettingsMenu")) {
        Paint(*menu, {0.08f, 0.04f, 0.2f, 0.75f}, "");
        float y = 300;
        for (const char* name : {"SoundButton", "VibrationButton", "QuitButton", "CloseButton"}) {
            GameObject* b = Find(*menu, name);
            StyleButton(b, std::string_view(name) == "CloseButton" ? kAction : kKeyboardBack, {560, 140}, 52);
            Place(b, {0, y});
            y -= 200;
        }
    }
    if (GameObject* bracket = Find(canvas, "LookingForOpponents/Container")) {
        Type(Find(*bracket, "Caption"), 72, {1, 1, 1, 1});
        Place(Find(*bracket, "Caption"), {0, 700});
        Place(Find(*bracket, "ContinueButton"), {0, -700});
        StyleButton(Find(*bracket, "ContinueButton"), kGo, {520, 140}, 56);
    }
}

}  // namespace

void Apply(World& world, GameObject& canvas) {
    StyleKeyboard(world, canvas);
    StyleHud(canvas);
    StyleBubble(canvas);
    StylePanels(canvas);
}

}  // namespace zorbel::ScreenLook
