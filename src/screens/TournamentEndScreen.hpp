#pragma once
// The end of a tournament level, on the finish panel: the won or the lost
// state, the level's score, how far the player got, and after a loss the
// bracket as it stood. Its continue button plays the same level again. On
// the finish panel of a level that is not a tournament it stays empty.
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/core/Ref.hpp"

#include <string>

namespace zorbel {

class LookingForOpponents;
class Text;

class TournamentEndScreen : public Behaviour {
public:
    static constexpr const char* loseLabelFormat = "You made it to {0}!";

    Ref<GameObject> winContainer;
    Ref<GameObject> loseContainer;
    Ref<Text> scoreLabel;
    Ref<Text> loseLabel;
    Ref<LookingForOpponents> lookingForOpponents;
    Ref<Transform> continueButton;

    /// For the continue button: the level is unloaded and loaded again, at the same level number.
    void Continue();

protected:
    void OnEnable() override;

private:
    Routine Show();
};

}  // namespace zorbel
