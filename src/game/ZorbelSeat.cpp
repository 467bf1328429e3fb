/*
 * Hands out the seat's controller as a `SeatTurn`, a conversion that needs `Zorbel` complete.
 */
#include "game/ZorbelSeat.hpp"

#include "game/Zorbel.hpp"

namespace zorbel {

const SeatTurn* ZorbelSeat::turn() const { return zorbel.get(); }

}  // namespace zorbel
