#include "platform/scene/World.hpp"
#include "platform/ui/Text.hpp"
#include "screens/ScoreLerp.hpp"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

class ScoreLerpTest : public ::testing::Test {
protected:
    ScoreLerp& MakeLerp(float rate, float target) {
        GameObject& number = world.CreateObject("Number");
        text = &number.AddComponent<Text>();
        text->SetText("unset");
        ScoreLerp& lerp = number.AddComponent<ScoreLerp>();
        lerp.lerpTime = rate;
        lerp.scoreTarget = target;
        return lerp;
    }
    World world;
    Text* text = nullptr;
};

TEST_F(ScoreLerpTest, ClosesItsShareOfTheGapEachFrame) {
    struct Case {
        float rate;
        double frame;
        int frames;
        const char* shown;
    };
    // 100 × (1 − 0.5^n) after n frames that each close half the gap; 0 never moves;
    // a rate that covers the gap in one frame, or more, lands on the target.
    for (const Case& c : {Case{0, 0.1, 20, "0"}, Case{5, 0.1, 1, "50"}, Case{5, 0.1, 3, "88"},
                          Case{5, 0.2, 1, "100"}, Case{5, 1.0, 1, "100"}, Case{2, 0.25, 2, "75"}}) {
        ScoreLerp& lerp = MakeLerp(c.rate, 100);
        lerp.score = 40;  // left from an earlier showing: it starts on 0 all the same
        world.StepFrames(c.frames, c.frame);
        EXPECT_EQ(text->text(), c.shown) << "rate " << c.rate << ", " << c.frames << " frames of " << c.frame;
        world.Destroy(lerp.gameObject());
        world.Step(0);
    }
}

TEST_F(ScoreLerpTest, ShowsWholeNumbersRoundingHalvesAwayFromZero) {
    ScoreLerp& lerp = MakeLerp(10, 5);
    world.Step(0.05);  // half the gap: 2.5
    EXPECT_FLOAT_EQ(lerp.score, 2.5f);
    EXPECT_EQ(text->text(), "3");
    lerp.score = 0;
    lerp.scoreTarget = -0.8f;
    world.Step(0.05);  // -0.4
    EXPECT_EQ(text->text(), "0");
}

}  // namespace
}  // namespace zorbel
