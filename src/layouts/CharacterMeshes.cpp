/*
 * Builds the cartoon figures that seats wear, each merged from simple solids into a torso, a head
 * and one hand mesh with colours in the vertices. A builder function per model returns these parts
 * with the neck and hand positions, and the lookup at the end picks the builder by name. It runs
 * the builder twice, at full and at coarse detail, and joins the two results mesh by mesh. The
 * finished parts go into a map held for the process under a lock, and callers get references into
 * that map.
 */
#include "layouts/CharacterMeshes.hpp"

#include "layouts/ModelKit.hpp"
#include "platform/mesh/MeshBuilders.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace zorbel {
namespace {

using namespace kit;
namespace mb = meshes;

// Colours made with Own stay the same whatever colour the seat takes; those made with Tint follow
// the seat. Skin, ink and cheeks must therefore come from Own.
const Color32 kWhite = Own(255, 255, 255);
const Color32 kInk = Own(34, 30, 46);
const Color32 kSkin = Own(255, 214, 170);
const Color32 kCheek = Own(255, 150, 150);

// Big cartoon eyes: a white, a dark pupil looking a little down at the bomb, and a glint.
void Eyes(Mesh& head, float y, float spacing, float z, float radius, Color32 white = kWhite) {
    // The layers step forward so that none swallows the next: the white's front is at 0.6 of the
    // radius, the pupil's at 0.4 + 0.55 = 0.95, the glint's at 0.85 + 0.18 = 1.03.
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 c(side * spacing, y, z);
        head.Append(mb::Ellipsoid({radius, radius * 1.15f, radius * 0.6f}, 14, 8), At(c), white);
        head.Append(mb::Sphere(radius * 0.55f, 12, 6), At(c + glm::vec3(0, -radius * 0.15f, radius * 0.4f)), kInk);
        head.Append(mb::Sphere(radius * 0.18f, 6, 4),
                    At(c + glm::vec3(radius * 0.2f, radius * 0.2f, radius * 0.85f)), kWhite);
    }
}

// Heights here, as for the eyes, are measured from the neck and not from the floor.
void Cheeks(Mesh& head, float y, float spacing, float z) {
    for (float side : {-1.0f, 1.0f})
        head.Append(mb::Ellipsoid({0.05f, 0.035f, 0.02f}, 10, 5), At({side * spacing, y, z}), kCheek);
}

// The figure for "player", and also the one an unknown model name ends up with.
CharacterParts Player() {
    CharacterParts p;
    // The parsed colour is dereferenced unchecked, here and in the other builders, so each literal
    // must stay a valid hex colour.
    p.base = *ColorFromHex("#FF9E00");
    p.shade = *ColorFromHex("#8A5500");
    Mesh torso;
    torso.Append(mb::Capsule(0.3f, 0.95f, 20, 6), At({0, 0.6f, 0}));
    for (float side : {-1.0f, 1.0f}) {
        torso.Append(mb::Capsule(0.1f, 0.32f, 12, 3), At({side * 0.13f, 0.16f, 0}), Tint(150));
        torso.Append(mb::Ellipsoid({0.11f, 0.07f, 0.15f}, 12, 6), At({side * 0.13f, 0.05f, 0.05f}), kWhite);
    }
    // A white stripe round the middle: a shirt, not a sausage.
    torso.Append(mb::Torus(0.3f, 0.035f, 24, 6), At({0, 0.62f, 0}), kWhite);
    // The head's origin is the neck: this ball's centre at 0.3 stands 1.02 + 0.3 = 1.32 above the
    // floor once the head is placed at p.neck.
    Mesh head;
    head.Append(mb::Sphere(0.3f, 20, 12), At({0, 0.3f, 0}), kSkin);
    // The cap: a dome in the seat's colour and a peak to the front.
    head.Append(mb::Ellipsoid({0.315f, 0.2f, 0.315f}, 20, 8), At({0, 0.42f, -0.01f}), Tint());
    head.Append(mb::Cylinder(0.2f, 0.22f, 0.04f, 16), At({0, 0.41f, 0.24f}, {0, 0, 0}, {1, 1, 1.2f}), Tint(220));
    head.Append(mb::Sphere(0.05f, 8, 5), At({0, 0.63f, -0.01f}), Tint(200));
    Eyes(head, 0.3f, 0.1f, 0.25f, 0.07f);
    Cheeks(head, 0.2f, 0.18f, 0.24f);
    // The mouth. A ring lies flat until turned, as the shirt stripe does, so 75 degrees about x
    // stands it up to face the front.
    head.Append(mb::Torus(0.05f, 0.012f, 12, 4), At({0, 0.16f, 0.28f}, {75, 0, 0}, {1, 1, 0.5f}), kInk);
    // The local mesh is moved from here on, so any further shape has to be appended before this
    // line.
    p.torso = Share(std::move(torso));
    p.head = Share(std::move(head));
    // One hand serves both sides: the seat draws it at rightHand and again with x negated. It is
    // modelled about its own centre for that reason.
    Mesh hand = mb::Sphere(0.095f, 12, 8);
    hand.Paint(kSkin);
    p.hand = Share(std::move(hand));
    p.neck = {0, 1.02f, 0};
    p.rightHand = {0.21f, 0.88f, 0.26f};
    return p;
}

