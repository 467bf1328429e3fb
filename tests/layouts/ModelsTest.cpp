// The models made in code as the scene builders place them: every character
// model's parts, looks and motions, the chest's lid, and a level's table,
// bomb, effects and centre piece.
#include "screens/BombContainer.hpp"
#include "screens/CenterPiece.hpp"
#include "game/CirclePlayerArrangement.hpp"
#include "game/LinePlayerArrangement.hpp"
#include "game/Zorbel.hpp"
#include "layouts/PropMeshes.hpp"
#include "layouts/CharacterLook.hpp"
#include "layouts/CharacterModels.hpp"
#include "layouts/GameLayout.hpp"
#include "layouts/TimerRing.hpp"
#include "platform/mesh/MeshRenderer.hpp"
#include "platform/scene/World.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/ui/Image.hpp"
#include "platform/fx/ParticleSystem.hpp"
#include "players/PlayerAnimationsStates.hpp"
#include "players/ZorbelPlayer.hpp"
#include "screens/ChestAnimations.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <tuple>

namespace zorbel {
namespace {

// Paths from a seat's root, as Part takes them. The colour test reads the first entry, the torso,
// as the model's base colour and holds the other three to it.
const char* const kParts[] = {"Body/Rig/Torso", "Body/Rig/Head", "Body/Rig/HandL", "Body/Rig/HandR"};

// Tests that loop over the models leave their seats in the one world, so figures gather there as a
// loop runs. Sizes and heights of figures are therefore measured in each seat's own space.
class ModelsTest : public ::testing::Test {
protected:
    // The name must be one that CharacterModels knows, as the result of Find is used straight
    // away. One frame is run before the seat is returned, so tests that must set something on it
    // earlier have to instantiate it themselves.
    GameObject& Seat(const std::string& model) {
        GameObject& seat = CharacterModels::Find(model)->Instantiate(world);
        world.Step(1.0 / 60);
        return seat;
    }
    // Null means either that nothing is at the path or that what is there has no renderer. The
    // outline and name tests assert on it; the colour test relies on the parts being there.
    static const MeshRenderer* Part(const GameObject& seat, const char* path) {
        Transform* t = seat.transform().Find(path);
        return t ? t->gameObject().GetComponent<MeshRenderer>() : nullptr;
    }

