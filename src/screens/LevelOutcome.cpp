/*
 * Decides on each enable what the finish panel says about the level just played. It looks up the
 * controller, the turn suggestions and the turn review in the world, takes the win or loss from
 * ScoreManager, and sets each part's visibility afresh, so nothing carries over from the last
 * showing.
 */
#include "screens/LevelOutcome.hpp"

#include "flow/DailyTable.hpp"
#include "flow/LevelLoader.hpp"
#include "flow/ScoreManager.hpp"
#include "game/Zorbel.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "screens/TurnReview.hpp"
#include "screens/TurnSuggestions.hpp"
#include "platform/scene/World.hpp"
#include "platform/tween/Easing.hpp"
#include "platform/scene/TransformTweens.hpp"

namespace zorbel {

void LevelOutcome::OnEnable() {
    Zorbel* controller = world().FindObjectOfType<Zorbel>();
    // With no controller in the world this is false as well, which hides both headlines, the retry
    // button and the suggestions; the review does not depend on it.
    const bool table = controller && !controller->currentTournament();
    const bool won = ScoreManager::GetLevelWon();
    for (const auto& [container, shown] : {std::pair{wonContainer, table && won}, std::pair{lostContainer, table && !won}}) {
        if (!container) continue;
        container->SetActive(shown);
        if (!shown) continue;
        Transform& t = container->transform();
        t.SetLocalScale(glm::vec3(0));
        TransformTweens::Scale(t, glm::vec3(1), popIn).SetEase(Ease::OutBack);
    }
    // A day's table is played again by its own button, for practice.
    const bool retry = table && !won && !world().services().Find<DailyTable>();
    if (tryAgainButton) tryAgainButton->SetActive(retry);
    // Only x is set and the layout's y is kept. A lost table with no try-again button assigned
    // still gets x 0, since nothing stands beside it.
    if (RectTransform* next = nextLevelButton.get())
        next->SetAnchoredPosition({retry && tryAgainButton ? nextLevelBesideX : 0.0f, next->anchoredPosition().y});
    if (Text* label = suggestionLabel.get()) {
        const TurnSuggestions* turn = world().FindObjectOfType<TurnSuggestions>();
        const std::string text = table && turn && turn->atGameEnd() ? TurnSuggestions::Text(turn->suggestions(), true) : "";
        label->SetText(text);
        label->gameObject().SetActive(!text.empty());
    }
    if (Text* label = reviewLabel.get()) {
        const TurnReview* review = world().FindObjectOfType<TurnReview>();
        std::string text;
        if (review)
            for (const TurnReview::LostTurn& lost : review->lostTurns()) {
                // The break goes before each line but the first, so three lost turns give two
                // breaks and no blank line at the end.
                if (!text.empty()) text += '\n';
                text += TurnReview::Text(lost);
            }
        label->SetText(text);
        label->gameObject().SetActive(!text.empty());
    }
}

// A replay of the level is the loader's one rule: it takes back the next level the finish panel stored.
void LevelOutcome::TryAgain() { LevelLoader::RestartLevel(0); }

}  // namespace zorbel
