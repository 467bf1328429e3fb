/*
 * Turns key presses into three events and changes pages by showing and hiding rows. ShowLetterRows
 * and ShowCharacterRows each set all eleven rows and then the three action keys, so the result
 * does not depend on the page shown before. A row added to the keyboard therefore has to be set in
 * both.
 */
#include "players/KeyboardController.hpp"

#include "players/KeyboardButtonController.hpp"

namespace zorbel {
void KeyboardController::KeyPressed(const std::string& key) { OnKeyPressed.Raise(key); }

void KeyboardController::Submit() { OnSubmit.Raise(); }

void KeyboardController::Delete() { OnDelete.Raise(); }

void KeyboardController::PressKey(const std::string& key) {
    // The match is exact: "enter" in small letters would go out as an ordinary key.
    if (key == enterLabel)
        Submit();
    else if (key == deleteLabel)
        Delete();
    else
        KeyPressed(key);
}

KeyboardButtonController* KeyboardController::FindKey(const std::string& label) const {
    // The search covers the page on show, so the same label can be found on one page and give null
    // on another.
    for (KeyboardButtonController* key : gameObject().GetComponentsInChildren<KeyboardButtonController>())
        if (key->label() == label) return key;
    return nullptr;
}

void KeyboardController::ShowSmallLetters() {
    isSmallLettersShown_ = true;
    ShowLetterRows(true);
}

void KeyboardController::ShowCapitalLetters() {
    isSmallLettersShown_ = false;
    ShowLetterRows(false);
}

// The character pages leave isSmallLettersShown_ alone, since it must still tell which letters to
// return to.
void KeyboardController::ShowSpecialCharsNum() { ShowCharacterRows(true); }

void KeyboardController::ShowSpecialChars() { ShowCharacterRows(false); }

void KeyboardController::ShowLetterRows(bool small) {
    for (const Ref<GameObject>* row : {&smallAlphaRow1, &smallAlphaRow2, &smallAlphaRow3}) SetShown(*row, small);
    for (const Ref<GameObject>* row : {&capitalAlphaRow1, &capitalAlphaRow2, &capitalAlphaRow3})
        SetShown(*row, !small);
    for (const Ref<GameObject>* row : {&numbers, &splCharsNum1, &splCharsNum2, &splChars1, &splChars2})
        SetShown(*row, false);
    // A letter page offers only the way to the digits; both case keys are hidden.
    ShowActionKeys(true, false, false);
}

void KeyboardController::ShowCharacterRows(bool firstPage) {
    for (const Ref<GameObject>* row : {&smallAlphaRow1, &smallAlphaRow2, &smallAlphaRow3, &capitalAlphaRow1,
                                       &capitalAlphaRow2, &capitalAlphaRow3})
        SetShown(*row, false);
    SetShown(numbers, true);
    SetShown(splCharsNum1, firstPage);
    SetShown(splCharsNum2, firstPage);
    SetShown(splChars1, !firstPage);
    SetShown(splChars2, !firstPage);
    // The way back from the digits is the case the player left.
    ShowActionKeys(false, isSmallLettersShown_, !isSmallLettersShown_);
}

// Both callers pass exactly one true, so one action key shows at a time: after capitals, the
// character pages pass false, false, true.
void KeyboardController::ShowActionKeys(bool numbersKey, bool smallKey, bool capitalKey) {
    SetShown(actionNumbers, numbersKey);
    SetShown(actionSmallLetters, smallKey);
    SetShown(actionCapitalLetters, capitalKey);
}

}  // namespace zorbel
