#pragma once
#include "platform/core/Event.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/tween/Sequence.hpp"

namespace zorbel {

class Text;
class Zorbel;

/// The 3-2-1 before the first turn of every tournament match. Each number
/// pops in, holds and shrinks away, and the three fill the pause before a
/// round exactly, so the "1" leaves as the bomb is handed out. Table games
/// and later rounds of a match go without it.
class StartGameCountdown : public Behaviour {
public:
    Ref<Transform> scaleContainer;
    Ref<Text> label;
    Ref<Zorbel> zorbel;

    /// Follows `controller`'s before-round-started event in place of any controller followed before.
    void AddListeners(Zorbel& controller);
    /// Plays the countdown when a tournament match is about to begin its first round.
    void OnBeforeRoundStarted();
    /// The countdown being played; none before the first one.
    const Sequence& countdown() const { return countdown_; }
    /// The number up now, from the moment it starts to pop in until the next one does; 0 once the
    /// last has shrunk away, and when no countdown plays.
    int shownNumber() const { return shownNumber_; }

    /// Raised with 3, 2 and 1 as each number pops in, and with 0 as the last one has gone.
    Event<int> OnCount;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowNumber(const char* number);
    void SetShownNumber(int number) { shownNumber_ = number; }

    Connection beforeRoundStarted_;
    Sequence countdown_;
    int shownNumber_ = 0;
};

}  // namespace zorbel
