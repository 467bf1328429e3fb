#include "players/KeyboardInput.hpp"

#include "game/Zorbel.hpp"
#include "platform/scene/World.hpp"
#include "platform/scene/TransformTweens.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "players/CPIVideoController.hpp"
#include "players/KeyboardButtonController.hpp"
#include "players/KeyboardController.hpp"
#include "players/ZorbelPlayer.hpp"
#include "words/Utf8.hpp"

#include <algorithm>
#include <iterator>

namespace zorbel {
namespace {

// The text's only character when it is one letter; 0 otherwise.
char32_t SingleLetter(const std::string& text) {
    const std::u32string codes = utf8::Decode(text);
    return codes.size() == 1 && utf8::IsLetter(codes[0]) ? codes[0] : U'\0';
}

}  // namespace

void KeyboardInput::Start() {
    HideValidation();
    if (CPIVideoController::isEnabled()) BuildKeyMap();
}

void KeyboardInput::Update() {
    // The physical keyboard is a developer's convenience; a player's build takes the screen's keys only.
    const Application& app = world().application();
    if (app.isEditor() || app.isDebugBuild()) ReadPhysicalKeyboard();
}

void KeyboardInput::OnDestroy() { validationListener_.Disconnect(); }

ZorbelPlayer* KeyboardInput::SeatTakingKeys() const {
    Zorbel* controller = zorbel.get();
    if (!controller || controller->currentState() != Zorbel::State::WaitingForInput) return nullptr;
    // During a computer's turn the keys would write into the bubble the computer is typing in,
    // and into the word the human starts the next turn with.
    ZorbelPlayer* human = AsPlayer(controller->actualPlayer());
    return human && controller->currentPlayer() == human ? human : nullptr;
}

void KeyboardInput::OnKeyPressed(const std::string& key) {
    if (ZorbelPlayer* seat = SeatTakingKeys()) seat->PlayerTypedLetter(key);
}

void KeyboardInput::OnKeyboardSubmit() {
    if (ZorbelPlayer* seat = SeatTakingKeys()) seat->PlayerSubmitWord();
}

void KeyboardInput::OnKeyboardDelete() {
    if (ZorbelPlayer* seat = SeatTakingKeys()) seat->PlayerDeletedLetter();
}

void KeyboardInput::ListenTo(KeyboardController& keyboard) {
    keyboard.OnKeyPressed.Subscribe(token(), [this](const std::string& key) { OnKeyPressed(key); });
    keyboard.OnDelete.Subscribe(token(), [this] { OnKeyboardDelete(); });
    keyboard.OnSubmit.Subscribe(token(), [this] { OnKeyboardSubmit(); });
}

void KeyboardInput::AddListeners() {
    validationListener_.Disconnect();
    Zorbel* controller = zorbel.get();
    if (!controller) return;
    validationListener_ = controller->OnWordValidation.Subscribe(
        [this](bool result, const std::string& message) { OnWordValidation(result, message); });
}

void KeyboardInput::OnWordValidation(bool result, const std::string& message) {
    // Each result is shown anew, so a second refusal in a row is told as plainly as the first.
    SetShown(validateInputCorrect, false);
    SetShown(validateInputWrong, false);
    SetShown(validateInputCorrect, result);
    SetShown(validateInputWrong, !result);
    // An accepted word leaves the last reason up; the next HideValidation takes it down.
    if (result || message.empty()) return;
    if (validationMessage) validationMessage->SetText(message);
    SetShown(validationMessageContainer, false);
    SetShown(validationMessageContainer, true);
}

void KeyboardInput::HideValidation() {
    SetShown(validateInputCorrect, false);
    SetShown(validateInputWrong, false);
    SetShown(validationMessageContainer, false);
}

void KeyboardInput::ResetWord() { HideValidation(); }

void KeyboardInput::BuildKeyMap() {
    if (tutorialHand) tutorialHand->gameObject().SetActive(false);
    keyboardButtons_.clear();
    if (!keyboardHolder) return;
    // Only keys on rows shown now are collected: the small letters the demo words are made of.
    for (KeyboardButtonController* key :
         keyboardHolder->gameObject().GetComponentsInChildren<KeyboardButtonController>()) {
        const std::string label = key->label();
        if (label == "Enter")
            enterKey_ = Ref<KeyboardButtonController>(key);
        else if (label == "Delete")
            deleteKey_ = Ref<KeyboardButtonController>(key);
        else if (char32_t letter = SingleLetter(label))
            keyboardButtons_[letter] = Ref<KeyboardButtonController>(key);
    }
}

void KeyboardInput::SimulateTap(const std::string& word) {
    // The recording's level arrives after this component started, so the keys may not be mapped yet.
    if (keyboardButtons_.empty()) BuildKeyMap();
    Sequence taps = world().tweens().NewSequence(*this);
    Ref<RectTransform> hand = tutorialHand;
    taps.AppendCallback([hand] {
        if (hand) hand->gameObject().SetActive(true);
    });
    taps.AppendInterval(startDelay);
    AppendScale(taps, 1, tapScaleDuration);
    const std::u32string letters = utf8::Decode(word);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const auto found = keyboardButtons_.find(letters[i]);
        Ref<KeyboardButtonController> key = found != keyboardButtons_.end() ? found->second : Ref<KeyboardButtonController>();
        if (i == 0 || letters[i] != letters[i - 1]) {
            AppendMove(taps, key.get());
            taps.AppendInterval(delay);
        }
        AppendScale(taps, 0.85f, tapScaleDuration);
        const std::string letter = utf8::Encode(std::u32string(1, letters[i]));
        // A letter with no key of its own still reaches the seat by the keyboard's path.
        taps.AppendCallback([this, key, letter] { key ? key->AddLetter() : OnKeyPressed(letter); });
        AppendScale(taps, 1, tapScaleDuration);
        taps.AppendInterval(delay);
    }
    AppendMove(taps, enterKey_.get());
    AppendScale(taps, 0.85f, tapScaleDuration);
    Ref<KeyboardButtonController> enter = enterKey_;
    taps.AppendCallback([this, enter] { enter ? enter->SubmitWord() : OnKeyboardSubmit(); });
    AppendScale(taps, 1, tapScaleDuration);
    taps.AppendInterval(delay);
    AppendScale(taps, 0, 0.25);
    taps.OnComplete([hand] {
        if (hand) hand->gameObject().SetActive(false);
    });
}

void KeyboardInput::AppendMove(Sequence& taps, const KeyboardButtonController* key) const {
    if (!tutorialHand || !key || !keyboardHolder) {
        taps.AppendInterval(moveDuration);
        return;
    }
    glm::vec3 at = keyboardHolder->transform().InverseTransformPoint(key->transform().position());
    at.z = 0;
    taps.Append(TransformTweens::LocalMove(tutorialHand->transform(), at, moveDuration));
}

void KeyboardInput::AppendScale(Sequence& taps, float scale, double duration) const {
    if (!tutorialHandScale) {
        taps.AppendInterval(duration);
        return;
    }
    taps.Append(TransformTweens::Scale(*tutorialHandScale, glm::vec3(scale), duration));
}

void KeyboardInput::ReadPhysicalKeyboard() {
    Input& input = world().input();
    if (input.GetKeyDown(KeyCode::Return))
        OnKeyboardSubmit();
    else if (input.GetKeyDown(KeyCode::Backspace))
        OnKeyboardDelete();
    else if (SingleLetter(input.inputString()))
        OnKeyPressed(input.inputString());
}

}  // namespace zorbel
