#pragma once
#include "platform/core/Event.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/core/Ref.hpp"
#include "platform/tween/Sequence.hpp"

#include <string>

namespace zorbel {

class Text;
class UIColorSwitcher;
class Zorbel;
class ZorbelPlayer;

/// The line at the top of the in-game screen. It tells the human what to
/// type while the human holds the bomb, says who is typing during a computer
/// turn, and announces each round with its turn time. It lives in the main
/// scene and follows the controller of each level the wiring hands it; every
/// change of text fades the old one out and the new one in.
class WordRuleLabel : public Behaviour {
public:
    std::string roundStartedFormat = "Round <size=120%>{0} started! \nTime: {1}s";
    std::string aiFormat = "{0} is typing";
    Ref<GameObject> container;
    Ref<Text> label;
    Ref<Zorbel> zorbel;
    /// Takes the colours of the seat holding the bomb; may be absent.
    Ref<UIColorSwitcher> colorSwitcher;
    /// The seat that holds the bomb.
    Ref<ZorbelPlayer> player;
    /// The running text change; none once it has completed.
    Sequence animatedText;

    /// Follows `controller`'s player changes, round starts and tournament round ends, in place
    /// of any controller followed before.
    void Init(Zorbel& controller);

    /// A seat received the bomb: the rule for the human, the typing notice for a computer.
    void OnPlayerChanged(ZorbelPlayer& seat);
    /// A round is about to start: its announcement, unless the level has a fixed timer.
    void OnRoundStarted();
    /// A tournament match is over: the label goes.
    void OnTournamentRoundFinished();
    /// Fades the shown text out (if there is one) over 0.15 s, puts `newText` in and fades it in
    /// over 0.15 s, cutting short a change still running.
    void SetText(const std::string& newText);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Show();

    Connection playerChanged_;
    Connection roundStarted_;
    Connection tournamentRoundFinished_;
};

}  // namespace zorbel