CharacterParts Robot() {
    CharacterParts p;
    p.base = *ColorFromHex("#3FA7F5");
    p.shade = *ColorFromHex("#1D5A8A");
    Mesh torso;
    torso.Append(mb::RoundedBox({0.62f, 0.62f, 0.44f}, 0.1f, 3), At({0, 0.66f, 0}));
    // The panel's front is at 0.22 + 0.02 = 0.24, so the lights, centred at 0.245, stand half out
    // of it.
    torso.Append(mb::RoundedBox({0.36f, 0.24f, 0.04f}, 0.03f, 2), At({0, 0.72f, 0.22f}), Own(70, 80, 100));
    const Color32 lights[] = {Own(255, 90, 90), Own(255, 220, 60), Own(90, 230, 120)};
    for (int i = 0; i < 3; ++i)
        torso.Append(mb::Sphere(0.035f, 8, 5), At({-0.1f + 0.1f * static_cast<float>(i), 0.72f, 0.245f}), lights[i]);
    for (float side : {-1.0f, 1.0f}) {
        torso.Append(mb::Cylinder(0.08f, 0.08f, 0.3f, 12), At({side * 0.16f, 0.2f, 0}), Own(150, 160, 175));
        torso.Append(mb::RoundedBox({0.18f, 0.08f, 0.24f}, 0.03f, 2), At({side * 0.16f, 0.04f, 0.03f}), Tint(160));
    }
    Mesh head;
    head.Append(mb::Cylinder(0.08f, 0.08f, 0.1f, 12), At({0, 0.03f, 0}), Own(150, 160, 175));
    head.Append(mb::RoundedBox({0.52f, 0.4f, 0.42f}, 0.09f, 3), At({0, 0.26f, 0}));
    head.Append(mb::RoundedBox({0.42f, 0.18f, 0.06f}, 0.06f, 2), At({0, 0.28f, 0.2f}), Own(40, 44, 66));
    for (float side : {-1.0f, 1.0f}) {
        // Lit ovals on the visor take the place of the shared cartoon eyes. The visor ends at z =
        // 0.23, and a centre at 0.235 keeps them from sinking into it.
        head.Append(mb::Ellipsoid({0.06f, 0.045f, 0.03f}, 12, 6), At({side * 0.1f, 0.28f, 0.235f}), Own(110, 240, 255));
        head.Append(mb::Cylinder(0.06f, 0.06f, 0.05f, 12), At({side * 0.28f, 0.26f, 0}, {0, 0, 90}), Own(150, 160, 175));
    }
    head.Append(mb::Cylinder(0.018f, 0.018f, 0.22f, 8), At({0, 0.55f, 0}), Own(150, 160, 175));
    // The bulb is the head's highest point, and the name and marker are placed from that: about
    // 0.97 + 0.68 + 0.055 = 1.705, so the name sits near 2.0. A taller antenna lifts both.
    head.Append(mb::Sphere(0.055f, 10, 6), At({0, 0.68f, 0}), Own(255, 80, 80));
    p.torso = Share(std::move(torso));
    p.head = Share(std::move(head));
    Mesh hand;
    hand.Append(mb::RoundedBox({0.13f, 0.15f, 0.13f}, 0.04f, 2), At({0, 0, 0}), Own(150, 160, 175));
    p.hand = Share(std::move(hand));
    p.neck = {0, 0.97f, 0};
    p.rightHand = {0.24f, 0.88f, 0.26f};
    p.shadowRadius = 0.48f;
    return p;
}

