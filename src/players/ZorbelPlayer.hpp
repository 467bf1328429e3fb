#pragma once
// One seat at the table, human or computer. The controller hands it the bomb
// with two callbacks; a human seat grows its word from the keyboard's letters
// and checks it on submission against the rules, the dictionaries and the
// game's word history, while a computer seat thinks, picks a word, may mistype
// and correct it, and types it by itself. Either way the word comes back
// through the same callbacks. The seat also owns its presentation: the bomb in
// its hands, the selection marker, the name label, the word display, the coin
// chest and the fall when the bomb goes off.
#include "game/PlayerColors.hpp"
#include "game/ZorbelSeat.hpp"
#include "players/CoinChest.hpp"
#include "platform/routine/Routine.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/tween/Tween.hpp"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zorbel {

class GameObject;
class Transform;
class Text;
class SpriteRenderer;
class SpeechBubble;
class PlayerAnimationsStates;
class ZorbelPlayerAutoInput;
struct PlayerDetails;

class ZorbelPlayer : public ZorbelSeat {
public:
    /// Colour of a starting letter that is shown but not typed yet.
    static constexpr const char* greyColorHex = "#808080";

    Ref<Transform> bombParent;
    Ref<Transform> scaleContainer;
    Ref<GameObject> selectedContainer;
    Ref<GameObject> selectedIndicator;
    Ref<Text> nameLabel;
    Ref<PlayerAnimationsStates> animationsStates;
    Ref<Transform> followTarget;
    Ref<Transform> lookAtTarget;
    bool personalSpeechBubble = false;
    /// The main scene's bubble, which shows the bomb holder's word; the level wiring hands it over
    /// as the seat is placed. A seat with its own bubble still plays the letter change on this one.
    Ref<SpeechBubble> sharedBubble;
    Ref<Transform> lastWordContainer;
    Ref<SpriteRenderer> lastWordBg;
    Ref<Text> lastWordLabel;
    PlayerColors::PlayerColor myColor;
    Ref<CoinChest> coinToChestAnimator;
    Ref<ZorbelPlayerAutoInput> autoInput;
    int colorSetIndex = -1;

    /// True until the seat blows up.
    bool isActiveInGame() const override { return isActiveInGame_; }
    /// The last word this seat got accepted, lower case; empty after a reset.
    const std::string& lastWord() const { return lastWord_; }

    /// Prepares the seat for a game; the seating calls it once index, isAi, details and controller are set.
    void InitializeDetails() override;
    /// Shows the participant's display name on the name label.
    void SetName(const std::string& name) override;
    /// Keeps the seat's colour record; nothing on the model is recoloured.
    void SetColor(const PlayerColors::PlayerColor& c) { myColor = c; }
    /// Starts the seat's turn: takes the bomb into its hands and keeps the callbacks for its word.
    void ReceiveBomb(GameObject& bomb, CorrectWordCallback correct, WrongWordCallback wrong) override;
    /// Appends a typed key; blank keys and keys past the longest word of the dictionaries are ignored,
    /// and the starting letter is put in front if it was left out.
    void PlayerTypedLetter(const std::string& c);
    /// Drops the last letter; deleting the only letter brings back the grey starting letter.
    void PlayerDeletedLetter();
    /// Checks the typed word (rules, then dictionary, then history) and reports it through a callback.
    void PlayerSubmitWord();
    /// Whether the typed word would be accepted now; `current` gets it in lower case.
    bool IsCurrentWordValid(std::string& current) const override;
    /// Accepts the typed word without checking it again; for a valid word left unsubmitted at the timer's end.
    void AutoSubmitWordAtTimerFinish() override;
    /// The bomb went off in this seat's hands: every routine of the seat ends at once.
    void BlowUp() override;
    /// Forgets the seat's words and, when asked, clears the display now or `delay` seconds later; a
    /// later clear leaves the shared bubble alone once another seat holds the bomb.
    void ResetLastWord(float delay, bool changeLabel) override;
    /// Hides the selection marker.
    void ResetSelected() override;
    /// Logs the coins and passes them on to the seat's chest.
    void AddCoins(int coins) override;
    /// Plays the victory animation.
    void DoVictory() override;
    /// World position of the seat's hold point, where a thrown bomb lands.
    glm::vec3 GetBombTargetPosition() const override;
    /// The point cameras look at for this seat; null when none was set.
    Transform* GetLookAtTarget() const { return lookAtTarget.get(); }

    /// The word typed so far this turn, as typed; a refused word stays here to be mended.
    const std::string& typedWord() const { return currentWord; }

    /// The seat's word display as the seat holds it, apart from how it is drawn.
    struct Display {
        /// The letters shown, as typed (the player's) or picked (a computer's).
        std::string letters;
        /// The rule's letter stands ahead of them as a hint, not typed yet.
        bool hint = false;
        /// The thinking dots after them; empty while none are shown.
        std::string dots;
    };

    /// What the seat's word display shows now, rich-text tags included.
    const std::string& displayedText() const { return displayedText_; }
    /// What the word display shows now, as letters and a hint rather than as rich text.
    const Display& display() const { return display_; }
    /// The word a computer seat typed wrong this turn before it put it right; empty when it did not.
    const std::string& mistyped() const { return mistyped_; }
    /// The letter count that goes with the displayed text.
    int displayedLength() const { return displayedLength_; }
    /// True while the waiting dots are cycling.
    bool animatingDots() const { return threeDots.IsActive(); }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Routine ActionDelay(float delay);
    Routine SetLastWordAnimated(std::string word);
    Routine FixWrongWord(std::string original, std::string current, int index);

    float ComputerThinkingTime() const;
    bool ChooseWord(std::string& word);
    bool MakesMistake(bool demo) const;
    int MistypeOneLetter(std::string& word, bool demo) const;
    double TypingDelay() const;
    bool FirstFailure(const std::string& word, std::string& message) const;
    void Accept(const std::string& shown, const std::string& word);
    void StartAnimatedDots(double delay);
    void StopAnimatedDots();
    void SetInputBoxText(const std::string& word, std::string_view dots = {});
    void ShowText(const std::string& text, int length);
    void ShowInSharedBubble(const std::string& text, int length, bool isWord);
    void FinishedInput();
    char32_t StartingChar() const;
    bool HasActiveRule() const;
    bool AnotherSeatHoldsBomb() const;
    /// The most letters a word may have; 0 while no dictionary is there to say.
    std::size_t LongestWordLength() const;

    bool isActiveInGame_ = true;
    std::string lastWord_;
    glm::vec3 holdBombOffset{0};
    bool firstLetterIsDefault = true;
    bool isDestroyed = false;
    CorrectWordCallback correctCallback;
    WrongWordCallback wrongCallback;
    float margins = 0.4f;
    float minSize = 1.0f;
    Tween threeDots;
    std::string currentWord;
    std::string displayedText_;
    int displayedLength_ = 0;
    Display display_;
    std::string mistyped_;
};

/// The seat behind the controller's view of it, or none when the seat is another kind (a test's stand-in).
inline ZorbelPlayer* AsPlayer(ZorbelSeat* seat) { return dynamic_cast<ZorbelPlayer*>(seat); }

}  // namespace zorbel
