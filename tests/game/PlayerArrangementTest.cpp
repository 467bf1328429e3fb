/*
 * Seats participants with the circle and the line arrangement and measures where they end up. The
 * fixture builds a controller with a seat container and both arrangements; Arrange starts the
 * ArrangePlayers routine on a helper object and steps the world until it finishes. The routine
 * fills the shared seats vector, which the tests then inspect. The vector is not emptied between
 * runs, so a test that arranges twice clears it first.
 */
#include "game/CirclePlayerArrangement.hpp"
#include "game/LinePlayerArrangement.hpp"
#include "game/PlayerDetails.hpp"
#include "game/Zorbel.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/scene/World.hpp"
#include "players/ZorbelPlayer.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace zorbel {
namespace {

// A controller with its seat container and both arrangements, and participants
// of a plain seat model; `humanAt` picks the human participant.
class ArrangementTest : public ::testing::Test {
protected:
    // The circle is added before the line, and the test of GetArrangement relies on that order.
    // Both arrangements need their zorbel pointer set, since they reach the seat container through
    // the controller.
    void SetUp() override {
        GameObject& level = world.CreateObject("Level");
        controller = &level.AddComponent<Zorbel>();
        controller->playeContainer = world.CreateObject("Seats", &level.transform()).transform();
        circle = &level.AddComponent<CirclePlayerArrangement>();
        circle->zorbel = controller;
        line = &level.AddComponent<LinePlayerArrangement>();
        line->zorbel = controller;
    }

    // Builds n participants sharing one seat model. Only index humanAt is human, so an index
    // outside 0 to n - 1 would give computer players alone.
    std::vector<std::shared_ptr<PlayerDetails>> Participants(int n, int humanAt) {
        const Prefab model("Seat", [](World& w, Transform* parent) -> GameObject& {
            GameObject& seat = w.CreateObject("Seat", parent);
            seat.AddComponent<ZorbelPlayer>();
            return seat;
        });
        std::vector<std::shared_ptr<PlayerDetails>> out;
        for (int i = 0; i < n; ++i) {
            auto p = std::make_shared<PlayerDetails>();
            p->isAi = i != humanAt;
            p->name = "P" + std::to_string(i);
            p->characterModel = model;
            out.push_back(p);
        }
        return out;
    }

    // An empty behaviour whose sole use is to own the running routine.
    struct Runner : Behaviour {};

    /// Runs the arrangement as the controller does and returns the time it took.
    double Arrange(PlayerArrangement& arrangement, int n, int humanAt = 0) {
        // The controller's count is kept equal to the length of the participant list passed below.
        controller->playerCount = n;
        auto& runner = world.CreateObject("runner").AddComponent<Runner>();
        const double start = world.clock().time();
        RoutineHandle h = runner.StartRoutine(arrangement.ArrangePlayers(Participants(n, humanAt), seats));
        while (h.IsRunning()) world.Step(0.01);
        return world.clock().time() - start;
    }

    // The angle in degrees around the container, with x negated so that 0 lies on the negative x
    // side and the values grow towards positive x. A seat at x = -1.477, z = 0.260 gives 10.
    static float Angle(const Transform& t) {
        return glm::degrees(std::atan2(t.localPosition().z, -t.localPosition().x));
    }