CharacterParts Fox() {
    CharacterParts p;
    p.base = *ColorFromHex("#F2643A");
    p.shade = *ColorFromHex("#8A2A12");
    // Points are radius and height, from the floor up. Starting and ending at radius 0 closes the
    // shape; it is widest, 0.34, at height 0.42.
    const glm::vec2 pear[] = {{0, 0.02f}, {0.2f, 0.04f}, {0.32f, 0.2f}, {0.34f, 0.42f}, {0.28f, 0.7f}, {0.2f, 0.9f}, {0.12f, 1.0f}, {0, 1.02f}};
    Mesh torso;
    torso.Append(mb::Lathe(pear, 20));
    torso.Append(mb::Ellipsoid({0.22f, 0.3f, 0.1f}, 14, 8), At({0, 0.45f, 0.25f}), Own(255, 246, 232));
    // The brush: a fat tail curling up behind, white at its tip.
    torso.Append(mb::Ellipsoid({0.15f, 0.36f, 0.15f}, 14, 8), At({0.12f, 0.38f, -0.36f}, {-40, 0, -20}), Tint());
    // The tip shares the tail's tilt, so the two have to be turned together.
    torso.Append(mb::Ellipsoid({0.1f, 0.13f, 0.1f}, 10, 6), At({0.24f, 0.64f, -0.56f}, {-40, 0, -20}), Own(255, 246, 232));
    for (float side : {-1.0f, 1.0f})
        torso.Append(mb::Ellipsoid({0.1f, 0.06f, 0.14f}, 10, 5), At({side * 0.13f, 0.04f, 0.08f}), Own(60, 40, 40));
    Mesh head;
    head.Append(mb::Ellipsoid({0.3f, 0.25f, 0.26f}, 20, 12), At({0, 0.22f, 0}));
    // A cone points up by itself; 90 degrees about x aims the snout at +Z, with the nose ball near
    // its tip.
    head.Append(mb::Cone(0.13f, 0.26f, 14), At({0, 0.16f, 0.3f}, {90, 0, 0}), Tint(255));
    head.Append(mb::Ellipsoid({0.12f, 0.06f, 0.12f}, 12, 6), At({0, 0.1f, 0.3f}), Own(255, 246, 232));
    head.Append(mb::Sphere(0.04f, 10, 6), At({0, 0.17f, 0.44f}), kInk);
    for (float side : {-1.0f, 1.0f}) {
        // The angle's sign follows the side, so both ears lean outwards. The dark inner ear sits
        // 0.04 further forward to show in front.
        head.Append(mb::Cone(0.11f, 0.28f, 12), At({side * 0.17f, 0.5f, -0.02f}, {0, 0, -side * 18}, {1, 1, 0.5f}));
        head.Append(mb::Cone(0.06f, 0.16f, 10), At({side * 0.17f, 0.47f, 0.02f}, {0, 0, -side * 18}, {1, 1, 0.4f}),
                    Own(60, 40, 40));
    }
    Eyes(head, 0.28f, 0.12f, 0.2f, 0.06f);
    p.torso = Share(std::move(torso));
    p.head = Share(std::move(head));
    Mesh hand = mb::Ellipsoid({0.08f, 0.1f, 0.08f}, 12, 6);
    hand.Paint(Own(60, 40, 40));
    p.hand = Share(std::move(hand));
    p.neck = {0, 0.98f, 0};
    p.rightHand = {0.2f, 0.88f, 0.24f};
    p.shadowRadius = 0.42f;
    return p;
}

