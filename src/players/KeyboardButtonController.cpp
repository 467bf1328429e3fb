/*
 * Forwards a key's taps and colours to whichever parts are wired to it. The demo is looked up anew
 * at each tap and does not depend on the keyboard reference, so a key can feed both, one or
 * neither. References are tested before use, so a layout may leave out parts such as the icon.
 */
#include "players/KeyboardButtonController.hpp"

#include "players/GameManager.hpp"
#include "players/KeyboardController.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace zorbel {

void KeyboardButtonController::AddLetter() {
    // Only the letter text is typed, never the action text that label() falls back to; without
    // containerText an empty string is sent on.
    const std::string letter = containerText ? containerText->text() : std::string();
    if (GameManager* demo = GameManager::Instance()) demo->AddLetter(letter);
    if (keyboardController) keyboardController->KeyPressed(letter);
}

void KeyboardButtonController::DeleteLetter() {
    if (GameManager* demo = GameManager::Instance()) demo->DeleteLetter();
    if (keyboardController) keyboardController->Delete();
}

void KeyboardButtonController::SubmitWord() {
    if (GameManager* demo = GameManager::Instance()) demo->SubmitWord();
    if (keyboardController) keyboardController->Submit();
}

std::string KeyboardButtonController::label() const {
    // An empty letter text counts as none, so an action key may keep a blank containerText.
    if (containerText && !containerText->text().empty()) return containerText->text();
    return containerActionText ? containerActionText->text() : std::string();
}

void KeyboardButtonController::SetContainerBorderColor(const Color& color) {
    if (containerBorderImage) containerBorderImage->SetColor(color);
}

void KeyboardButtonController::SetContainerFillColor(const Color& color) {
    if (containerFillImage) containerFillImage->SetColor(color);
}

void KeyboardButtonController::SetContainerTextColor(const Color& color) {
    if (containerText) containerText->SetColor(color);
}

void KeyboardButtonController::SetContainerActionTextColor(const Color& color) {
    if (containerActionText) containerActionText->SetColor(color);
    if (containerIcon) containerIcon->SetColor(color);
}

}  // namespace zorbel
