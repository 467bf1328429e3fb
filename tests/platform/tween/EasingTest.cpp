/*
 * Pins the easing curves through Easing::Evaluate alone. The first test runs a list of curves
 * through the end points and past them, the second checks single points against values worked out
 * by hand, then tests the symmetry of the in-out curves. The loops trace the enumerator's number,
 * so a failure tells which curve broke.
 */
#include "platform/tween/Easing.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace zorbel {
namespace {

// Kept by hand: a curve left out of this list gets no check of its ends.
constexpr Ease kAll[] = {
    Ease::Linear,     Ease::InSine,    Ease::OutSine,      Ease::InOutSine, Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,   Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,     Ease::InOutQuint, Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,  Ease::InCirc,    Ease::OutCirc,      Ease::InOutCirc, Ease::InBack,    Ease::OutBack,
    Ease::InOutBack,  Ease::InElastic, Ease::OutElastic,   Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(EasingTest, EveryCurveRunsFromZeroToOneWithoutAJumpAtEitherEnd) {
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(Easing::Evaluate(e, 0), 0);
        EXPECT_EQ(Easing::Evaluate(e, 1), 1);
        // Time outside 0..1 is clamped, so the Back and Elastic curves may overshoot inside the
        // range but not beyond it.
        EXPECT_EQ(Easing::Evaluate(e, -0.5), 0);
        EXPECT_EQ(Easing::Evaluate(e, 1.5), 1);
        // The slack is set by the steepest start: OutCirc at 0.0001 is already sqrt(1 - 0.9999²),
        // about 0.0141.
        EXPECT_NEAR(Easing::Evaluate(e, 1e-4), 0, 0.02);
        EXPECT_NEAR(Easing::Evaluate(e, 1 - 1e-4), 1, 0.02);
    }
}

TEST(EasingTest, CurvesHaveTheirKnownValuesAtTheMiddleAndAQuarter) {
    struct Row {
        Ease ease;
        double t, expected;
    };
    // An out curve is its in curve mirrored, so at 0.5 the pair adds up to 1: InBack gives
    // -0.0876975 and OutBack 1.0876975.
    const Row rows[] = {
        {Ease::Linear, 0.25, 0.25},          {Ease::InSine, 0.5, 1 - std::sqrt(0.5)},
        {Ease::OutSine, 0.5, std::sqrt(0.5)}, {Ease::InQuad, 0.5, 0.25},
        {Ease::OutQuad, 0.5, 0.75},          {Ease::InOutQuad, 0.25, 0.125},
        {Ease::InCubic, 0.5, 0.125},         {Ease::OutCubic, 0.5, 0.875},
        {Ease::InOutCubic, 0.25, 0.0625},    {Ease::InQuart, 0.5, 0.0625},
        {Ease::OutQuart, 0.5, 0.9375},       {Ease::InQuint, 0.5, 0.03125},
        {Ease::OutQuint, 0.5, 0.96875},      {Ease::InOutQuint, 0.75, 0.984375},
        {Ease::InExpo, 0.5, 0.03125},        {Ease::OutExpo, 0.5, 0.96875},
        {Ease::InCirc, 0.5, 1 - std::sqrt(0.75)}, {Ease::OutCirc, 0.5, std::sqrt(0.75)},
        {Ease::InBack, 0.5, -0.0876975},     {Ease::OutBack, 0.5, 1.0876975},
        {Ease::OutElastic, 0.5, 1.015625},   {Ease::InElastic, 0.5, -0.015625},
        {Ease::OutBounce, 0.5, 0.765625},    {Ease::InBounce, 0.5, 0.234375},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.ease));
        EXPECT_NEAR(Easing::Evaluate(r.ease, r.t), r.expected, 1e-6);
    }
    // Every in-out curve is the in curve, then the out curve mirrored: the middle is a half.
    for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                   Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce}) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_NEAR(Easing::Evaluate(e, 0.5), 0.5, 1e-9);
        // Tests the mirroring away from the middle: InOutQuad gives 0.18 at 0.3 and 0.82 at 0.7.
        EXPECT_NEAR(Easing::Evaluate(e, 0.3) + Easing::Evaluate(e, 0.7), 1.0, 1e-9);
    }
}

}  // namespace
}  // namespace zorbel
