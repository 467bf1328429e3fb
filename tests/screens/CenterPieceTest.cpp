/*
 * A CenterPiece is driven here by events raised on a Zorbel controller, and its letter, ring and
 * pointer are read as game time passes. MakePiece wires the parts and steps the world once so that
 * the piece starts, which has to happen before an event is raised. The letter and pointer tests
 * raise OnRuleChange and OnPlayerChange by hand on a bare controller, while the ring test plays a
 * real turn through GameFixture.
 */
#include "game/support/GameFixture.hpp"

#include "screens/CenterPiece.hpp"
#include "game/MinimumWordLengthRule.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <glm/gtc/quaternion.hpp>

namespace zorbel::testing {
namespace {

// The centre piece of a level, its parts under it, the pointer raised above the table.
class CenterPieceTest : public GameFixture {
protected:
    void MakePiece(Zorbel* z) {
        GameObject& root = world.CreateObject("CenterPiece");
        piece = &root.AddComponent<CenterPiece>();
        piece->zorbel = z;
        ring = world.CreateObject("Ring", &root.transform());
        piece->container = ring;
        piece->timer = ring->AddComponent<Image>();
        letter = &world.CreateObject("Letter", &root.transform()).AddComponent<Text>();
        // The placeholder makes the clearing at start visible: a Text that was empty from the
        // beginning would pass that check even if the piece never touched it.
        letter->SetText("?");
        piece->label = letter;
        GameObject& pointer = world.CreateObject("Pointer", &root.transform());
        // Raised above seats that stand at height 0, so a pointer aimed straight at a seat would
        // tip downwards and fail the level check.
        pointer.transform().SetLocalPosition({0, 0.8f, 0});
        piece->indicatorContainer = pointer.transform();
        world.Step(1.0 / 60);  // the piece starts
    }

    // The seat's direction on the table as seen from the pointer, and where the pointer faces.
    float AngleToSeat(const ZorbelPlayer& seat) const {
        const Transform& pointer = *piece->indicatorContainer;
        glm::vec3 toSeat = seat.transform().position() - pointer.position();
        // Height is dropped before normalizing, so only the heading counts. A seat directly under
        // the pointer would leave a zero vector with no direction, so seats must stand off to the
        // side.
        toSeat.y = 0;
        // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives
        // NaN; the clamp keeps it in range.
        return glm::degrees(std::acos(glm::clamp(glm::dot(glm::normalize(toSeat), pointer.forward()), -1.0f, 1.0f)));
    }

    ZorbelPlayer& SeatAt(const glm::vec3& position) {
        GameObject& seat = world.CreateObject("Seat");
        seat.transform().SetPosition(position);
        return seat.AddComponent<ZorbelPlayer>();
    }

