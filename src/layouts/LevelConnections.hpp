#pragma once
// Where the lower layers' events meet the higher layers that answer them: the
// level loader's panels and level hand-over, and a level controller's screens,
// touch input and chests. A scene editor would hold these as wired events;
// here the main scene and the level wiring call them.
namespace zorbel {

class LevelLoader;
class SetLevelReferences;
class UIManager;
class World;
class Zorbel;

/// The loader shows its panels on `ui` and hands each loaded level to `references`; either may be absent.
void ConnectLevelLoader(LevelLoader& loader, UIManager* ui, SetLevelReferences* references);
/// The controller opens its screens on the world's UI manager (found now, as a scene start
/// finds it; none means no screens), has the loader store the next level when the finish panel
/// is to show, stops touch input at the game's end and runs the winner's chest after a won match. The connections end with the controller or the screens.
void ConnectController(Zorbel& controller, World& world);

}  // namespace zorbel
