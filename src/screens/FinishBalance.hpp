#pragma once
// The stored coin balance on the finish panel. When the panel comes up it
// shows the balance as it stood before the level, and once the level's score
// has counted up, a won level's coins go in: the number eases up to the new
// balance (a ScoreLerp) and the gain shows beside it. A lost level shows the
// balance as it is.
#include "platform/routine/Routine.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"

namespace zorbel {

class ScoreLerp;
class Text;
class Transform;

class FinishBalance : public Behaviour {
public:
    /// Grows in once the level's score has counted up.
    Ref<Transform> holder;
    /// The number, on the ScoreLerp's own object.
    Ref<ScoreLerp> balance;
    /// "+{0}", the coins this level added; hidden when it added none.
    Ref<Text> gainLabel;
    /// Seconds from the panel's showing to the balance growing in, while the finish menu's
    /// score counts (0.3 + 0.1, then 0.3 with its defaults).
    float appearDelay = 0.4f;
    float appearDuration = 0.25f;
    /// Seconds from the panel's showing to the level's coins going in: the score has counted.
    float countDelay = 0.75f;

protected:
    void OnEnable() override;

private:
    Routine Show_CR();
};

}  // namespace zorbel