CharacterParts Owl() {
    CharacterParts p;
    p.base = *ColorFromHex("#A77BF3");
    p.shade = *ColorFromHex("#55339A");
    Mesh torso;
    torso.Append(mb::Ellipsoid({0.38f, 0.52f, 0.34f}, 22, 12), At({0, 0.56f, 0}));
    torso.Append(mb::Ellipsoid({0.26f, 0.34f, 0.12f}, 16, 8), At({0, 0.48f, 0.24f}), Tint(255, 90));
    // Scalloped feathers on the belly, in rows.
    for (int row = 0; row < 3; ++row)
        for (int k = -1; k <= 1; ++k)
            torso.Append(mb::Ellipsoid({0.05f, 0.03f, 0.02f}, 8, 4),
                         At({0.1f * static_cast<float>(k) + (row % 2) * 0.05f, 0.62f - 0.12f * static_cast<float>(row), 0.34f - 0.02f * static_cast<float>(row)}),
                         Tint(170));
    for (float side : {-1.0f, 1.0f})
        torso.Append(mb::Ellipsoid({0.09f, 0.05f, 0.13f}, 10, 5), At({side * 0.13f, 0.04f, 0.1f}), Own(255, 170, 40));
    Mesh head;
    head.Append(mb::Ellipsoid({0.36f, 0.28f, 0.31f}, 22, 12), At({0, 0.18f, 0}));
    // The facial disc round each big eye.
    for (float side : {-1.0f, 1.0f}) {
        // The disc's front is at 0.30 and the eye's white reaches 0.28 + 0.06 = 0.34, so the eye
        // stays in front of its disc.
        head.Append(mb::Ellipsoid({0.15f, 0.15f, 0.06f}, 16, 8), At({side * 0.14f, 0.2f, 0.24f}), Tint(255, 70));
        head.Append(mb::Cone(0.09f, 0.22f, 10), At({side * 0.24f, 0.44f, -0.02f}, {0, 0, -side * 25}, {1, 1, 0.6f}), Tint(200));
    }
    Eyes(head, 0.21f, 0.14f, 0.28f, 0.1f, Own(255, 236, 120));
    // Turning the cone 160 degrees about x points the beak down and slightly forward.
    head.Append(mb::Cone(0.06f, 0.14f, 10), At({0, 0.1f, 0.32f}, {160, 0, 0}), Own(255, 170, 40));
    p.torso = Share(std::move(torso));
    p.head = Share(std::move(head));
    // Wings for hands: flat, feathery ovals in a darker shade.
    Mesh wing = mb::Ellipsoid({0.07f, 0.18f, 0.13f}, 12, 8);
    // Tinted, unlike the hands of the player, robot and fox, so the wings change with the seat's
    // colour.
    wing.Paint(Tint(190));
    p.hand = Share(std::move(wing));
    p.neck = {0, 0.98f, 0};
    p.rightHand = {0.25f, 0.86f, 0.2f};
    p.shadowRadius = 0.46f;
    return p;
}

