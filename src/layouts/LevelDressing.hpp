#pragma once
namespace zorbel {

class BombContainer;
class CenterPiece;
class GameObject;
class Transform;
class World;

/// The visible set of a table level, made in code: the floor and backdrop
/// under the level's root, the table under the seats' container (so it moves
/// with the seats' circle; in front of a row of seats), the bomb's body, fuse
/// spark and effects, and the centre piece's pointer and timer ring. Called
/// once the level's arrangement is in place.
void DressLevel(World& world, GameObject& root, Transform& seats, BombContainer& bomb, CenterPiece& piece);

}  // namespace zorbel
