#pragma once
#include "app/session/TableView.hpp"
#include "platform/core/Event.hpp"
#include "platform/core/Ref.hpp"

#include <string>
#include <vector>

namespace zorbel {

class GameSession;
class Zorbel;
class ZorbelSeat;

/// Keeps a front end's TableView: it follows the controller of each level the
/// session wires, listens to its events as they are raised, and after every
/// frame fills the view from the controller, the seats, the bracket and the
/// screens' own state (never from the texts they draw). Each front end holds
/// one; two watchers on one session see the same game.
class TableWatcher {
public:
    /// The table as it is now, with what happened since the last call; the record stays valid
    /// until the next call.
    const TableView& Update(GameSession& session);
    const TableView& view() const { return view_; }

private:
    void Follow(GameSession& session, Zorbel& controller);
    void Listen(Zorbel& controller);
    void ReadLevel(GameSession& session, Zorbel& z);
    void ReadSeats(Zorbel& z);
    void ReadTurn(GameSession& session, Zorbel& z);
    void ReadBracket(GameSession& session, Zorbel& z);
    void ReadFinish(GameSession& session, Zorbel& z);
    TableEvent SeatEvent(TableEvent::Kind kind, const ZorbelSeat& seat) const;
    int IndexOf(const ZorbelSeat* seat) const;

    TableView view_;
    Ref<Zorbel> controller_;
    std::vector<Connection> connections_;
    /// Raised by the controller since the last Update, in its order.
    std::vector<TableEvent> pending_;
    std::vector<Ref<ZorbelSeat>> seats_;
    std::vector<bool> out_;
    std::size_t wordsSeen_ = 0;
    int bracketRound_ = 0;
    TableView::RuleLine ruleLine_ = TableView::RuleLine::None;
    /// A word was played and the bomb is on its way to the next seat.
    bool throwing_ = false;
    bool finished_ = false;
    std::string winner_;
};

}  // namespace zorbel