CharacterParts Bear() {
    CharacterParts p;
    p.base = *ColorFromHex("#F07AB0");
    p.shade = *ColorFromHex("#8A2E5A");
    Mesh torso;
    torso.Append(mb::Ellipsoid({0.42f, 0.46f, 0.38f}, 22, 12), At({0, 0.5f, 0}));
    torso.Append(mb::Ellipsoid({0.28f, 0.3f, 0.14f}, 16, 8), At({0, 0.45f, 0.27f}), Tint(255, 110));
    for (float side : {-1.0f, 1.0f}) {
        torso.Append(mb::Ellipsoid({0.14f, 0.1f, 0.17f}, 12, 6), At({side * 0.2f, 0.08f, 0.08f}), Tint(200));
        torso.Append(mb::Ellipsoid({0.08f, 0.07f, 0.02f}, 10, 5), At({side * 0.2f, 0.08f, 0.25f}), Tint(255, 110));
    }
    Mesh head;
    head.Append(mb::Sphere(0.33f, 22, 12), At({0, 0.27f, 0}));
    for (float side : {-1.0f, 1.0f}) {
        head.Append(mb::Sphere(0.11f, 12, 8), At({side * 0.24f, 0.52f, -0.02f}, {0, 0, 0}, {1, 1, 0.7f}));
        // The inner ear clears the outer one by a hair: 0.03 + 0.0325 = 0.0625 against -0.02 +
        // 0.077 = 0.057. Thickening the outer ear would bury it.
        head.Append(mb::Sphere(0.065f, 10, 6), At({side * 0.24f, 0.52f, 0.03f}, {0, 0, 0}, {1, 1, 0.5f}), Tint(255, 110));
    }
    head.Append(mb::Ellipsoid({0.15f, 0.11f, 0.1f}, 14, 8), At({0, 0.17f, 0.28f}), Own(250, 230, 205));
    head.Append(mb::Ellipsoid({0.06f, 0.04f, 0.04f}, 10, 5), At({0, 0.22f, 0.37f}), kInk);
    Eyes(head, 0.33f, 0.12f, 0.27f, 0.055f);
    p.torso = Share(std::move(torso));
    p.head = Share(std::move(head));
    Mesh paw = mb::Sphere(0.12f, 12, 8);
    paw.Paint(Tint(210));
    p.hand = Share(std::move(paw));
    // The neck lies below the body's top at 0.96, so the head sinks into the shoulders and no gap
    // opens when it turns.
    p.neck = {0, 0.9f, 0};
    p.rightHand = {0.24f, 0.86f, 0.25f};
    p.shadowRadius = 0.52f;
    return p;
}

CharacterParts Cactus() {
    CharacterParts p;
    p.base = *ColorFromHex("#7ED957");
    p.shade = *ColorFromHex("#3E7A24");
    Mesh torso;
    const glm::vec2 pot[] = {{0, 0}, {0.24f, 0}, {0.24f, 0}, {0.3f, 0.3f}, {0.3f, 0.3f}, {0, 0.3f}};
    torso.Append(mb::Lathe(pot, 20), At({0, 0, 0}), Own(222, 110, 70));
    torso.Append(mb::Torus(0.31f, 0.05f, 24, 8), At({0, 0.3f, 0}), Own(240, 135, 90));
    torso.Append(mb::Capsule(0.24f, 0.95f, 20, 6), At({0, 0.75f, 0}));
    // The ribs that make it a cactus and not a pickle.
    for (int k = 0; k < 8; ++k) {
        // Sine gives x and cosine z, so angle 0 is the front. Ribs reach 0.21 + 0.05 = 0.26, just
        // proud of the 0.24 body.
        const float a = 45.0f * static_cast<float>(k);
        torso.Append(mb::Capsule(0.05f, 0.8f, 8, 3), At({0.21f * std::sin(glm::radians(a)), 0.75f, 0.21f * std::cos(glm::radians(a))}), Tint(200));
    }
    for (int k = 0; k < 10; ++k) {
        // The 18 degree offset leaves the very front bare. Heights run from 0.5 to 0.82 and repeat
        // after five, so spines on opposite sides share a height.
        const float a = 36.0f * static_cast<float>(k) + 18;
        const float y = 0.5f + 0.08f * static_cast<float>(k % 5);
        torso.Append(mb::Cone(0.015f, 0.07f, 5), At({0.27f * std::sin(glm::radians(a)), y, 0.27f * std::cos(glm::radians(a))}, {90, a, 0}),
                     Own(255, 250, 220));
    }
    Mesh head;
    // As wide as the body's column, so the head reads as its rounded top. Squashed to 0.9, it ends
    // at 0.266, where the flower begins.
    head.Append(mb::Sphere(0.24f, 20, 10), At({0, 0.05f, 0}, {0, 0, 0}, {1, 0.9f, 1}));
    Eyes(head, 0.06f, 0.09f, 0.2f, 0.055f);
    for (int k = 0; k < 5; ++k) {
        const float a = 72.0f * static_cast<float>(k);
        head.Append(mb::Ellipsoid({0.06f, 0.025f, 0.1f}, 8, 4),
                    At({0.07f * std::sin(glm::radians(a)), 0.27f, 0.07f * std::cos(glm::radians(a))}, {0, a, 0}),
                    Own(255, 110, 170));
    }
    head.Append(mb::Sphere(0.045f, 8, 5), At({0, 0.28f, 0}), Own(255, 220, 60));
    p.torso = Share(std::move(torso));
    p.head = Share(std::move(head));
    // Its hands are the two arms growing out of its sides, bent up to hold the bomb.
    Mesh arm;
    arm.Append(mb::Capsule(0.085f, 0.3f, 10, 3), At({0, 0.02f, 0}));
    arm.Append(mb::Cone(0.012f, 0.05f, 5), At({0.08f, 0.05f, 0}, {0, 0, -90}), Own(255, 250, 220));
    p.hand = Share(std::move(arm));
    p.neck = {0, 1.2f, 0};
    p.rightHand = {0.27f, 0.88f, 0.2f};
    p.shadowRadius = 0.4f;
    return p;
}

}  // namespace

