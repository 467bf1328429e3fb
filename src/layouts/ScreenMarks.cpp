#include "layouts/ScreenMarks.hpp"

#include "layouts/ScreenPalette.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/scene/World.hpp"
#include "platform/tween/Easing.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Shadow.hpp"
#include "platform/ui/Text.hpp"
#include "screens/Rotate.hpp"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace zorbel::ScreenMarks {
namespace {

using ScreenPalette::Find;
using ScreenPalette::kAction;
using ScreenPalette::kGo;
using ScreenPalette::kGold;
using ScreenPalette::kInk;
using ScreenPalette::kRefusal;
using ScreenPalette::kSoftShadow;
using ScreenPalette::Rect;

const Color kWhite{1, 1, 1, 1};
const Color kGoldEdge{0.86f, 0.56f, 0.10f, 1};
const Color kBombBody{0.17f, 0.14f, 0.30f, 1};

// The badges sit at the bubble's top corners: the count on the right, the verdict on the left.
constexpr glm::vec2 kVerdictAt{-300, 64};
constexpr float kVerdictSize = 84;
// Over the bubble's box and its pointer (up to 112 over the bubble's middle), clear of both.
constexpr glm::vec2 kToastAt{0, 196};

Image& Shape(World& w, Transform& parent, const char* name, glm::vec2 at, glm::vec2 size, const Color& color,
             const char* sprite, float degrees = 0) {
    GameObject& o = w.CreateObject(name, &parent);
    RectTransform& r = o.AddComponent<RectTransform>();
    r.SetAnchoredPosition(at);
    r.SetSize(size);
    if (degrees != 0) o.transform().SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
    Image& image = o.AddComponent<Image>();
    image.SetColor(color);
    image.SetSprite(sprite);
    image.SetRaycastTarget(false);
    return image;
}

// A round-ended line from `a` to `b`: the strokes of a tick or a cross.
void Stroke(World& w, Transform& parent, glm::vec2 a, glm::vec2 b, float width, const Color& color) {
    const glm::vec2 d = b - a;
    const float degrees = glm::degrees(std::atan2(d.y, d.x));
    Shape(w, parent, "Stroke", (a + b) * 0.5f, {glm::length(d) + width, width}, color, "pill", degrees);
}

void Tick(World& w, Transform& parent, float size, const Color& color) {
    const float s = size / 84;
    Stroke(w, parent, glm::vec2(-19, 1) * s, glm::vec2(-6, -13) * s, 12 * s, color);
    Stroke(w, parent, glm::vec2(-6, -13) * s, glm::vec2(20, 15) * s, 12 * s, color);
}

void Cross(World& w, Transform& parent, float size, const Color& color) {
    const float s = size / 84;
    Stroke(w, parent, glm::vec2(-15, -15) * s, glm::vec2(15, 15) * s, 12 * s, color);
    Stroke(w, parent, glm::vec2(-15, 15) * s, glm::vec2(15, -15) * s, 12 * s, color);
}

void Lift(GameObject& o, glm::vec2 by = {0, -6}) {
    Shadow* shadow = o.GetComponent<Shadow>();
    if (!shadow) shadow = &o.AddComponent<Shadow>();
    shadow->SetEffectColor(kSoftShadow);
    shadow->SetEffectDistance(by);
}

// A round badge with its symbol; the badge is the object the game shows and hides.
void Verdict(World& w, GameObject* mark, const Color& color, bool accepted) {
    if (!mark) return;
    Rect(*mark).SetAnchoredPosition(kVerdictAt);
    Rect(*mark).SetSize(glm::vec2(kVerdictSize));
    Image& disc = Shape(w, mark->transform(), "Disc", {0, 0}, glm::vec2(kVerdictSize), color, "circle");
    Lift(disc.gameObject());
    // A white ring round the disc parts it from the bubble's box whatever colour the box has.
    Shape(w, disc.transform(), "Ring", {0, 0}, glm::vec2(kVerdictSize - 12), {1, 1, 1, 0.25f}, "circle");
    Shape(w, disc.transform(), "Face", {0, 0}, glm::vec2(kVerdictSize - 20), color, "circle");
    if (accepted)
        Tick(w, disc.transform(), kVerdictSize, kWhite);
    else
        Cross(w, disc.transform(), kVerdictSize, kWhite);
    mark->AddComponent<Flash>();
}

// The marks and the reason ride with the bubble, which shows the word they are about: on the
// keyboard they would slide away with it as soon as a word is accepted.
void StyleValidation(World& w, GameObject& canvas) {
    GameObject* marks = Find(canvas, "KeyboardAnchor/Keyboard/Validation");
    GameObject* bubble = Find(canvas, "SpeechBubble");
    if (!marks || !bubble) return;
    marks->transform().SetParent(&bubble->transform(), false);
    Rect(*marks).SetAnchoredPosition({0, 0});
    Verdict(w, Find(*marks, "Correct"), kGo, true);
    Verdict(w, Find(*marks, "Wrong"), kRefusal, false);
    GameObject* message = Find(*marks, "Message");
    if (!message) return;
    Rect(*message).SetAnchoredPosition(kToastAt);
    Image& back = Shape(w, message->transform(), "Back", {0, 0}, {520, 96}, kRefusal, "pill");
    back.transform().SetSiblingIndex(0);
    Lift(back.gameObject(), {0, -8});
    if (GameObject* label = Find(*message, "Text")) {
        Rect(*label);
        if (auto* text = label->GetComponent<Text>()) {
            text->SetRaycastTarget(false);
            text->SetFontSize(48);
            text->SetColor(kWhite);
            text->SetMaxWidth(900);
            auto& fit = back.gameObject().AddComponent<FitToText>();
            fit.text = *text;
        }
    }
    auto& flash = message->AddComponent<Flash>();
    flash.hold = 2.4f;
}

// Every switch of the menu gets its box and tick, whatever the switch is for: the box always, the
// tick (the switch's check object) only while the switch is on.
void StyleSwitches(World& w, GameObject& canvas) {
    GameObject* menu = Find(canvas, "SettingsMenu");
    if (!menu) return;
    for (Transform* child : menu->transform().children()) {
        GameObject* check = Find(child->gameObject(), "Check");
        if (!check || !child->gameObject().GetComponent<Button>()) continue;
        const float right = Rect(child->gameObject()).size().x * 0.5f - 70;
        const glm::vec2 at{right, 0};
        Image& box = Shape(w, *child, "Box", at, {64, 64}, {1, 1, 1, 0.22f}, "rounded:16");
        box.transform().SetSiblingIndex(check->transform().GetSiblingIndex());
        Shape(w, box.transform(), "Inner", {0, 0}, {52, 52}, {0.12f, 0.07f, 0.28f, 0.35f}, "rounded:12");
        Rect(*check).SetAnchoredPosition(at);
        Rect(*check).SetSize({64, 64});
        Image& fill = Shape(w, check->transform(), "Fill", {0, 0}, {64, 64}, kGo, "rounded:16");
        Lift(fill.gameObject(), {0, -4});
        Tick(w, check->transform(), 80, kWhite);
        // The name moves left so it and the box read as one switch, and shrinks (large text) before
        // it reaches the box.
        if (GameObject* label = Find(child->gameObject(), "Label")) {
            constexpr float kLabelX = -40, kGap = 16;
            Rect(*label).SetAnchoredPosition({kLabelX, 0});
            if (auto* text = label->GetComponent<Text>())
                text->SetMaxWidth(2 * (at.x - 32 - kGap - kLabelX));
        }
    }
    // Over everything, the bubble and the bracket included, and over the whole window.
    menu->transform().SetSiblingIndex(canvas.transform().childCount() - 1);
    if (!Find(*menu, "Dim")) {
        Image& dim = Shape(w, menu->transform(), "Dim", {0, 0}, {8000, 8000}, {0.08f, 0.04f, 0.2f, 0.78f}, "");
        dim.transform().SetSiblingIndex(0);
        // The dim takes the taps that would reach the table or the keys under the menu.
        dim.SetRaycastTarget(true);
        if (auto* own = menu->GetComponent<Image>()) own->SetColor({0, 0, 0, 0});
    }
}

// A white hand with an ink edge, its fingertip at its own origin, so that the hand's place is
// where it presses and a tap shrinks it towards the key.
void StyleHand(World& w, GameObject& canvas) {
    GameObject* scale = Find(canvas, "KeyboardAnchor/Keyboard/TutorialHand/Scale");
    if (!scale) return;
    struct Part {
        const char* name;
        glm::vec2 at, size;
        const char* sprite;
        float degrees;
    };
    const Part parts[] = {
        {"Finger", {0, -56}, {42, 116}, "pill", 0},
        {"Palm", {30, -150}, {124, 118}, "rounded:40", 0},
        {"Knuckle1", {40, -112}, {36, 60}, "pill", 0},
        {"Knuckle2", {70, -118}, {36, 58}, "pill", 0},
        {"Knuckle3", {96, -128}, {34, 52}, "pill", 0},
        {"Thumb", {-20, -150}, {36, 84}, "pill", 42},
    };
    Transform& drawing = w.CreateObject("Drawing", &scale->transform()).transform();
    drawing.SetLocalRotation(glm::angleAxis(glm::radians(-18.0f), glm::vec3(0, 0, 1)));
    Lift(Shape(w, drawing, "Shade", {30, -120}, {150, 200}, {0, 0, 0, 0}, "rounded:60").gameObject(), {0, -10});
    for (const Part& p : parts) Shape(w, drawing, "Edge", p.at, p.size + glm::vec2(12), kInk, p.sprite, p.degrees);
    Shape(w, drawing, "CuffEdge", {34, -224}, glm::vec2(134, 44) + glm::vec2(12), kInk, "rounded:14");
    for (const Part& p : parts) Shape(w, drawing, p.name, p.at, p.size, kWhite, p.sprite, p.degrees);
    // The folds between the fingers, so the fist reads as fingers and not a mitten.
    for (float x : {55.0f, 83.0f}) Shape(w, drawing, "Fold", {x, -104}, {4, 34}, Color(glm::vec3(kInk), 0.5f), "pill");
    Shape(w, drawing, "Cuff", {34, -224}, {134, 44}, kAction, "rounded:14");
}

// A round bomb with its fuse and spark, marking on the bar where this round's turn starts.
void StyleTimerBomb(World& w, GameObject& canvas) {
    GameObject* icon = Find(canvas, "InGamePanel/BombTimer/Bar/IconTrack/BombIcon");
    if (!icon) return;
    Rect(*icon).SetSize({72, 72});
    Transform& t = icon->transform();
    Shape(w, t, "Fuse", {15, 27}, {12, 30}, {0.80f, 0.62f, 0.40f, 1}, "pill", -35);
    Image& body = Shape(w, t, "Body", {0, 0}, {60, 60}, kBombBody, "circle");
    Lift(body.gameObject(), {0, -4});
    Shape(w, t, "Cap", {10, 20}, {24, 16}, kBombBody, "rounded:5", -35);
    Shape(w, t, "Glint", {-11, 11}, {16, 16}, {1, 1, 1, 0.55f}, "circle");
    // A four-pointed spark that turns while the fuse burns.
    Image& spark = Shape(w, t, "Spark", {24, 42}, {26, 26}, {0, 0, 0, 0}, "");
    Shape(w, spark.transform(), "Ray", {0, 0}, {30, 9}, kGold, "pill");
    Shape(w, spark.transform(), "Ray", {0, 0}, {9, 30}, kGold, "pill");
    Shape(w, spark.transform(), "Core", {0, 0}, {12, 12}, kWhite, "circle");
    spark.gameObject().AddComponent<Rotate>().eulerAngles = {0, 0, -240};
    // The development readout of the bar's fraction sits right of the bar, where the screen is free.
    if (GameObject* seconds = Find(canvas, "InGamePanel/BombTimer/Bar/Seconds")) {
        Rect(*seconds).SetAnchoredPosition({300, -40});
        if (auto* text = seconds->GetComponent<Text>()) {
            text->SetFontSize(28);
            text->SetColor({1, 1, 1, 0.9f});
        }
    }
}

}  // namespace

