#pragma once
// The day's table on the start screen's card, in a --daily run: today's
// result as its line to copy, in place of the coin balance (the day's table
// banks nothing), once today's game has begun, and the row's COPY RESULT
// where the front end can put the line on the clipboard (DailyShare).
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"

namespace zorbel {

class GameObject;
class Text;

/// Put in the world by a front end with a clipboard: COPY RESULT sets `asked`, the front end puts
/// the line there and sets `copied`, which the button then says.
struct DailyShare {
    bool asked = false;
    bool copied = false;
};

class DailyCard : public Behaviour {
public:
    Ref<Text> line;
    /// The card's coin balance, hidden while there is a line to show in its place.
    Ref<GameObject> balance;
    Ref<GameObject> copyButton;
    Ref<Text> copyLabel;

protected:
    void Update() override;
};

}  // namespace zorbel
