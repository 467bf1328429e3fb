#pragma once
#include "platform/core/Event.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/core/Ref.hpp"
#include "platform/tween/Sequence.hpp"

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

    /// Taps `word` and then Enter on the on-screen keys, as the pointing hand of the demo mode does:
    /// after 0.4 s one letter every 0.55 s (none for a doubled letter's move), then Enter 0.3 s
    /// later; each press takes the normal key path. The hand moves only when there is one.
    void SimulateTap(const std::string& word);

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
    /// Appends a hand move to the key (or the pause it takes, without a hand).
    void AppendMove(Sequence& taps, const KeyboardButtonController* key) const;
    /// Appends one half of a tap: the hand shrinking to `scale` (or the pause it takes).
    void AppendScale(Sequence& taps, float scale, double duration) const;

    float startDelay = 0.3f;
    float delay = 0.075f;
    float moveDuration = 0.2f;
    float tapScaleDuration = 0.1f;

    std::map<char32_t, Ref<KeyboardButtonController>> keyboardButtons_;
    Ref<KeyboardButtonController> enterKey_;
    Ref<KeyboardButtonController> deleteKey_;
    Connection validationListener_;
};

}  // namespace zorbel