void Flash::OnEnable() {
    // The look the builder gave each graphic is the one a flash returns to.
    for (Graphic* g : gameObject().GetComponentsInChildren<Graphic>(true)) {
        const bool known = std::any_of(graphics_.begin(), graphics_.end(), [g](const auto& p) { return p.first.get() == g; });
        if (!known) graphics_.emplace_back(Ref<Graphic>(*g), g->alpha());
    }
    elapsed_ = 0;
    Apply();
}

void Flash::OnDisable() {
    for (auto& [graphic, alpha] : graphics_)
        if (graphic) graphic->SetAlpha(alpha);
    transform().SetLocalScale(glm::vec3(1));
}

void Flash::Update() {
    elapsed_ += static_cast<float>(world().clock().deltaTime());
    Apply();
}

void Flash::Apply() {
    const float grown = pop > 0 ? std::min(1.0f, elapsed_ / pop) : 1.0f;
    transform().SetLocalScale(glm::vec3(static_cast<float>(Easing::Evaluate(Ease::OutBack, grown))));
    const float strength = elapsed_ <= hold ? 1 : fade > 0 ? std::max(0.0f, 1 - (elapsed_ - hold) / fade) : 0;
    for (auto& [graphic, alpha] : graphics_)
        if (graphic) graphic->SetAlpha(alpha * strength);
}

