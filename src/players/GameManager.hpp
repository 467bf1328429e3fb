#pragma once
#include "platform/scene/Service.hpp"
#include "platform/core/Ref.hpp"

#include <string>

namespace zorbel {

class Text;

/// The keyboard's own demo, for trying the keyboard in a scene without the
/// game: the keys type into one text box and Enter copies it into the other.
/// When a scene holds one, every key button feeds it as well as the keyboard.
class GameManager : public Service<GameManager> {
public:
    Ref<Text> textBox;
    Ref<Text> printBox;

    /// Appends the letter to the text box.
    void AddLetter(const std::string& letter);
    /// Removes the text box's last character, if it has one.
    void DeleteLetter();
    /// Moves the text box's text into the print box and empties the text box.
    void SubmitWord();

protected:
    // A scene's demo takes over from an older one only once it starts.
    void Awake() override {}
    void Start() override;
};

}  // namespace zorbel
