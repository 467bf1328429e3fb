/*
 * Turns one level file into a checked value object and later into a tree of scene objects. Read
 * refuses a file that lacks a required field, then splits the JSON: the demo block goes to its own
 * reader and the rest to LevelValues. Build creates the objects and wires their references first,
 * applies the values next, and dresses the level last, because the dressing looks at the
 * references and at the seat arrangement on the root.
 */
#include "layouts/LevelLayout.hpp"

#include "layouts/LevelContainer.hpp"
#include "screens/BombContainer.hpp"
#include "screens/CenterPiece.hpp"
#include "game/LayoutError.hpp"
#include "game/LayoutReader.hpp"
#include "game/PlayerArrangement.hpp"
#include "game/Zorbel.hpp"
#include "game/ZorbelRules.hpp"
#include "layouts/LevelDressing.hpp"
#include "layouts/PropMeshes.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "players/CPIVideoController.hpp"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace zorbel {
namespace {

constexpr const char* kDemoField = "cpiVideoController";

// The controller's values are the level's; the demo controller is a component of its own.
nlohmann::json WithoutDemo(const nlohmann::json& object) {
    // Anything that is not an object passes through unchanged, so LevelValues::Read is the one to
    // judge it.
    if (!object.is_object() || !object.contains(kDemoField)) return object;
    nlohmann::json rest = object;
    // Erased from a copy, because Read still needs the key in the original to fill in the demo.
    rest.erase(kDemoField);
    return rest;
}

LevelLayout::Demo ReadDemo(const nlohmann::json& object, const std::string& file) {
    LayoutReader top(object, file);
    LayoutReader r = top.Object(kDemoField);
    LevelLayout::Demo demo;
    demo.fixedTurnDuration = r.Float("fixedTurnDuration", demo.fixedTurnDuration);
    // Finish is called on the inner reader only; the outer one still holds the controller's
    // fields, which are read elsewhere.
    r.Finish();
    // So 0.5 and exactly -1 pass, while 0 and -2 are refused.
    if (demo.fixedTurnDuration != -1 && demo.fixedTurnDuration <= 0)
        r.Fail("fixedTurnDuration", "a turn length in seconds above 0, or -1 for the usual timer");
    return demo;
}

// The camera was placed for a ring of five seats; a wider ring moves it back
// along the same line until the outer seats are as far in from the edges.
float CameraDistanceScale(const LevelValues& v) {
    if (!v.circle.enabled) return 1.0f;
    const float framed = 1.5f * std::sin(glm::radians(80.0f));
    // Capped at a half circle: beyond that the sine would shrink again, although the seats still
    // reach the full radius to each side.
    const float half = glm::radians(std::min(v.circle.circleArc, 180.0f) / 2);
    // The half-width of the ring against the framed one, about 1.48. An offset of 2 with an arc of
    // 180 gives 2 / 1.48, about 1.35; a narrower ring stays at 1, so the camera never moves
    // closer.
    return std::max(1.0f, v.circle.centerOffset * std::sin(half) / framed);
}

}  // namespace

LevelLayout LevelLayout::Read(const nlohmann::json& object, const std::string& name, const std::string& file,
                              int playerStartDefaultIndex, float timerScale) {
    // A level that leaves out what kind of game it is would silently play the
    // controller's defaults, which is never what the designer meant.
    if (object.is_object())
        for (const char* field : requiredFields)
            if (!object.contains(field))
                throw LayoutError(file, field, "this field in every level file (it is missing)");
    LevelLayout level;
    level.name = name;
    level.values = LevelValues::Read(WithoutDemo(object), file, playerStartDefaultIndex, timerScale);
    level.playerStartDefaultIndex = playerStartDefaultIndex;
    if (object.is_object() && object.contains(kDemoField)) level.demo = ReadDemo(object, file);
    return level;
}

void LevelLayout::Build(World& world, Scene&) const {
    GameObject& root = world.CreateObject("Level " + name);
    auto& container = root.AddComponent<LevelContainer>();
    auto& controller = root.AddComponent<Zorbel>();
    controller.rules = root.AddComponent<ZorbelRules>();
    controller.playeContainer = world.CreateObject("Seats", &root.transform()).transform();
    GameObject& bombStart = world.CreateObject("BombStart", &root.transform());
    bombStart.transform().SetLocalPosition({0, 1, 0});
    controller.bombStartingContainer = bombStart.transform();
    GameObject& bomb = world.CreateObject("Bomb", &bombStart.transform());
    auto& effects = bomb.AddComponent<BombContainer>();
    // DressLevel hangs the bomb's shell and spark on this object and leaves the bomb undressed
    // without it.
    effects.scaleContainer = world.CreateObject("Body", &bomb.transform()).transform();
    controller.bomb = bomb;
    // On the table top, which stands at the centre of the seats' circle and moves with it.
    GameObject& center = world.CreateObject("CenterPiece", controller.playeContainer.get());
    // Set before DressLevel, which adds its own shift to this position for a row of seats.
    center.transform().SetLocalPosition({0, PropMeshes::tableTop, 0});
    auto& piece = center.AddComponent<CenterPiece>();
    piece.zorbel = controller;
    piece.container = world.CreateObject("Ring", &center.transform());
    // The dressing passes this Image to the timer ring it adds to the same object.
    piece.timer = piece.container->AddComponent<Image>();
    piece.label = world.CreateObject("Letter", &center.transform()).AddComponent<Text>();
    piece.indicatorContainer = world.CreateObject("Pointer", &center.transform()).transform();
    container.player = world.CreateObject("Player", &root.transform()).transform();
    GameObject& follow = world.CreateObject("CameraFollowTarget", &root.transform());
    const float back = CameraDistanceScale(values);
    // Both offsets grow together, which keeps the viewing angle: a scale of 1.35 gives a height of
    // 5.4 and a distance of 8.1.
    follow.transform().SetLocalPosition({0, 4 * back, -6 * back});
    container.cameraFollowTarget = follow.transform();
    GameObject& lookAt = world.CreateObject("CameraLookAtTarget", &root.transform());
    // The same point as BombStart, so the target is where the bomb rests.
    lookAt.transform().SetLocalPosition({0, 1, 0});
    container.cameraLookAtTarget = lookAt.transform();
    // Must come before DressLevel, which sizes and places the table by the arrangement found on
    // the root.
    values.Apply(controller);
    if (demo) root.AddComponent<CPIVideoController>().fixedTurnDuration = demo->fixedTurnDuration;
    DressLevel(world, root, *controller.playeContainer, effects, piece);
    for (PlayerArrangement* arrangement : root.GetComponents<PlayerArrangement>())
        arrangement->playerStartDefaultIndex = playerStartDefaultIndex;
}

}  // namespace zorbel
