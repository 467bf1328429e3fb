/*
 * Turns a participant's character model into a playing seat for the concrete arrangements.
 * PlaceSeat copies the model under the controller's container, places it, finds the seat component
 * inside, then links and initialises it. Failures are logged and give null, so callers must test
 * the result.
 */
#include "game/PlayerArrangement.hpp"

#include "game/PlayerDetails.hpp"
#include "game/Zorbel.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"
#include "game/ZorbelSeat.hpp"

namespace zorbel {

int PlayerArrangement::GetPlayerPositionIndex(int) { return playerStartDefaultIndex; }

Transform* PlayerArrangement::ControllerContainer() const {
    Zorbel* controller = zorbel.get();
    Transform* container = controller ? controller->playeContainer.get() : nullptr;
    if (!container) Log::Warning("{0}: no controller seat container to place seats under", gameObject().name());
    return container;
}

ZorbelSeat* PlayerArrangement::PlaceSeat(const std::shared_ptr<PlayerDetails>& p, int index,
                                           const glm::vec3& localPosition, const glm::quat& localRotation,
                                           bool faceContainer) {
    Transform* container = ControllerContainer();
    if (!container || !p || !p->characterModel.valid()) {
        Log::Error("{0}: cannot place seat {1}: no container or no character model", gameObject().name(), index);
        return nullptr;
    }
    GameObject& model = p->characterModel.Instantiate(world(), container);
    model.transform().SetLocalPosition(localPosition);
    model.transform().SetLocalRotation(localRotation);
    // Needs the position set above, because the direction to the container depends on it.
    if (faceContainer) model.transform().LookAt(container->position());
    model.SetActive(true);
    ZorbelSeat* seat = model.GetComponentInChildren<ZorbelSeat>(true);
    if (!seat) {
        Log::Error("{0}: character model {1} has no seat component", gameObject().name(), p->characterModel.name());
        // The copy is already in the scene by now, so it is removed rather than left behind as a
        // model without a seat.
        world().Destroy(model);
        return nullptr;
    }
    // These links are filled in first so that fitSeat and InitializeDetails both receive a seat
    // that knows its index, participant and controller.
    seat->index = index;
    seat->isAi = p->isAi;
    seat->myPlayerDetails = p;
    seat->zorbel = zorbel;
    // The controller's fitSeat is optional and is called only when set.
    if (Zorbel* controller = zorbel.get(); controller && controller->fitSeat) controller->fitSeat(*seat);
    seat->InitializeDetails();
    seat->gameObject().SetName(p->isAi ? "AI Player " + std::to_string(index) : "Actual player");
    seat->SetName(p->name);
    return seat;
}

}  // namespace zorbel