    CenterPiece* piece = nullptr;
    Ref<GameObject> ring;
    Text* letter = nullptr;
};

TEST_F(CenterPieceTest, TheLetterShrinksAwayAndComesBackAsTheNewRulesLetterInCapitals) {
    GameObject& level = world.CreateObject("Level");
    Zorbel& z = level.AddComponent<Zorbel>();
    MakePiece(&z);
    EXPECT_EQ(letter->text(), "") << "cleared when the piece starts";
    StartsWithLetterRule rule(U'k');
    z.OnRuleChange.Raise(rule);
    world.Advance(0.1);
    EXPECT_LT(letter->transform().localScale().x, 1);
    EXPECT_EQ(letter->text(), "");
    world.Advance(0.1);
    EXPECT_EQ(letter->text(), "K");
    // The extra microsecond carries the clock past the end of the 0.3 s swap even if the summed
    // steps round down.
    world.Advance(0.1 + 1e-6);
    EXPECT_EQ(letter->transform().localScale(), glm::vec3(1));

    MinimumWordLengthRule length(2);
    z.OnRuleChange.Raise(length);
    world.Advance(0.4);
    EXPECT_EQ(letter->text(), "K") << "only a letter rule has a letter to show";
}

TEST_F(CenterPieceTest, ARuleChangingAgainMidSwapEndsOnTheNewerLetter) {
    GameObject& level = world.CreateObject("Level");
    Zorbel& z = level.AddComponent<Zorbel>();
    MakePiece(&z);
    StartsWithLetterRule b(U'b'), c(U'c');
    z.OnRuleChange.Raise(b);
    // At 0.1 s the first swap is still shrinking and has set no letter, so the second rule arrives
    // in the middle of it.
    world.Advance(0.1);
    z.OnRuleChange.Raise(c);
    world.Advance(0.5);
    EXPECT_EQ(letter->text(), "C");
    EXPECT_EQ(letter->transform().localScale(), glm::vec3(1));
}

TEST_F(CenterPieceTest, ThePointerSwingsToTheSeatAtItsOwnHeight) {
    GameObject& level = world.CreateObject("Level");
    Zorbel& z = level.AddComponent<Zorbel>();
    MakePiece(&z);
    ZorbelPlayer& seat = SeatAt({3, 0, 0});
    const glm::quat before = piece->indicatorContainer->rotation();
    z.OnPlayerChange.Raise(seat);
    // Multiplying by the inverse of the earlier rotation leaves just the turn between the two,
    // whose angle is 0 when nothing has moved.
    EXPECT_NEAR(glm::angle(piece->indicatorContainer->rotation() * glm::inverse(before)), 0, 1e-4f)
        << "no jump before the swing";
    world.Advance(0.1);
    EXPECT_GT(AngleToSeat(seat), 1.0f);
    world.Advance(0.15 + 1e-6);
    EXPECT_NEAR(AngleToSeat(seat), 0, 0.01f);
    EXPECT_NEAR(piece->indicatorContainer->forward().y, 0, 1e-4f) << "level, not tipped down to the seat";
    EXPECT_FALSE(piece->indicaterTween.IsActive());
}

TEST_F(CenterPieceTest, ASecondSeatMidSwingStartsFromWhereThePointerIs) {
    GameObject& level = world.CreateObject("Level");
    Zorbel& z = level.AddComponent<Zorbel>();
    MakePiece(&z);
    ZorbelPlayer& east = SeatAt({3, 0, 0});
    // The small z keeps west from lying exactly opposite east, where neither way round would be
    // the shorter one.
    ZorbelPlayer& west = SeatAt({-3, 0, 0.01f});
    z.OnPlayerChange.Raise(east);
    world.Advance(0.1);
    const glm::quat midway = piece->indicatorContainer->rotation();
    z.OnPlayerChange.Raise(west);
    world.Step(1.0 / 120);
    EXPECT_LT(glm::angle(piece->indicatorContainer->rotation() * glm::inverse(midway)), glm::radians(15.0f))
        << "the old swing is cut where it stood, not restarted or finished";
    world.Advance(0.25);
    EXPECT_NEAR(AngleToSeat(west), 0, 0.01f);
}

TEST_F(CenterPieceTest, TheRingShowsTheTurnsTimeLeftOnlyWhileASeatMayType) {
    Zorbel& z = StartLevel({.participants = 3});
    MakePiece(&z);
    EXPECT_FALSE(ring->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return HumanHoldsBomb(); }));
    world.Step(1.0 / 60);
    EXPECT_TRUE(ring->activeSelf());
    world.Advance(2.0);
    const float left = piece->timer->fillAmount();
    EXPECT_NEAR(left, z.currentRound()->roundT(), 0.01f);
    EXPECT_LT(left, 1.0f);
    EXPECT_GT(left, 0.5f);
    HumanTypes(FreshWord());
    world.Step(1.0 / 60);
    EXPECT_FALSE(ring->activeSelf()) << "gone the moment the word is taken";
}

TEST_F(CenterPieceTest, APieceWithoutAControllerStaysHidden) {
    MakePiece(nullptr);
    // The ring is switched on by hand, so finding it off after one step shows that the piece hides
    // it even with a null controller.
    ring->SetActive(true);
    world.Step(1.0 / 60);
    EXPECT_FALSE(ring->activeSelf());
}

}  // namespace
}  // namespace zorbel::testing
