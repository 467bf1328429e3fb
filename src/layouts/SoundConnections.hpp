#pragma once
// Where the moments of play meet their sounds. The game, the seats and the
// screens raise events and know nothing of sound; these subscribe to them and
// play the cue through the world's sound effects, found at the moment it
// plays. Each subscription is bound to the object that raises the event, so
// it ends with it (a level's controller, a seat's chest, a button).
namespace zorbel {

class KeyboardController;
class SettingsMenu;
class StartGameCountdown;
class World;
class Zorbel;
class ZorbelSeat;

/// The main scene's sounds: a tap for every key of the on-screen keyboard and every other button,
/// the countdown's beeps, and silence the moment the sound switch goes off. Any may be absent.
void ConnectMainSceneSounds(World& world, KeyboardController* keyboard, SettingsMenu* settings,
                            StartGameCountdown* countdown);
/// A level's sounds: words accepted and refused, the bomb going off, the match won or lost; and
/// the world's turn sounds follow this controller from now on.
void ConnectLevelSounds(Zorbel& controller, World& world);
/// A seat's chest: a clink for each coin that lands, a swoop when it starts taking another's coins.
void ConnectSeatSounds(ZorbelSeat& seat);

}  // namespace zorbel
