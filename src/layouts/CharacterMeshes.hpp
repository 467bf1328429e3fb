#pragma once
#include "platform/mesh/Mesh.hpp"
#include "platform/core/Color.hpp"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace zorbel {

/// The shapes of one character model, each part made from several merged
/// shapes so that a seat is four draws however much detail it has. Parts
/// painted to take the seat's colour carry vertex alpha 255, the model's own
/// colours (eyes, pot, beak) alpha 0. Positions are in the seat's frame:
/// standing on y = 0, facing +Z (the table), holding the bomb at (0, 0.88, 0.3).
struct CharacterParts {
    std::shared_ptr<const Mesh> torso;
    /// Built about the neck, so that a turn of the head pivots there.
    std::shared_ptr<const Mesh> head;
    /// The right hand about its centre; the left one is the same shape at -x.
    std::shared_ptr<const Mesh> hand;
    glm::vec3 neck{0, 1, 0};
    glm::vec3 rightHand{0.2f, 0.88f, 0.28f};
    float shadowRadius = 0.45f;
    /// The model's own colours for the parts that take the seat's: lit and in shade.
    Color base{1};
    Color shade{0.5f, 0.5f, 0.5f, 1};
};

class CharacterMeshes {
public:
    /// The parts of a model by its short name ("robot"); an unknown name gets the player's.
    /// Made once and shared by every seat of that model.
    static const CharacterParts& For(const std::string& model);
    /// The short names that have shapes of their own.
    static const std::vector<std::string>& Models();
};

}  // namespace zorbel
