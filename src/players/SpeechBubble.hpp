#pragma once
#include "platform/core/Event.hpp"
#include "platform/routine/Routine.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/text/TextLayout.hpp"

#include <cstdint>
#include <string>

namespace zorbel {

class Camera;
class GameObject;
class RectTransform;
class Text;
class Transform;
class UIColorSwitcher;
class Zorbel;
class ZorbelPlayer;

/// The one bubble on the screen layer that every seat shares. It shows the
/// word the seat holding the bomb is typing, with a badge counting its
/// letters and a pointer that slides sideways to stand above that seat. It
/// shrinks away at a round's end and grows back at the next round's start.
/// When a word is accepted it plays the letter change: the letters fade out
/// from the front, and the last one turns orange and glides to the middle,
/// because the next word must start with it. While that plays, the bubble is
/// locked and text sent to it is dropped.
///
/// The seats write into it; the controller of the level wired last drives the
/// rest through its events, for as long as that controller lives.
class SpeechBubble : public Behaviour {
public:
    Ref<Zorbel> zorbel;
    Ref<RectTransform> container;
    Ref<RectTransform> playerIndicatorContainer;
    Ref<RectTransform> playerIndicator;
    Ref<Transform> scaleContainer;
    Ref<Text> inputLabel;
    Ref<GameObject> wordLengthContainer;
    Ref<Text> wordLengthLabel;
    Ref<Camera> uiCamera;
    Ref<UIColorSwitcher> colorSwitcher;

    /// Listens to `zorbel`'s game start, player change, round start and round end, and to a seat
    /// blowing up and the game's end; a later call
    /// drops the subscriptions of the earlier one.
    void AddListeners();
    /// Shows `text` (rich text allowed) and, for a word that is not empty, `length` in the badge;
    /// dropped while the letter change plays.
    void SetText(const std::string& text, int length, bool isWord);
    /// The word is complete: hides the badge and plays the letter change, which locks the bubble
    /// for about `throwBombDuration` × 0.425 seconds and two frames.
    void FinishedInput();

    void OnGameStart();
    /// Slides the pointer above the seat whose turn begins, horizontally only.
    void OnPlayerChanged(ZorbelPlayer& player);
    /// Grows the bubble back over 0.15 s.
    void OnRoundStarted();
    /// Shrinks the bubble over 0.15 s and empties it.
    void OnRoundFinished();
    /// Nobody holds the bomb (it went off): the pointer goes until the next seat's turn.
    void OnBombGone();
    /// The game is over: nobody holds the bomb, and the bubble shrinks away with its badge, as at
    /// a round's end, leaving the table to the finish panel.
    void OnGameEnded();

    /// True while the letter change plays.
    bool animationRunning() const { return animationRunning_; }
    /// The layout the last letter change started from.
    const TextLayout& textInfo() const { return textInfo_; }

protected:
    void OnEnable() override;

private:
    Routine ChangeLetter_CR();
    Routine FadeLetters_CR(GlyphMesh& mesh, int n, double firstStep, bool keepLast);
    /// False where the next turn asks for a letter other than the holder's last word's last one.
    bool NextWordStartsWithLastLetter() const;
    Routine GlideLastLetter_CR(GlyphMesh& mesh, int n, double secondStep);
    void ScaleTo(float scale);
    double Now() const;

    bool animationRunning_ = false;
    TextLayout textInfo_;
    RoutineHandle animation_;
    std::uint64_t animationGeneration_ = 0;
    Tween scaleTween_;
    Connection gameStartListener_;
    Connection playerChangeListener_;
    Connection roundStartListener_;
    Connection roundFinishListener_;
    Connection bombGoneListener_;
    Connection gameEndListener_;
};

}  // namespace zorbel
