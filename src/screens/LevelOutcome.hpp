#pragma once
// The outcome of a table game, on the finish panel: a won or a lost headline
// over the finish menu's score, popping in as the panel comes up. A tournament
// tells its own outcome on its end screen, so there both stay hidden. When the
// player's last turn had a word refused as no word, a table's end also asks
// "Did you mean ...?" with the dictionary's nearest words (TurnSuggestions).
// A lost table also offers TRY AGAIN beside NEXT LEVEL: the same level once
// more, with the next opponents and letters the game deals.
// Any level's end reviews the turns the player lost, with words that worked.
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/core/Ref.hpp"

namespace zorbel {

class RectTransform;
class Text;

class LevelOutcome : public Behaviour {
public:
    static constexpr double popIn = 0.3;

    Ref<GameObject> wonContainer;
    Ref<GameObject> lostContainer;
    Ref<Text> suggestionLabel;
    /// Shown for a lost table game only; NEXT LEVEL stands alone otherwise.
    Ref<GameObject> tryAgainButton;
    /// Moved aside to nextLevelBesideX while TRY AGAIN is shown, and back to the middle otherwise.
    Ref<RectTransform> nextLevelButton;
    float nextLevelBesideX = 0;

    /// For the TRY AGAIN button: the same level number is stored again and the level loaded anew.
    static void TryAgain();
    /// The review of the turns the player lost (TurnReview), a line each; table and tournament.
    Ref<Text> reviewLabel;

protected:
    void OnEnable() override;
};

}  // namespace zorbel
