#include "layouts/CharacterModels.hpp"

#include "layouts/CharacterClips.hpp"
#include "layouts/CharacterLook.hpp"
#include "layouts/CharacterMeshes.hpp"
#include "layouts/EffectTemplates.hpp"
#include "layouts/ModelKit.hpp"
#include "layouts/PropMeshes.hpp"
#include "platform/fx/ParticleSystem.hpp"

#include "platform/scene/World.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/ui/Shadow.hpp"
#include "platform/ui/Text.hpp"
#include "players/PlayerAnimationsStates.hpp"
#include "players/ZorbelPlayer.hpp"
#include "players/ZorbelPlayerAutoInput.hpp"
#include "screens/ChestAnimations.hpp"
#include "screens/CoinToChestAnimator.hpp"

#include <algorithm>

namespace zorbel {
namespace {

// Heights over the top of the head. The arrow reaches 0.11 below its middle and bobs 0.12 down.
constexpr float kNameOverHead = 0.3f;
constexpr float kMarkerOverHead = 0.64f;
constexpr float kMarkerScale = 0.8f;

Prefab Coin() {
    return Prefab("Coin", [](World& w, Transform* parent) -> GameObject& {
        GameObject& coin = w.CreateObject("Coin", parent);
        coin.transform().SetLocalScale(glm::vec3(0.2f));
        coin.AddComponent<MeshRenderer>(PropMeshes::Coin());
        auto& glint = coin.AddComponent<ParticleSystem>();
        glint.settings = effects::CoinGlint();
        return coin;
    });
}

GameObject& Child(World& w, GameObject& parent, const char* name, glm::vec3 position = glm::vec3(0)) {
    GameObject& child = w.CreateObject(name, &parent.transform());
    child.transform().SetLocalPosition(position);
    return child;
}

void AddChest(World& w, GameObject& seat, ZorbelPlayer& player) {
    // Beside the figure on its right, level with it: further in, towards the table, the table top
    // hid the chest of every seat across from the camera; further out, a side seat's chest stood
    // so far out that the table shot had to draw back to keep it on the screen.
    GameObject& chest = Child(w, seat, "Chest", {0.62f, 0.3f, 0.05f});
    GameObject& mouth = Child(w, chest, "Mouth", {0, 0.3f, 0});
    auto& base = chest.AddComponent<MeshRenderer>(PropMeshes::ChestBase());
    base.castsBlobShadow = true;
    base.shadowRadius = 0.3f;
    kit::Draw(w, chest.transform(), "Lid", PropMeshes::ChestLid(), {0, 0.0f, -0.16f});
    auto& animations = chest.AddComponent<ChestAnimations>();
    animations.chestAnimator = &chest.AddComponent<Animator>();
    clips::AddChestClips(*animations.chestAnimator);
    animations.scaleContainer = chest.transform();
    auto& coins = chest.AddComponent<CoinToChestAnimator>();
    coins.chestAnimations = animations;
    coins.chestPosition = mouth.transform();
    coins.coinTemplate = Coin();
    player.coinToChestAnimator = coins;
}

// The figure itself: torso, head and hands under a rig the clips move as a whole.
void DressSeat(World& w, GameObject& seat, GameObject& rig, ZorbelPlayer& player, const std::string& model,
               Animator& animator) {
    const CharacterParts& parts = CharacterMeshes::For(model);
    auto& look = seat.AddComponent<CharacterLook>();
    look.player = player;
    look.animator = animator;
    look.modelColor = {parts.base, parts.shade};
    MeshRenderer& torso = kit::Draw(w, rig.transform(), "Torso", parts.torso);
    torso.castsBlobShadow = true;
    torso.shadowRadius = parts.shadowRadius;
    look.tinted.emplace_back(torso);
    look.tinted.emplace_back(kit::Draw(w, rig.transform(), "Head", parts.head, parts.neck));
    const glm::vec3 left(-parts.rightHand.x, parts.rightHand.y, parts.rightHand.z);
    look.tinted.emplace_back(kit::Draw(w, rig.transform(), "HandL", parts.hand, left));
    look.tinted.emplace_back(kit::Draw(w, rig.transform(), "HandR", parts.hand, parts.rightHand));
    // In its colours from the frame it is made in, which it is drawn in before any update of its own.
    look.ApplyColor(look.modelColor);
    GameObject& confetti = Child(w, seat, "Confetti", {0, 1.7f, 0});
    auto& burst = confetti.AddComponent<ParticleSystem>();
    burst.SetPlayOnAwake(false);
    burst.settings = effects::Confetti();
    look.confetti = burst;
    // Each model breathes at its own pace, so a full table never bobs in step.
    const auto& models = CharacterMeshes::Models();
    const auto rank = std::find(models.begin(), models.end(), model) - models.begin();
    clips::AddSeatClips(animator, 1.8f + 0.17f * static_cast<float>(rank));
    // The computer models after the player's own, each with the main scene's colour set of its
    // colour, so that the bubble and rule line tell whose turn it is by more than the name.
    player.colorSetIndex = rank >= 1 && rank < static_cast<std::ptrdiff_t>(models.size()) ? static_cast<int>(rank - 1) : -1;
}

GameObject& BuildSeat(World& w, Transform* parent, const std::string& name) {
    GameObject& seat = w.CreateObject(name, parent);
    auto& player = seat.AddComponent<ZorbelPlayer>();
    GameObject& body = Child(w, seat, "Body");
    player.scaleContainer = body.transform();
    // The bomb is held under the rig, so that it rides the figure's hops and throws.
    GameObject& rig = Child(w, body, "Rig");
    // At the belly, below the face, so the bomb in its hands never hides who holds it.
    GameObject& hold = Child(w, rig, "Hold", {0, 0.88f, 0.3f});
    player.bombParent = hold.transform();
    player.dummyBombParent = hold.transform();
    // The name sits just over the figure's own head, so it reads as that figure's, and the
    // bomb holder's arrow bobs over the name: a tall stack of both would climb into the HUD
    // over the far seats.
    const CharacterParts& parts = CharacterMeshes::For(name);
    const float headTop = parts.neck.y + parts.head->bounds().max.y;
    GameObject& marker = Child(w, seat, "Selected", {0, headTop + kMarkerOverHead, 0});
    marker.transform().SetLocalScale(glm::vec3(kMarkerScale));
    marker.SetActive(false);
    player.selectedContainer = marker;
    player.selectedIndicator = marker;
    MeshRenderer& arrow = kit::Draw(w, marker.transform(), "Arrow", PropMeshes::SeatMarker());
    arrow.unlit = true;
    clips::AddMarkerClip(marker.AddComponent<Animator>());
    auto& states = body.AddComponent<PlayerAnimationsStates>();
    auto& animator = body.AddComponent<Animator>();
    states.myAnimator = &animator;
    player.animationsStates = states;
    auto& autoInput = seat.AddComponent<ZorbelPlayerAutoInput>();
    autoInput.player = player;
    player.autoInput = autoInput;
    DressSeat(w, seat, rig, player, name, animator);
    // The rule line reads the name for "… is typing".
    GameObject& label = Child(w, seat, "NameLabel", {0, headTop + kNameOverHead, 0});
    player.nameLabel = label.AddComponent<Text>();
    // White type on the light floor and sky needs a soft dark edge under it to read.
    auto& shade = label.AddComponent<Shadow>();
    shade.SetEffectColor({0.23f, 0.12f, 0.30f, 0.45f});
    shade.SetEffectDistance({0, -3});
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
