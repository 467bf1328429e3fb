#pragma once
#include "platform/event/Event.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Ref.hpp"

#include <map>
#include <string>

namespace zorbel {

class KeyboardButtonController;
class KeyboardController;
class RectTransform;
class SpeechBubble;
class Text;
class Transform;
class Zorbel;
class ZorbelPlayer;

/// The game's end of the on-screen keyboard. It lives in the main scene for
/// the whole run and takes the keyboard's three events: it passes them to the
/// human seat of the current level's controller, and only while that seat
/// holds the bomb and the controller waits for input, so taps before a game,
/// between turns, during a computer's turn or after it are dropped. It marks
/// each submitted word as accepted or rejected and shows why a word was
/// rejected. A development build also reads the physical keyboard.
///
/// The controller is held as a reference that reads as absent once the level
/// is unloaded, so keys after that reach no seat.
class KeyboardInput : public Behaviour {
public:
    Ref<SpeechBubble> speechBubble;
    Ref<Zorbel> zorbel;
    Ref<GameObject> validateInputCorrect;
    Ref<GameObject> validateInputWrong;
    Ref<GameObject> validationMessageContainer;
    Ref<Text> validationMessage;
    Ref<RectTransform> keyboardHolder;
    Ref<RectTransform> tutorialHand;
    Ref<Transform> tutorialHandScale;

    /// Types the key on the human seat while the controller waits for input.
    void OnKeyPressed(const std::string& key);
    /// Submits the human seat's word while the controller waits for input.
    void OnKeyboardSubmit();
    /// Deletes the human seat's last letter while the controller waits for input.
    void OnKeyboardDelete();

    /// Takes the keyboard's three events, for as long as both live; the layout calls it once per keyboard.
    void ListenTo(KeyboardController& keyboard);
    /// Listens to `zorbel`'s word results; a later call for another level drops the earlier level's subscription.
    void AddListeners();
    /// Shows the result of a submission: the matching mark and, for a rejection with a reason, the reason.
    void OnWordValidation(bool result, const std::string& message);
    /// Hides both marks and the message.
    void HideValidation();
    /// Clears what the last submission showed.
    void ResetWord();

    /// The letter keys by character; filled when the component starts, in the demo mode only.
    const std::map<char32_t, Ref<KeyboardButtonController>>& keyboardButtons() const { return keyboardButtons_; }
    /// The Enter key; found in the demo mode only.
    KeyboardButtonController* enterKey() const { return enterKey_.get(); }
    /// The Delete key; found in the demo mode only.
    KeyboardButtonController* deleteKey() const { return deleteKey_.get(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    ZorbelPlayer* SeatTakingKeys() const;
    void BuildKeyMap();
    void ReadPhysicalKeyboard();

    std::map<char32_t, Ref<KeyboardButtonController>> keyboardButtons_;
    Ref<KeyboardButtonController> enterKey_;
    Ref<KeyboardButtonController> deleteKey_;
    Connection validationListener_;
};

}  // namespace zorbel
