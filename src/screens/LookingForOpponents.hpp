#pragma once
// The overlay of a tournament level's bracket. At the level's start it plays
// the opponent search: the player's own row, the opponents' rows one by one,
// then the round's name and zero scores, and it hides itself and hands back
// to the controller. After a won round, and on the tournament's end screen,
// it shows the round results: every row at once with rank and score, the
// players who are out struck through, until the player presses continue.
#include "game/PlayerDetails.hpp"
#include "platform/routine/Routine.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/core/Ref.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorbel {

class Image;
class LookingForOpponentsRow;
class Text;
class ZorbelTournament;

class LookingForOpponents : public Behaviour {
public:
    static constexpr const char* lookingForPlayersLabel = "Looking for players...";

    float duration = 1.5f;
    float showDuration = 0.25f;
    float hideDelay = 1.0f;
    Ref<Image> bg;
    Ref<Transform> container;
    Prefab rowTemplate;
    Ref<Transform> rowHolder;
    Ref<Text> label;
    Ref<GameObject> continueButton;
    Ref<GameObject> roundWonContainer;

    /// The opponent search; `callback` runs once the screen has hidden itself again.
    void Show(ZorbelTournament& tournament, std::function<void()> callback);
    /// The round results; `callback` runs when the player has pressed continue and the screen is gone
    /// (with no continue button, once the results have been up for a while).
    void ShowRound(ZorbelTournament& tournament, std::function<void()> callback);
    /// For the continue button: closes the results once they are complete, else does nothing.
    void Continue();
    /// Hides the screen at once and drops its rows (destroyed at the end of the frame).
    void ResetVisible();
    /// The starting players, those still in first, then by score; ties keep their starting order.
    /// `actualPlayerIndex` is -1 and `actualPlayer` null when no participant is human.
    static std::vector<PlayerDetailsPtr> SortPlayers(const ZorbelTournament& tournament, PlayerDetailsPtr& actualPlayer,
                                                     int& actualPlayerIndex);
    static std::vector<PlayerDetailsPtr> SortPlayers(std::vector<PlayerDetailsPtr> players, PlayerDetailsPtr& actualPlayer,
                                                     int& actualPlayerIndex);

    /// True once a results display is complete, until the next display begins.
    bool canContinue() const { return canContinue_; }
    /// True while complete results wait for a continue press that has somewhere to go.
    bool IsWaitingForContinue() const;
    float bgAlpha() const { return bgAlpha_; }
    /// True from the moment the rows' panel starts to grow in until it has shrunk away again.
    bool panelShown() const { return panelShown_; }
    /// True during the opponent search, until the round's name replaces the search's caption.
    bool searching() const { return searching_; }
    /// The rows made for the display under way, in the order they were made; gone ones read as absent.
    const std::vector<Ref<LookingForOpponentsRow>>& rows() const { return rows_; }

protected:
    void OnEnable() override;

private:
    void StartShow(const ZorbelTournament& tournament, bool showScores, float timeOnScreen,
                   std::function<void()> callback);
    Routine Show_CR(std::vector<PlayerDetailsPtr> startingPlayers, std::optional<std::string> roundLabel,
                    bool showScores, float timeOnScreen, std::function<void()> callback);
    Routine FadeIn_CR();
    Routine FadeOut_CR();
    Routine CreateRows_CR(std::vector<PlayerDetailsPtr> players, PlayerDetailsPtr actualPlayer, int actualPlayerIndex,
                          bool showScores, double step);
    void CreateRow(PlayerDetails& player, int rank, bool showScores);
    Routine Continue_CR();

    float bgAlpha_ = 1;
    bool canContinue_ = false;
    bool panelShown_ = false;
    bool searching_ = false;
    std::function<void()> continueAction_;
    RoutineHandle continueRoutine_;
    std::vector<Ref<LookingForOpponentsRow>> rows_;
};

}  // namespace zorbel
