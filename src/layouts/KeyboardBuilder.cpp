/*
 * Builds the on-screen keyboard as a tree: a container, three rows under it, and in each row its
 * keys with a fill and a label. Every key gets the shared keyboard controller, and its button
 * forwards a click to the key's own component. Positions are worked out from the key size, so rows
 * of different lengths stay centred.
 */
#include "layouts/KeyboardBuilder.hpp"

#include "platform/scene/World.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "players/KeyboardButtonController.hpp"
#include "players/KeyboardController.hpp"

#include <string>

namespace zorbel {
namespace {

// The widest rows come to 10 * 96 = 960, which fits the container's 1080; a wider key must keep
// within that.
constexpr float keyWidth = 96;
constexpr float keyHeight = 130;

enum class KeyKind { Letter, Delete, Enter };

// x is the middle of the key, not its left edge, so callers must allow for the extra width of an
// action key.
KeyboardButtonController& AddKey(World& w, Transform& row, KeyboardController& keyboard, const std::string& label,
                                 KeyKind kind, float x) {
    GameObject& key = w.CreateObject("Key " + label, &row);
    auto& rect = key.AddComponent<RectTransform>();
    rect.SetSize({kind == KeyKind::Letter ? keyWidth : keyWidth * 1.5f, keyHeight});
    rect.SetAnchoredPosition({x, 0});
    auto& controller = key.AddComponent<KeyboardButtonController>();
    controller.keyboardController = keyboard;
    controller.containerBorderImage = key.AddComponent<Image>();
    GameObject& fill = w.CreateObject("Fill", &key.transform());
    controller.containerFillImage = fill.AddComponent<Image>();
    GameObject& text = w.CreateObject("Label", &key.transform());
    Text& labelText = text.AddComponent<Text>();
    labelText.SetText(label);
    // An action key has no letter text, which is how a key's label tells the two apart.
    if (kind == KeyKind::Letter)
        controller.containerText = labelText;
    else
        controller.containerActionText = labelText;
    auto& button = key.AddComponent<Button>();
    // The click handler holds a Ref and tests it, so a click does nothing once the key's component
    // is gone.
    Ref<KeyboardButtonController> target(controller);
    button.onClick.Subscribe(key.token(), [target, kind] {
        if (!target) return;
        if (kind == KeyKind::Letter) target->AddLetter();
        if (kind == KeyKind::Delete) target->DeleteLetter();
        if (kind == KeyKind::Enter) target->SubmitWord();
    });
    return controller;
}

GameObject& AddRow(World& w, GameObject& keyboardObject, KeyboardController& keyboard, int r) {
    GameObject& row = w.CreateObject("Row " + std::to_string(r + 1), &keyboardObject.transform());
    // Rows 0, 1 and 2 sit at 140, 0 and -140, leaving a gap of 10 between keys 130 high.
    row.AddComponent<RectTransform>().SetAnchoredPosition({0, 140.0f * (1 - r)});
    const std::string letters = KeyboardBuilder::rows[r];
    const bool last = r == 2;
    // The two action keys are 1.5 letters wide each, hence the 3 extra widths: 7 * 96 + 288 = 960,
    // the same as the top row.
    const float width = letters.size() * keyWidth + (last ? 3 * keyWidth : 0);
    float x = -width / 2 + keyWidth / 2;
    if (last) {
        // x is the middle of a normal key, so a key half a letter wider shifts by a quarter. In
        // the last row x starts at -432, Delete is centred at -408 and spans -480 to -336, and the
        // first letter then begins at -336.
        AddKey(w, row.transform(), keyboard, KeyboardController::deleteLabel, KeyKind::Delete, x + keyWidth / 4);
        x += keyWidth * 1.5f;
    }
    for (char c : letters) {
        AddKey(w, row.transform(), keyboard, std::string(1, c), KeyKind::Letter, x);
        x += keyWidth;
    }
    if (last) AddKey(w, row.transform(), keyboard, KeyboardController::enterLabel, KeyKind::Enter, x + keyWidth / 4);
    return row;
}

}  // namespace

KeyboardBuilder::Keyboard KeyboardBuilder::Build(World& world, Transform& parent) {
    GameObject& object = world.CreateObject("Keyboard", &parent);
    auto& container = object.AddComponent<RectTransform>();
    container.SetSize({1080, 450});
    // Added before the rows, because each key is given this controller as it is made.
    auto& keyboard = object.AddComponent<KeyboardController>();
    keyboard.smallAlphaRow1 = AddRow(world, object, keyboard, 0);
    keyboard.smallAlphaRow2 = AddRow(world, object, keyboard, 1);
    keyboard.smallAlphaRow3 = AddRow(world, object, keyboard, 2);
    return {&keyboard, &container};
}

}  // namespace zorbel
