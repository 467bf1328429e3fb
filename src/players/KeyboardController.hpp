#pragma once
#include "platform/core/Event.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/core/Ref.hpp"

#include <string>

namespace zorbel {

class KeyboardButtonController;

/// The on-screen keyboard as a whole: its rows of keys, the action keys that
/// switch between letters, digits and special characters, and the three
/// events a tap ends in. It knows nothing of the game; the scene wires its
/// events to whoever wants the keys.
///
/// Code that types without a finger (the autoplay bot, the terminal front end,
/// tests) calls PressKey, or KeyPressed, Delete and Submit directly: the keys
/// then take the same path as a tap from the key buttons on.
class KeyboardController : public Behaviour {
public:
    /// The label of the Enter key, which PressKey turns into Submit.
    static constexpr const char* enterLabel = "Enter";
    /// The label of the Delete key, which PressKey turns into Delete.
    static constexpr const char* deleteLabel = "Delete";

    Ref<GameObject> smallAlphaRow1, smallAlphaRow2, smallAlphaRow3;
    Ref<GameObject> capitalAlphaRow1, capitalAlphaRow2, capitalAlphaRow3;
    Ref<GameObject> numbers;
    Ref<GameObject> splCharsNum1, splCharsNum2;
    Ref<GameObject> splChars1, splChars2;
    Ref<GameObject> actionNumbers;
    Ref<GameObject> actionCapitalLetters;
    Ref<GameObject> actionSmallLetters;

    Event<const std::string&> OnKeyPressed;
    Event<> OnSubmit;
    Event<> OnDelete;

    /// Raises OnKeyPressed with the key's label.
    void KeyPressed(const std::string& key);
    /// Raises OnSubmit.
    void Submit();
    /// Raises OnDelete.
    void Delete();

    /// "Enter" submits, "Delete" deletes, anything else is a key label raised through OnKeyPressed.
    void PressKey(const std::string& key);
    /// The key on a shown row whose label is `label`, first in hierarchy order; null when none is shown.
    KeyboardButtonController* FindKey(const std::string& label) const;

    /// Shows the small letters and remembers that they were the last case shown.
    void ShowSmallLetters();
    /// Shows the capital letters and remembers that they were the last case shown.
    void ShowCapitalLetters();
    /// Shows the digits with the first page of special characters.
    void ShowSpecialCharsNum();
    /// Shows the digits with the second page of special characters.
    void ShowSpecialChars();

    /// Which letter case was shown last; the digits page leads back to it.
    bool isSmallLettersShown() const { return isSmallLettersShown_; }

private:
    void ShowLetterRows(bool small);
    void ShowCharacterRows(bool firstPage);
    void ShowActionKeys(bool numbersKey, bool smallKey, bool capitalKey);

    bool isSmallLettersShown_ = true;
};

}  // namespace zorbel
