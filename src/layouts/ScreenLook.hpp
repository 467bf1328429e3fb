#pragma once
// How the main scene's screen layer looks on the 1080×1920 reference: where
// each panel's elements sit, their sizes, shapes, colours and type sizes.
// The scene builder makes the elements the game's logic needs; this gives
// them their places and paint, so that the window draws a phone game and
// not a stack of boxes in the middle. The logic never reads any of it.
namespace zorbel {

class GameObject;
class World;

namespace ScreenLook {

/// Styles the canvas built by MainSceneBuilder. Elements it does not find are left alone.
void Apply(World& world, GameObject& canvas);

/// Styles one row of the bracket as its template makes it (the rows come and go with the screen,
/// so they cannot be styled with the canvas).
void StyleBracketRow(World& world, GameObject& row);

/// Styles a button put in the start screen's row after the canvas was styled.
void StyleStartRowButton(GameObject& button);

}  // namespace ScreenLook
}  // namespace zorbel
