#include "layouts/CharacterModels.hpp"

#include "platform/scene/World.hpp"
#include "platform/ui/Animator.hpp"
#include "players/PlayerAnimationsStates.hpp"
#include "players/ZorbelPlayer.hpp"
#include "screens/ChestAnimations.hpp"
#include "screens/CoinToChestAnimator.hpp"

#include <algorithm>

namespace zorbel {
namespace {

Prefab Coin() {
    return Prefab("Coin", [](World& w, Transform* parent) -> GameObject& {
        GameObject& coin = w.CreateObject("Coin", parent);
        coin.transform().SetLocalScale(glm::vec3(0.2f));
        return coin;
    });
}

GameObject& Child(World& w, GameObject& parent, const char* name, glm::vec3 position = glm::vec3(0)) {
    GameObject& child = w.CreateObject(name, &parent.transform());
    child.transform().SetLocalPosition(position);
    return child;
}

void AddChest(World& w, GameObject& seat, ZorbelPlayer& player) {
    GameObject& chest = Child(w, seat, "Chest", {0.6f, 0.3f, 0.4f});
    GameObject& mouth = Child(w, chest, "Mouth", {0, 0.3f, 0});
    auto& animations = chest.AddComponent<ChestAnimations>();
    animations.chestAnimator = &chest.AddComponent<Animator>();
    animations.scaleContainer = chest.transform();
    auto& coins = chest.AddComponent<CoinToChestAnimator>();
    coins.chestAnimations = animations;
    coins.chestPosition = mouth.transform();
    coins.coinTemplate = Coin();
    player.coinToChestAnimator = coins;
}

GameObject& BuildSeat(World& w, Transform* parent, const std::string& name) {
    GameObject& seat = w.CreateObject(name, parent);
    auto& player = seat.AddComponent<ZorbelPlayer>();
    GameObject& body = Child(w, seat, "Body");
    player.scaleContainer = body.transform();
    GameObject& hold = Child(w, body, "Hold", {0, 1, 0.3f});
    player.bombParent = hold.transform();
    player.dummyBombParent = hold.transform();
    GameObject& marker = Child(w, seat, "Selected", {0, 2.2f, 0});
    marker.SetActive(false);
    player.selectedContainer = marker;
    player.selectedIndicator = marker;
    auto& states = body.AddComponent<PlayerAnimationsStates>();
    states.myAnimator = &body.AddComponent<Animator>();
    player.animationsStates = states;
    player.followTarget = Child(w, seat, "FollowTarget", {0, 2, -3}).transform();
    player.lookAtTarget = Child(w, seat, "LookAtTarget", {0, 1.2f, 0}).transform();
    AddChest(w, seat, player);
    return seat;
}

}  // namespace

const std::vector<std::string>& CharacterModels::Names() {
    static const std::vector<std::string> names{"models/player", "models/robot", "models/fox",
                                                "models/owl",    "models/bear",  "models/cactus"};
    return names;
}

std::optional<Prefab> CharacterModels::Find(const std::string& name) {
    const auto& names = Names();
    if (std::find(names.begin(), names.end(), name) == names.end()) return std::nullopt;
    const std::string objectName = name.substr(name.find('/') + 1);
    return Prefab(name, [objectName](World& w, Transform* parent) -> GameObject& {
        return BuildSeat(w, parent, objectName);
    });
}

}  // namespace zorbel
