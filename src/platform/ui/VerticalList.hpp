#pragma once
// Stacks the elements under its object top to bottom in child order, a
// spacing apart, each centred across the list: the bracket's rows, which come
// and go while the screen is up, stand one under the other in the order they
// were made. Children that are inactive, on their way to destruction, or
// without a RectTransform take no room. An element takes the room of its
// rectangle at its scale, so one that pops in pushes the rest aside as it grows.
//
// When the list's object has a RectTransform, the list sizes it to the block
// (widest child by the stacked height) and a padding round it, and the block
// fills that rectangle as its pivot places it: pivot y 0.5 centres the block
// on the list's origin, 1 hangs it from there. Without one the block is
// centred. An image on the list's own object so becomes a panel behind the
// children that fits them however many there are. A list inside a
// list is laid out before its parent measures it, so nested lists agree in
// the same frame whatever order their LateUpdates run in.
#include "platform/scene/Behaviour.hpp"

namespace zorbel {

class VerticalList : public Behaviour {
public:
    float spacing() const { return spacing_; }
    /// Negative spacing counts as 0.
    void SetSpacing(float spacing);

    float padding() const { return padding_; }
    /// Room left round the block on every side; negative padding counts as 0.
    void SetPadding(float padding);

    /// Lays the children out now; also done every frame after the updates.
    void Layout();

protected:
    void LateUpdate() override { Layout(); }

private:
    float spacing_ = 0;
    float padding_ = 0;
};

}  // namespace zorbel