    World world;
    Zorbel* controller = nullptr;
    CirclePlayerArrangement* circle = nullptr;
    LinePlayerArrangement* line = nullptr;
    std::vector<Ref<ZorbelSeat>> seats;
};

TEST_F(ArrangementTest, CircleSeatsTwoFacingEachOtherInHalfASecond) {
    const double took = Arrange(*circle, 2);
    ASSERT_EQ(seats.size(), 2u);
    // The clock moves in steps of 0.01, so the measured time can miss the half second by one step;
    // the extra 0.001 absorbs rounding.
    EXPECT_NEAR(took, 0.5, 0.011);
    // On a radius of 1.5 at 10 degrees, x is -1.5 * cos(10) = -1.477 and z is 1.5 * sin(10) =
    // 0.260.
    EXPECT_NEAR(seats[0]->transform().localPosition().x, -1.477f, 1e-3);
    EXPECT_NEAR(seats[0]->transform().localPosition().z, 0.260f, 1e-3);
    EXPECT_NEAR(Angle(seats[1]->transform()), 170, 1e-3);
    // Each faces the container's origin, so the two look at each other across the table.
    const glm::vec3 origin = controller->playeContainer->position();
    for (const Ref<ZorbelSeat>& s : seats) {
        const glm::vec3 toOrigin = glm::normalize(origin - s->transform().position());
        // Both vectors have length one, so a dot product above 0.999 allows a deviation of less
        // than three degrees.
        EXPECT_GT(glm::dot(s->transform().forward(), toOrigin), 0.999f);
    }
}

TEST_F(ArrangementTest, CircleOfFiveIsFortyDegreesApartAndMovesTheContainerOnce) {
    Arrange(*circle, 5, 1);
    ASSERT_EQ(seats.size(), 5u);
    // Five seats share the span from 10 to 170 degrees, so the step is 160 / 4 = 40. The two-seat
    // case uses the two ends of the same span.
    const float expected[] = {10, 50, 90, 130, 170};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(Angle(seats[i]->transform()), expected[i], 1e-3) << i;
        EXPECT_NEAR(glm::length(seats[i]->transform().localPosition()), 1.5f, 1e-4);
    }
    EXPECT_FLOAT_EQ(controller->playeContainer->localPosition().z, -0.5f);
    // A tournament seats every match anew; the table does not creep away match after match.
    seats.clear();
    // The offset must be set rather than added: adding it again would leave the container at -1.0
    // after this second run.
    Arrange(*circle, 5, 1);
    EXPECT_FLOAT_EQ(controller->playeContainer->localPosition().z, -0.5f);
}

TEST_F(ArrangementTest, LineOfFourWithSpacingTwoIsCentredAndTurnedRound) {
    line->spacing = 2;
    Arrange(*line, 4);
    ASSERT_EQ(seats.size(), 4u);
    // Four seats two apart span (4 - 1) * 2 = 6, so centring puts the first at -3 and the last at
    // 3.
    const float xs[] = {-3, -1, 1, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(seats[i]->transform().localPosition().x, xs[i]);
        EXPECT_NEAR(seats[i]->transform().localEulerAngles().y, 180, 1e-3);
    }
    EXPECT_FLOAT_EQ(controller->playeContainer->localPosition().z, 0) << "the row leaves the container where it is";
}

TEST_F(ArrangementTest, SeatsAreNamedForHumanAndComputerAndGetTheirDetails) {
    const auto participants = Participants(5, 1);
    Arrange(*circle, 5, 1);
    ASSERT_EQ(seats.size(), 5u);
    // The number in a computer player's name is its seat index and not a count of computer
    // players, so index 1 is skipped where the human sits.
    const char* names[] = {"AI Player 0", "Actual player", "AI Player 2", "AI Player 3", "AI Player 4"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(seats[i]->gameObject().name(), names[i]);
        EXPECT_EQ(seats[i]->index, i);
        EXPECT_EQ(seats[i]->isAi, i != 1);
        EXPECT_EQ(seats[i]->myPlayerDetails->name, "P" + std::to_string(i));
        EXPECT_EQ(seats[i]->zorbel.get(), controller);
        EXPECT_EQ(&seats[i]->transform().parent()->gameObject(), &controller->playeContainer->gameObject());
    }
}

TEST_F(ArrangementTest, TheControllerTakesTheFirstActiveAndEnabledArrangement) {
    // With both enabled the first one added wins. Disabling them one by one moves the choice to
    // the line and then to null, which callers must be ready for.
    EXPECT_EQ(controller->GetArrangement(), circle);
    circle->SetEnabled(false);
    EXPECT_EQ(controller->GetArrangement(), line);
    line->SetEnabled(false);
    EXPECT_EQ(controller->GetArrangement(), nullptr);
    EXPECT_THROW(circle->ArrangeRemainingPlayers(), NotImplementedError);
    EXPECT_EQ(circle->GetContainer(), controller->playeContainer.get());
    EXPECT_EQ(line->GetContainer(), controller->playeContainer.get());
}

}  // namespace
}  // namespace zorbel
