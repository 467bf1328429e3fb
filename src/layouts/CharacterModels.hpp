#pragma once
#include "platform/scene/Prefab.hpp"

#include <optional>
#include <string>
#include <vector>

namespace zorbel {

/// The character models a seat can be made from, by the names the main
/// scene's file uses ("models/player", "models/robot", ...). Each is a
/// template holding one playing seat: the seat component, the point it holds
/// the bomb at, its selection marker, its name label, its coin chest and the points the
/// cameras follow and look at. The looks differ only in name until the
/// window front end draws them.
class CharacterModels {
public:
    /// The template of that name; nullopt for a name no model has.
    static std::optional<Prefab> Find(const std::string& name);
    /// Every model's name, in a fixed order.
    static const std::vector<std::string>& Names();
};

}  // namespace zorbel
