#pragma once
#include "platform/routine/Routine.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <stdexcept>
#include <vector>

namespace zorbel {

struct PlayerDetails;
class Transform;
class Zorbel;
class ZorbelSeat;

/// Thrown by the arrangement operations that no level uses.
class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// How a level places the seats of a game under the controller's seat
/// container: one copy of each participant's character model, made into a
/// playing seat, a quarter of a second apart. A level puts one or more on the
/// controller's object; the controller uses the first active and enabled one.
class PlayerArrangement : public Behaviour {
public:
    /// Seconds between two seats appearing, also after the last one.
    static constexpr double seatInterval = 0.25;

    int playerStartDefaultIndex = 1;
    Ref<Zorbel> zorbel;

    /// The participants of the last ArrangePlayers call.
    const std::vector<std::shared_ptr<PlayerDetails>>& players() const { return players_; }

    /// Returns `playerStartDefaultIndex`.
    virtual int GetPlayerPositionIndex(int playerCount);
    /// A routine that appends one seat per participant to `playerInstances` (seat i with index i)
    /// and ends when the last one is placed; `playerInstances` must outlive it.
    virtual Routine ArrangePlayers(std::vector<std::shared_ptr<PlayerDetails>> players,
                                   std::vector<Ref<ZorbelSeat>>& playerInstances) = 0;
    /// Not used by any level; throws NotImplementedError.
    virtual void ArrangeRemainingPlayers() = 0;
    /// The node the seats are placed under: the controller's `playeContainer`.
    virtual Transform* GetContainer() = 0;

protected:
    /// Makes participant `p` into seat `index` under the container at the given local placement.
    ZorbelSeat* PlaceSeat(const std::shared_ptr<PlayerDetails>& p, int index, const glm::vec3& localPosition,
                            const glm::quat& localRotation, bool faceContainer);
    /// The controller's seat container, or none (a warning line) when the level lacks one.
    Transform* ControllerContainer() const;

    std::vector<std::shared_ptr<PlayerDetails>> players_;
};

}  // namespace zorbel
