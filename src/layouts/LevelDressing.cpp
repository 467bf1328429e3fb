#include "layouts/LevelDressing.hpp"

#include "screens/BombContainer.hpp"
#include "screens/CenterPiece.hpp"
#include "screens/CoinStack.hpp"
#include "game/CirclePlayerArrangement.hpp"
#include "game/LinePlayerArrangement.hpp"
#include "layouts/EffectTemplates.hpp"
#include "layouts/ModelKit.hpp"
#include "layouts/PropMeshes.hpp"
#include "layouts/TimerRing.hpp"
#include "platform/fx/ParticleSystem.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>

namespace zorbel {

namespace {

// From a seat's centre to the front of its belly, for the broadest model.
constexpr float kWidestFigure = 0.42f;
// In reference pixels, as the camera sees the table at its usual height.
constexpr float kCentreLetterSize = 84;

void DressBomb(World& world, BombContainer& bomb) {
    Transform* body = bomb.scaleContainer.get();
    if (!body) return;
    MeshRenderer& shell = kit::Draw(world, *body, "Shell", PropMeshes::Bomb());
    shell.castsBlobShadow = false;
    const glm::vec3 tip(0.06f, PropMeshes::bombRadius + 0.22f, 0);
    MeshRenderer& spark = kit::Draw(world, *body, "Spark", PropMeshes::Spark(), tip);
    spark.unlit = true;
    spark.gameObject().AddComponent<ParticleSystem>().settings = effects::FuseSparks();
    bomb.explosionTemplate = effects::ExplosionTemplate();
    bomb.appearTemplate = effects::AppearTemplate();
    // The effects are made for a bomb at full size; the game's own scale keeps them to the table.
    bomb.explosionScale = glm::vec3(0.9f);
}

// A flat coin that flips end over end as it drops: the disc lies in the coin's own x-z plane, so
// the stack's turn about the coin's z axis tosses it.
Prefab StackCoin() {
    return Prefab("StackCoin", [](World& w, Transform* parent) -> GameObject& {
        GameObject& coin = w.CreateObject("StackCoin", parent);
        MeshRenderer& disc = kit::Draw(w, coin.transform(), "Disc", PropMeshes::Coin());
        disc.transform().SetLocalEulerAngles({90, 0, 0});
        return coin;
    });
}

// Three stacks on the table behind the centre piece, where a won game's coins pile up.
void DressCoinStacks(World& world, Transform& seats) {
    GameObject& root = world.CreateObject("CoinStacks", &seats);
    auto& stacks = root.AddComponent<CoinStack>();
    stacks.coinTemplate = StackCoin();
    // A coin is 0.12 thick at full size; the bases are a quarter size, so a coin drops from 3.75 m.
    stacks.coinHeight = 0.12f;
    const glm::vec3 places[] = {{0, PropMeshes::tableTop, 0.58f}, {-0.42f, PropMeshes::tableTop, 0.42f},
                                {0.42f, PropMeshes::tableTop, 0.42f}};
    Ref<Transform>* bases[] = {&stacks.stack1, &stacks.stack2, &stacks.stack3};
    for (int i = 0; i < 3; ++i) {
        GameObject& base = world.CreateObject("Stack", &root.transform());
        base.transform().SetLocalPosition(places[i]);
        base.transform().SetLocalScale(glm::vec3(0.25f));
        *bases[i] = base.transform();
    }
}

void DressCenterPiece(World& world, CenterPiece& piece) {
    // The letter is the one thing on the table a player reads: large, in the dark ink of the
    // HUD's type, since a white letter was lost on the cream top.
    if (Text* letter = piece.label.get()) {
        letter->SetFontSize(kCentreLetterSize);
        letter->SetColor({0.23f, 0.17f, 0.43f, 1});
    }
    if (Transform* pointer = piece.indicatorContainer.get())
        kit::Draw(world, *pointer, "Arrow", PropMeshes::Pointer(), {0, 0.01f, 0});
    GameObject* ring = piece.container.get();
    if (!ring) return;
    MeshRenderer& track = kit::Draw(world, ring->transform(), "Track", PropMeshes::RingTrack());
    track.baseColor = {1, 1, 1, 0.55f};
    auto& timer = ring->AddComponent<TimerRing>();
    timer.timer = piece.timer;
    const float step = 360.0f / PropMeshes::ringSegments;
    for (int i = 0; i < PropMeshes::ringSegments; ++i) {
        MeshRenderer& arc = kit::Draw(world, ring->transform(), "Arc", PropMeshes::RingSegment());
        arc.transform().SetLocalEulerAngles({0, -step * (static_cast<float>(i) + 0.5f), 0});
        // From calm green to alarm red as the fuse burns down round the ring.
        const float t = static_cast<float>(i) / static_cast<float>(PropMeshes::ringSegments - 1);
        arc.baseColor = glm::mix(Color(0.45f, 0.9f, 0.35f, 1), Color(1, 0.3f, 0.25f, 1), t);
        arc.unlit = true;
        timer.segments.emplace_back(arc);
    }
}

}  // namespace

void DressLevel(World& world, GameObject& root, Transform& seats, BombContainer& bomb, CenterPiece& piece) {
    MeshRenderer& floor = kit::Draw(world, root.transform(), "Floor", PropMeshes::Floor());
    // Flat and facing the light, the floor is lit the same everywhere, so it is drawn unlit: it
    // covers most of the screen, and the lit program cost a software driver a third of its frame.
    floor.unlit = true;
    MeshRenderer& backdrop = kit::Draw(world, root.transform(), "Backdrop", PropMeshes::Backdrop(), {0, -1, 14});
    backdrop.unlit = true;
    MeshRenderer& table = kit::Draw(world, seats, "Table", PropMeshes::Table());
    table.castsBlobShadow = true;
    table.shadowRadius = PropMeshes::tableRadius * 1.1f;
    DressBomb(world, bomb);
    DressCenterPiece(world, piece);
    DressCoinStacks(world, seats);
    // A row of seats stands along the container's line facing the cameras, so the table goes
    // in front of the row instead of through it.
    // A tight circle gets a smaller table, so that the widest figure still stands clear of it.
    if (const auto* circle = root.GetComponent<CirclePlayerArrangement>()) {
        const float fit = std::min(1.0f, (circle->centerOffset - kWidestFigure) / PropMeshes::tableRadius);
        if (fit > 0) table.transform().SetLocalScale({fit, 1, fit});
    }
    if (root.GetComponent<LinePlayerArrangement>()) {
        // Small and close, so that it sits between the pair and clear of the keyboard below.
        const glm::vec3 front(0, 0, -0.6f);
        table.transform().SetLocalScale({0.8f, 1, 0.8f});
        table.transform().SetLocalPosition(front);
        piece.transform().SetLocalPosition(piece.transform().localPosition() + front);
    }
}

}  // namespace zorbel