    World world;
};

TEST_F(ModelsTest, EveryModelHasItsPartsAndASilhouetteAndColoursOfItsOwn) {
    // The outline seen from the front: the half-width of the figure in bands of height.
    constexpr int kBands = 9;
    // Nine bands of 0.2 cover heights from 0 to 1.8. Anything higher is counted in the top band
    // and anything below the floor in the bottom one.
    constexpr float kBand = 0.2f;
    // A band no vertex falls in keeps a width of 0. The colours are kept as a set so that two
    // models can be compared whole, whatever order their vertices come in.
    struct Look {
        std::string model;
        std::array<float, kBands> width{};
        std::set<std::tuple<int, int, int>> ownColours;
    };
    std::vector<Look> looks;
    for (const std::string& model : CharacterModels::Names()) {
        GameObject& seat = Seat(model);
        Bounds whole;
        Look look{model, {}, {}};
        bool tinted = false;
        for (const char* path : kParts) {
            const MeshRenderer* part = Part(seat, path);
            ASSERT_TRUE(part && part->mesh && part->mesh->triangleCount() > 0) << model << " " << path;
            // Takes a vertex from the part to the world and back into the seat, so the pose of the
            // rig counts but the seat's own place in the world does not.
            const glm::mat4 toSeat = seat.transform().worldToLocalMatrix() * part->transform().localToWorldMatrix();
            for (std::size_t i = 0; i < part->mesh->vertexCount(); ++i) {
                const glm::vec3 p(toSeat * glm::vec4(part->mesh->positions[i], 1));
                whole.Encapsulate(p);
                // A vertex at height 0.5 gives 2.5, cut to band 2; one at 2.1 gives 10 and is held
                // to band 8. Without the clamp it would write past the end of the array.
                const int band = std::clamp(static_cast<int>(p.y / kBand), 0, kBands - 1);
                // Left and right count alike, so the width is the distance of the farthest vertex
                // from the figure's middle line, on whichever side it lies.
                look.width[band] = std::max(look.width[band], std::abs(p.x));
                const Color32 c = part->mesh->colors[i];
                // Alpha works as a marker here, not as opacity: 0 is a vertex that keeps its own
                // colour, 255 one that takes the seat's. Values in between count as neither.
                if (c.a == 0) look.ownColours.insert({c.r, c.g, c.b});
                tinted |= c.a == 255;
            }
        }
        EXPECT_TRUE(tinted) << model << " has parts in the seat's colour";
        EXPECT_FALSE(look.ownColours.empty()) << model << " has eyes and details of its own colour";
        EXPECT_GT(whole.size().y, 1.2f) << model;
        EXPECT_LT(whole.size().x, 1.0f) << model << " fits beside its neighbours";
        EXPECT_LT(whole.min.y, 0.1f) << model << " stands on the floor";
        // Hands that hold the bomb are at the hold point, either side of the bomb.
        const glm::vec3 hold = seat.transform().Find("Body/Rig/Hold")->localPosition();
        // The hands and the hold point are all children of the rig, so their local positions can
        // be compared without any conversion.
        for (const char* hand : {"Body/Rig/HandL", "Body/Rig/HandR"})
            EXPECT_LT(glm::distance(seat.transform().Find(hand)->localPosition(), hold), 0.35f) << model << " " << hand;
        looks.push_back(std::move(look));
    }
    // Starting at a + 1 compares each pair of models once and never a model with itself.
    for (std::size_t a = 0; a < looks.size(); ++a) {
        for (std::size_t b = a + 1; b < looks.size(); ++b) {
            float apart = 0;
            // The widest gap in any single band decides, so two figures may match nearly
            // everywhere as long as one band, such as the ears or the hips, differs by more than
            // 0.06.
            for (int k = 0; k < kBands; ++k) apart = std::max(apart, std::abs(looks[a].width[k] - looks[b].width[k]));
            EXPECT_GT(apart, 0.06f) << looks[a].model << " and " << looks[b].model << " outlines";
            EXPECT_NE(looks[a].ownColours, looks[b].ownColours) << looks[a].model << " and " << looks[b].model;
        }
    }
}

TEST_F(ModelsTest, TheNameSitsJustOverTheHeadAndTheArrowBobsOverTheName) {
    for (const std::string& model : CharacterModels::Names()) {
        GameObject& seat = Seat(model);
        const MeshRenderer* head = Part(seat, "Body/Rig/Head");
        ASSERT_TRUE(head && head->mesh) << model;
        float headTop = 0;
        const glm::mat4 toSeat = seat.transform().worldToLocalMatrix() * head->transform().localToWorldMatrix();
        for (const glm::vec3& p : head->mesh->positions) headTop = std::max(headTop, (toSeat * glm::vec4(p, 1)).y);
        // The label is a direct child of the seat, so its local height is in the same space as
        // headTop.
        const float name = seat.transform().Find("NameLabel")->localPosition().y;
        EXPECT_GT(name, headTop + 0.1f) << model << ": the name clears the head";
        EXPECT_LT(name, headTop + 0.5f) << model << ": the name reads as this figure's";
        // The arrow's lowest point over its whole bob stays over the name.
        Transform& marker = *seat.transform().Find("Selected");
        marker.gameObject().SetActive(true);
        const MeshRenderer* arrow = Part(seat, "Selected/Arrow");
        ASSERT_TRUE(arrow && arrow->mesh) << model;
        // Starts far above any figure so that the first vertex measured replaces it.
        float lowest = 1e9f;
        // Sixty frames make one second of bobbing. The matrix is taken afresh in each frame
        // because the arrow moves between them.
        for (int frame = 0; frame < 60; ++frame) {
            world.Step(1.0 / 60);
            const glm::mat4 m = seat.transform().worldToLocalMatrix() * arrow->transform().localToWorldMatrix();
            for (const glm::vec3& p : arrow->mesh->positions) lowest = std::min(lowest, (m * glm::vec4(p, 1)).y);
        }
        EXPECT_GT(lowest, name + 0.08f) << model;
    }
}

TEST_F(ModelsTest, EachModelWearsItsOwnColoursUntilTheSeatIsGivenOne) {
    std::set<std::tuple<float, float, float>> bases;
    for (const std::string& model : CharacterModels::Names()) {
        GameObject& seat = Seat(model);
        const Color base = Part(seat, kParts[0])->baseColor;
        for (const char* path : kParts) EXPECT_EQ(Part(seat, path)->baseColor, base) << model << " " << path;
        // The smallest channel tells a colour from white or pale grey: white gives 1 and fails,
        // while 1, 0.5, 0.2 gives 0.2 and passes.
        EXPECT_LT(std::min({base.r, base.g, base.b}), 0.6f) << model << " is saturated, not white";
        bases.insert({base.r, base.g, base.b});
    }
    // The set drops duplicates, so two models sharing a base colour would leave it smaller than
    // the list of names.
    EXPECT_EQ(bases.size(), CharacterModels::Names().size());

    GameObject& seat = Seat("models/fox");
    PlayerColors::PlayerColor blue{{0.25f, 0.65f, 0.96f, 1}, {0.11f, 0.35f, 0.54f, 1}};
    seat.GetComponent<ZorbelPlayer>()->SetColor(blue);
    // A frame is run before reading, so the new colour may reach the renderers during an update
    // rather than at once.
    world.Step(1.0 / 60);
    for (const char* path : kParts) {
        EXPECT_EQ(Part(seat, path)->baseColor, blue.baseColor) << path;
        EXPECT_EQ(Part(seat, path)->shadeColor, blue.shadowColor) << path;
    }
}

TEST_F(ModelsTest, SeatsOfOneModelDoNotBreatheInStep) {
    std::vector<Transform*> rigs;
    for (int index = 0; index < 3; ++index) {
        // Seat is not used here because it runs a frame before returning. The index has to be in
        // place before the first frame, within the same build scope as the seat.
        World::BuildScope scope(world);
        GameObject& seat = CharacterModels::Find("models/owl")->Instantiate(world);
        seat.GetComponent<ZorbelPlayer>()->index = index;
        rigs.push_back(seat.transform().Find("Body/Rig"));
    }
    world.Advance(0.5);
    EXPECT_NE(rigs[0]->localScale().y, rigs[1]->localScale().y);
    EXPECT_NE(rigs[1]->localScale().y, rigs[2]->localScale().y);
}

TEST_F(ModelsTest, TheSeatsTriggersPlayTheirMotionsAndTheIdleComesBack) {
    GameObject& seat = Seat("models/bear");
    auto* states = seat.transform().Find("Body")->gameObject().GetComponent<PlayerAnimationsStates>();
    auto* animator = seat.transform().Find("Body")->gameObject().GetComponent<Animator>();
    Transform& rig = *seat.transform().Find("Body/Rig");
    Transform& hand = *seat.transform().Find("Body/Rig/HandR");
    // Taken before any trigger is fired, as the cheer is measured from this height.
    const glm::vec3 handRest = hand.localPosition();
    EXPECT_EQ(animator->currentClip(), "Idle");

    states->HoldBomb();
    world.Advance(0.2);
    EXPECT_GT(rig.localPosition().y, 0.12f) << "the catch is a hop";
    // World height is needed: the hold point moves with the rig, so its local position would not
    // show the hop.
    EXPECT_GT(seat.transform().Find("Body/Rig/Hold")->position().y, 0.88f + 0.12f) << "and the bomb in its hands hops with it";
    world.Advance(1.0);
    EXPECT_EQ(animator->currentClip(), "Idle");
    EXPECT_NEAR(rig.localPosition().y, 0, 0.01f);

    states->DoVictory();
    world.Advance(0.3);
    // The hand's height is local to the rig, so a hop of the whole body cannot pass for raised
    // hands.
    EXPECT_GT(hand.localPosition().y, handRest.y + 0.3f) << "hands up to cheer";
    auto* confetti = seat.transform().Find("Confetti")->gameObject().GetComponent<ParticleSystem>();
    EXPECT_GT(confetti->particleCount(), 10u);

    states->DoFallDown();
    world.Advance(1.5);
    // The product is 1 for an upright rig and 0 for one lying flat; under 0.2 means tipped by more
    // than about 78 degrees.
    EXPECT_LT(glm::dot(rig.up(), glm::vec3(0, 1, 0)), 0.2f) << "lying down";
    // Both triggers are fired after the fall on purpose: neither may bring the seat out of its
    // last clip.
    states->HoldBomb();
    states->DoVictory();
    world.Advance(1.0);
    EXPECT_EQ(animator->currentClip(), "Death");
    EXPECT_LT(glm::dot(rig.up(), glm::vec3(0, 1, 0)), 0.2f) << "a seat that blew up stays down";
}

TEST_F(ModelsTest, TheChestsLidSwingsOpenAndShutOnItsTriggers) {
    GameObject& seat = Seat("models/robot");
    auto* chest = seat.transform().Find("Chest")->gameObject().GetComponent<ChestAnimations>();
    Transform& lid = *seat.transform().Find("Chest/Lid");
    // The height of the lid's forward direction: 0 when shut and 1 when upright, so 0.8 is a swing
    // of about 53 degrees.
    auto frontEdgeRise = [&] { return lid.TransformDirection({0, 0, 1}).y; };
    EXPECT_NEAR(frontEdgeRise(), 0, 1e-3f);
    chest->Open();
    world.Advance(0.5);
    EXPECT_GT(frontEdgeRise(), 0.8f) << "the lid stands up off its hinge";
    world.Advance(1.0);
    EXPECT_GT(frontEdgeRise(), 0.8f) << "and stays open while coins come";
    chest->Close();
    world.Advance(0.5);
    EXPECT_NEAR(frontEdgeRise(), 0, 1e-3f);
}

// The first table level as it ships, built in a world of its own.
class LevelModelsTest : public ::testing::Test {
protected:
    // The world and the layout are members, so both are ready before this body runs. The scope
    // closes with the constructor, before a test runs its first frame.
    LevelModelsTest() {
        World::BuildScope scope(world);
        layout.levels().front().Build(world, world.CreateScene("level"));
    }
    World world;
    GameLayout layout = GameLayout::Load(SceneFiles::Embedded());
};

TEST_F(LevelModelsTest, TheTableStandsInTheSeatsCircleWithTheCentrePieceOnIt) {
    Transform* seats = world.Find("Seats") ? &world.Find("Seats")->transform() : nullptr;
    ASSERT_NE(seats, nullptr);
    ASSERT_NE(seats->Find("Table"), nullptr);
    EXPECT_NE(seats->Find("Table")->gameObject().GetComponent<MeshRenderer>(), nullptr);
    auto* piece = world.FindObjectOfType<CenterPiece>();
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(piece->transform().IsChildOf(*seats)) << "it moves with the circle's offset";
    EXPECT_GT(piece->transform().position().y, 0.5f) << "on the table top, not under it";
    for (const char* name : {"Floor", "Backdrop"}) EXPECT_NE(world.Find(name), nullptr) << name;
}

TEST(LevelTablesTest, EveryLevelsTableStandsClearOfItsSeats) {
    const GameLayout layout = GameLayout::Load(SceneFiles::Embedded());
    for (const LevelLayout& level : layout.levels()) {
        // Each level gets a new world, since Table is looked up by name and an earlier level's
        // table could otherwise be the one found.
        World world;
        {
            World::BuildScope scope(world);
            level.Build(world, world.CreateScene("level"));
        }
        const Transform& t = world.Find("Table")->transform();
        const glm::vec3 table = t.localPosition();
        const float radius = PropMeshes::tableRadius * t.localScale().x;
        auto* controller = world.FindObjectOfType<Zorbel>();
        std::vector<glm::vec3> seats;
        const int count = controller->playerCount;
        if (auto* circle = controller->GetComponent<CirclePlayerArrangement>())
            for (int i = 0; i < count; ++i) seats.push_back(circle->SeatPosition(i, count));
        // Seats are centred on the middle of the line: four of them stand at -1.5, -0.5, 0.5 and
        // 1.5 times the spacing. Halving as a float keeps those halves.
        if (auto* line = controller->GetComponent<LinePlayerArrangement>())
            for (int i = 0; i < count; ++i)
                seats.push_back({line->spacing * (static_cast<float>(i) - static_cast<float>(count - 1) / 2), 0, 0});
        // Fails when a level has neither arrangement, which leaves the list empty, or both, which
        // fills it twice.
        ASSERT_EQ(static_cast<int>(seats.size()), count) << level.name;
        for (const glm::vec3& seat : seats) {
            // Measured on the floor plane, leaving height out, from the seat's centre to the
            // table's. The rim must then lie between 0.25 and 0.9 short of the seat.
            const float apart = glm::length(glm::vec2(seat.x - table.x, seat.z - table.z));
            EXPECT_GT(apart, radius + 0.25f) << level.name << ": a seat stands in the table";
            EXPECT_LT(apart, radius + 0.9f) << level.name << ": a seat out of reach of the table";
        }
    }
}

TEST_F(LevelModelsTest, TheBombExplodesIntoAnEffectThatClearsItselfAway) {
    auto* bomb = world.FindObjectOfType<BombContainer>(true);
    ASSERT_NE(bomb, nullptr);
    EXPECT_NE(bomb->scaleContainer->Find("Shell"), nullptr);
    bomb->Explode();
    world.Step(1.0 / 60);
    GameObject* explosion = world.Find("Explosion");
    ASSERT_NE(explosion, nullptr);
    std::size_t particles = 0;
    // The effect may be made of several particle systems on one object, so their counts are added
    // up.
    for (auto* s : explosion->GetComponents<ParticleSystem>()) particles += s->particleCount();
    EXPECT_GT(particles, 40u);
    world.Advance(3.0);
    // The object itself has to be gone, not just its particles, or explosions would pile up in the
    // world.
    EXPECT_EQ(world.Find("Explosion"), nullptr);
}

TEST_F(LevelModelsTest, TheTimerRingLightsAsManyArcsAsTheFillSays) {
    auto* piece = world.FindObjectOfType<CenterPiece>(true);
    auto* ring = piece->container->GetComponent<TimerRing>();
    ASSERT_NE(ring, nullptr);
    // The piece shows the ring only while a turn runs; here the test holds it up.
    piece->SetEnabled(false);
    piece->container->SetActive(true);
    const int all = static_cast<int>(ring->segments.size());
    // An arc that has only begun counts as lit. With 24 arcs a fill of 0.5 lights 12, while 0.51
    // comes to 12.24 and lights 13.
    for (auto [fill, lit] : {std::pair{0.0f, 0}, {0.5f, all / 2}, {0.51f, all / 2 + 1}, {1.0f, all}}) {
        piece->timer->SetFillAmount(fill);
        world.Step(1.0 / 60);
        EXPECT_EQ(ring->litCount(), lit) << fill;
        // Counts the renderers that are really switched on, so that litCount cannot agree with the
        // fill while the ring shows something else.
        int enabled = 0;
        for (const Ref<MeshRenderer>& s : ring->segments) enabled += s->enabled ? 1 : 0;
        EXPECT_EQ(enabled, lit) << fill;
    }
}

}  // namespace
}  // namespace zorbel