void FitToText::LateUpdate() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect || !text) return;
    const float width = std::max(minWidth, text->bounds().width + margin);
    if (rect->size().x != width) rect->SetSize({width, rect->size().y});
}

void Apply(World& world, GameObject& canvas) {
    StyleValidation(world, canvas);
    StyleSwitches(world, canvas);
    StyleHand(world, canvas);
    StyleTimerBomb(world, canvas);
}

Text& ChestBadge(World& w, GameObject& badge) {
    Rect(badge).SetSize({116, 50});
    Image& back = Shape(w, badge.transform(), "Back", {0, 0}, {116, 50}, kWhite, "pill");
    Lift(back.gameObject(), {0, -4});
    Image& coin = Shape(w, badge.transform(), "Coin", {-32, 0}, {40, 40}, kGoldEdge, "circle");
    Shape(w, coin.transform(), "Face", {0, 1}, {32, 32}, kGold, "circle");
    Shape(w, coin.transform(), "Inner", {0, 1}, {20, 20}, {1, 0.88f, 0.45f, 1}, "circle");
    Shape(w, coin.transform(), "Glint", {-6, 8}, {8, 8}, {1, 1, 1, 0.8f}, "circle");
    GameObject& number = w.CreateObject("Count", &badge.transform());
    Rect(number).SetAnchoredPosition({18, 0});
    Text& text = number.AddComponent<Text>();
    text.SetRaycastTarget(false);
    text.SetFontSize(36);
    text.SetColor(kInk);
    text.SetMaxWidth(90);
    text.SetText("0");
    return text;
}

}  // namespace zorbel::ScreenMarks
