#pragma once
// One participant's line on the bracket screen: rank, name, flag and score,
// and, once the participant is out of the tournament, the loss look: the
// greyed-out parts and the line struck through the row.
#include "game/PlayerDetails.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Color.hpp"

#include <optional>
#include <string>
#include <vector>

namespace zorbel {

class Graphic;
class Image;
class Text;

class LookingForOpponentsRow : public Behaviour {
public:
    std::string rankFormat = "{0}.";
    Color lossGfxColor{0.5f, 0.5f, 0.5f, 1};
    Color playerColor{1, 1, 1, 1};
    Ref<Text> rankLabel;
    Ref<Text> nameLabel;
    Ref<Image> flag;
    Ref<GameObject> scoreContainer;
    Ref<Text> score;
    Ref<Image> border;
    Ref<GameObject> lossIndicator;
    Ref<Image> strikeThrough;
    std::vector<Ref<Graphic>> lossGfx;

    /// Fills the row from the participant; the rank and score show only with `showScore`.
    void Initialize(const PlayerDetails& playerDetails, int rank, bool showScore);
    /// Greys the loss graphics and strikes the row through; animated, the line starts after `delay`.
    void ShowLoss(bool animated, float delay);
    /// The score as it stands before any match: "0", shown.
    void ShowScore();

    // What the row says, as it was given rather than as its labels draw it.
    const std::string& name() const { return name_; }
    bool human() const { return human_; }
    /// The rank; 0 while it is not shown.
    int rank() const { return rankShown_ ? rank_ : 0; }
    /// The score; none while it is not shown.
    std::optional<int> shownScore() const { return scoreShown_ ? std::optional<int>(score_) : std::nullopt; }
    /// True once the row shows its participant out.
    bool lost() const { return lost_; }
    /// How far the line through a lost row is drawn, 0 to 1 (all of it without a line to draw).
    float struck() const;

private:
    std::string FormatRank(int rank) const;

    std::string name_;
    bool human_ = false;
    int rank_ = 0;
    bool rankShown_ = false;
    int score_ = 0;
    bool scoreShown_ = false;
    bool lost_ = false;
};

}  // namespace zorbel
