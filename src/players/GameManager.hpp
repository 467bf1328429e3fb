#pragma once
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"

#include <string>

namespace zorbel {

class Text;

/// The keyboard's own demo, for trying the keyboard in a scene without the
/// game: the keys type into one text box and Enter copies it into the other.
/// When a scene holds one, every key button feeds it as well as the keyboard.
class GameManager : public Behaviour {
public:
    Ref<Text> textBox;
    Ref<Text> printBox;

    /// The demo the scene started last; null when none is alive.
    static GameManager* Instance();

    /// Appends the letter to the text box.
    void AddLetter(const std::string& letter);
    /// Removes the text box's last character, if it has one.
    void DeleteLetter();
    /// Moves the text box's text into the print box and empties the text box.
    void SubmitWord();

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace zorbel
