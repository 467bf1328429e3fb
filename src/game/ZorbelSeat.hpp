#pragma once
// What the controller asks of a seat at its table, and nothing more: the seat
// itself (typing, the computer's thinking, the word display, the chest) lives
// with the players and fills this in. The arrangement places seats through it.
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>

namespace zorbel {

class GameObject;
class SeatTurn;
class Transform;
class Zorbel;
struct PlayerDetails;

class ZorbelSeat : public Behaviour {
public:
    /// Called with the seat and the accepted word (lower case).
    using CorrectWordCallback = std::function<void(ZorbelSeat&, const std::string&)>;
    /// Called with the seat, the rejected word (lower case) and the reason shown to the player.
    using WrongWordCallback = std::function<void(ZorbelSeat&, const std::string&, const std::string&)>;

    // Set by the arrangement when it places the seat.
    Ref<Zorbel> zorbel;
    int index = 0;
    bool isAi = false;
    std::shared_ptr<PlayerDetails> myPlayerDetails;
    /// Where the bomb sits when it appears in this seat's hands; the seat itself when unset.
    Ref<Transform> dummyBombParent;

    /// What the seat may ask of its game about the turn being played; none before it is seated
    /// or once the controller is gone. The seat asks nothing of its controller beyond this.
    const SeatTurn* turn() const;

    /// True until the seat blows up.
    virtual bool isActiveInGame() const = 0;
    /// Prepares the seat for a game; the seating calls it once index, isAi, details and controller are set.
    virtual void InitializeDetails() = 0;
    /// Shows the participant's display name on the name label.
    virtual void SetName(const std::string& name) = 0;
    /// Starts the seat's turn: takes the bomb into its hands and keeps the callbacks for its word.
    virtual void ReceiveBomb(GameObject& bomb, CorrectWordCallback correct, WrongWordCallback wrong) = 0;
    /// Whether the typed word would be accepted now; `current` gets it in lower case.
    virtual bool IsCurrentWordValid(std::string& current) const = 0;
    /// Accepts the typed word without checking it again; for a valid word left unsubmitted at the timer's end.
    virtual void AutoSubmitWordAtTimerFinish() = 0;
    /// The bomb went off in this seat's hands: every routine of the seat ends at once.
    virtual void BlowUp() = 0;
    /// The seat's victory animation, when another seat has blown up.
    virtual void DoVictory() = 0;
    /// Forgets the seat's words and, when asked, clears the display now or `delay` seconds later.
    virtual void ResetLastWord(float delay, bool changeLabel) = 0;
    /// Hides the selection marker.
    virtual void ResetSelected() = 0;
    /// Counts the coins of an accepted word into the seat's chest.
    virtual void AddCoins(int coins) = 0;
    /// World position of the seat's hold point, where a thrown bomb lands.
    virtual glm::vec3 GetBombTargetPosition() const = 0;
};

}  // namespace zorbel
