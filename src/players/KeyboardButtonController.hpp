#pragma once
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Color.hpp"

#include <string>

namespace zorbel {

class Image;
class KeyboardController;
class Text;

/// One key of the on-screen keyboard: its pictures, its label, and the three
/// things a key can do when its button is tapped (type its label, delete,
/// submit). The layout wires the key's Button to one of AddLetter,
/// DeleteLetter or SubmitWord; each passes the tap to the keyboard demo when
/// one is in the scene and then to the keyboard.
class KeyboardButtonController : public Behaviour {
public:
    Ref<KeyboardController> keyboardController;
    Ref<Image> containerBorderImage;
    Ref<Image> containerFillImage;
    Ref<Image> containerIcon;
    Ref<Text> containerText;
    Ref<Text> containerActionText;

    /// Types the key's label (the text of `containerText`).
    void AddLetter();
    /// Deletes the last typed letter.
    void DeleteLetter();
    /// Submits the typed word.
    void SubmitWord();

    /// The key's label: the letter text, or the action text for a key without one.
    std::string label() const;

    /// Colours the border image.
    void SetContainerBorderColor(const Color& color);
    /// Colours the fill image.
    void SetContainerFillColor(const Color& color);
    /// Colours the label text.
    void SetContainerTextColor(const Color& color);
    /// Colours the action label and the icon together, as an action key shows one or the other.
    void SetContainerActionTextColor(const Color& color);
};

}  // namespace zorbel