// The order matters. The first name is the fallback, and a seat takes its breathing pace and
// colour set from the position: "fox", at 2, breathes every 2.14 seconds and gets colour set 1. A
// new name also needs its branch in For, or it is built as the player.
const std::vector<std::string>& CharacterMeshes::Models() {
    static const std::vector<std::string> names{"player", "robot", "fox", "owl", "bear", "cactus"};
    return names;
}

// The reference stays good for the life of the process, since entries are never erased and a map
// does not move them when it grows.
const CharacterParts& CharacterMeshes::For(const std::string& model) {
    // Shapes are made once for the process and never changed after, so every world shares them.
    static std::mutex guard;
    static std::map<std::string, CharacterParts> made;
    // Held through the building too, so two threads asking for a new model cannot both make it.
    // The builders must not call For themselves: the mutex is not recursive.
    std::lock_guard lock(guard);
    // Unknown names are swapped for the first model's before the lookup, so they share its entry
    // and add none to the map.
    const std::string& name = std::find(Models().begin(), Models().end(), model) != Models().end() ? model : Models()[0];
    auto found = made.find(name);
    if (found != made.end()) return found->second;
    auto make = [&name] {
        return name == "robot"    ? Robot()
               : name == "fox"    ? Fox()
               : name == "owl"    ? Owl()
               : name == "bear"   ? Bear()
               : name == "cactus" ? Cactus()
                                  : Player();
    };
    CharacterParts parts = make();
    // A figure at a crowded table is a few dozen pixels high: there its coarse copy is drawn.
    CharacterParts coarse;
    {
        // Lowers the builders' detail only while it lives; the braces end it before anything else
        // is built. The full-detail parts have to be made outside them.
        const meshes::CoarseDetail detail(kit::kCoarseShare);
        coarse = make();
    }
    // Only the meshes are taken from the coarse run; neck, hand position, shadow and colours stay
    // those of the full one.
    parts.torso = kit::WithCoarse(parts.torso, coarse.torso);
    parts.head = kit::WithCoarse(parts.head, coarse.head);
    parts.hand = kit::WithCoarse(parts.hand, coarse.hand);
    return made.emplace(name, std::move(parts)).first->second;
}

}  // namespace zorbel
