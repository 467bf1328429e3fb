#pragma once
#include "platform/core/Event.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"

#include <string>

namespace zorbel {

class GameObject;
class Text;
class Zorbel;
class ZorbelRound;

/// A label in the main scene that announces each round with its number and
/// turn time. It follows whichever level's controller the level wiring gave
/// it last; with a fixed timer it still announces, unlike the rule label.
/// It stays up through the round's turns and goes when a match or game
/// ends, so it never stands over the next match's seating.
class RoundStartLabel : public Behaviour {
public:
    std::string format = "Round {0} started! \nTime: {1}s";
    Ref<Zorbel> zorbel;
    Ref<Text> label;
    /// Shown from the round's first turn to its end, while the rule line no longer announces it;
    /// may be absent.
    Ref<GameObject> chip;

    /// Listens to `zorbel`'s before-round-started event; a later call drops the earlier subscription.
    void AddListeners();
    /// Shows the current round's announcement at once; nothing without a controller or a round.
    void OnRoundStarted();
    /// A match or the game is over: the label empties and the chip goes.
    void Clear();

    /// `format` with the round's number at {0} and its turn length at {1} in the shortest decimal
    /// form ("8.5", "10"). A format a designer broke is logged and shown as it stands.
    static std::string FormatRound(const std::string& format, const ZorbelRound& round);

protected:
    void OnDestroy() override;

private:
    Connection roundStarted_;
    Connection roundBegun_;
    Connection matchFinished_;
    Connection gameEnded_;
};

}  // namespace zorbel
