/*
 * Checks how a switcher recolours the images, shadows and texts named in its lists. A fresh world
 * and one switcher stand ready for each test, which builds parts beneath the switcher, puts their
 * objects into the whole-object list or a forced list, calls Switch and compares the resulting
 * colours. Changes made at once can be read straight away, while animated ones need the world
 * advanced first. Known starting colours let a test tell an untouched part from a recoloured one.
 */
#include "platform/scene/World.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Shadow.hpp"
#include "platform/ui/Text.hpp"
#include "players/UIColorSwitcher.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace zorbel {
namespace {

// The five colours differ from each other and from both starting colours, so a part that took the
// wrong field, or none, fails its comparison.
const UIColors::ColorSet kSet{
    .mainColor = {1, 0, 0, 1},
    .shadowColor = {0, 1, 0, 0.5f},
    .bgFillColor = {0, 0, 1, 1},
    .fillColor = {1, 1, 0, 1},
    .textColor = {0, 1, 1, 1},
};
const Color kStart{0.2f, 0.2f, 0.2f, 1};
const Color kShadowStart{0, 0, 0, 0.25f};

// An element's parts as a designer might list them: whole objects with an
// image, a shadow or a text in any mix, and images forced to one colour.
class UIColorSwitcherTest : public ::testing::Test {
protected:
    // The world owns what these point to. A pointer stays null when the part was built without
    // that component, so a test may only follow those it asked for.
    struct Part {
        GameObject* object = nullptr;
        Image* image = nullptr;
        Shadow* shadow = nullptr;
        Text* text = nullptr;
    };

    // Every component gets its starting colour here, which lets a later comparison with kStart or
    // kShadowStart prove that Switch left it alone.
    Part Make(const std::string& name, bool image, bool shadow, bool text) {
        Part p;
        p.object = &world.CreateObject(name, &switcher->transform());
        if (image) (p.image = &p.object->AddComponent<Image>())->SetColor(kStart);
        if (shadow) (p.shadow = &p.object->AddComponent<Shadow>())->SetEffectColor(kShadowStart);
        if (text) (p.text = &p.object->AddComponent<Text>())->SetColor(kStart);
        return p;
    }

    void SetUp() override { switcher = &world.CreateObject("Element").AddComponent<UIColorSwitcher>(); }

    World world;
    UIColorSwitcher* switcher = nullptr;
};

TEST_F(UIColorSwitcherTest, AtOnceEachListedPartTakesItsColourOfTheSet) {
    const Part whole = Make("Whole", true, true, true);
    const Part shadowOnly = Make("ShadowOnly", false, true, false);
    const Part textOnly = Make("TextOnly", false, false, true);
    const Part main = Make("Main", true, false, false);
    // Carries a shadow next to its image, to show which of the two a forced list reaches.
    const Part shadow = Make("Shadow", true, true, false);
    const Part bgFill = Make("BgFill", true, false, false);
    const Part fill = Make("Fill", true, false, false);
    // Has no image at all, so listing it under forceToFill must change nothing.
    const Part forcedText = Make("ForcedText", false, false, true);
    switcher->objectsToSwitch = {*whole.object, *shadowOnly.object, *textOnly.object};
    switcher->forceToMain = {*main.object};
    switcher->forceToShadow = {*shadow.object};
    switcher->forceToBGFill = {*bgFill.object};
    switcher->forceToFill = {*fill.object, *forcedText.object};

    switcher->Switch(kSet, false);

    EXPECT_EQ(whole.image->color(), kSet.mainColor);
    EXPECT_EQ(whole.shadow->effectColor(), kSet.shadowColor);
    EXPECT_EQ(whole.text->color(), kSet.textColor);
    EXPECT_EQ(shadowOnly.shadow->effectColor(), kShadowStart) << "a shadow follows only an image";
    EXPECT_EQ(textOnly.text->color(), kSet.textColor);
    EXPECT_EQ(main.image->color(), kSet.mainColor);
    EXPECT_EQ(shadow.image->color(), kSet.shadowColor);
    EXPECT_EQ(shadow.shadow->effectColor(), kShadowStart) << "forcing colours the image alone";
    EXPECT_EQ(bgFill.image->color(), kSet.bgFillColor);
    EXPECT_EQ(fill.image->color(), kSet.fillColor);
    EXPECT_EQ(forcedText.text->color(), kStart) << "the forced lists recolour images only";
}

TEST_F(UIColorSwitcherTest, TheSixColourFormTakesTextBeforeTheFills) {
    const Part whole = Make("Whole", true, true, true);
    const Part bgFill = Make("BgFill", true, false, false);
    const Part fill = Make("Fill", true, false, false);
    switcher->objectsToSwitch = {*whole.object};
    switcher->forceToBGFill = {*bgFill.object};
    switcher->forceToFill = {*fill.object};
    // Here the text colour comes third, ahead of both fills, whereas ColorSet keeps it last.
    // Arguments passed in the set's order would still compile, as all are colours, but would mix
    // up text and fills.
    switcher->Switch(kSet.mainColor, kSet.shadowColor, kSet.textColor, kSet.bgFillColor, kSet.fillColor, false);
    EXPECT_EQ(whole.text->color(), kSet.textColor);
    EXPECT_EQ(bgFill.image->color(), kSet.bgFillColor);
    EXPECT_EQ(fill.image->color(), kSet.fillColor);
}

TEST_F(UIColorSwitcherTest, AnAnimatedChangeTintsOverAFifteenthOfASecondAndShadowsToo) {
    const Part whole = Make("Whole", true, true, true);
    switcher->objectsToSwitch = {*whole.object};
    switcher->Switch(kSet, true);
    EXPECT_EQ(whole.image->color(), kStart) << "nothing moves before the tween phase";

    // At 0.075 s each colour must have left its start without reaching its target. The next 0.08 s
    // bring the total to 0.155 s, by which time all three must have arrived exactly.
    world.Advance(0.075, 0.005);
    for (const auto& [got, from, to] : {std::tuple{whole.image->color(), kStart, kSet.mainColor},
                                        std::tuple{whole.shadow->effectColor(), kShadowStart, kSet.shadowColor},
                                        std::tuple{whole.text->color(), kStart, kSet.textColor}}) {
        EXPECT_NE(got, from);
        EXPECT_NE(got, to);
    }
    world.Advance(0.08, 0.005);
    EXPECT_EQ(whole.image->color(), kSet.mainColor);
    EXPECT_EQ(whole.shadow->effectColor(), kSet.shadowColor);
    EXPECT_EQ(whole.text->color(), kSet.textColor);
}

TEST_F(UIColorSwitcherTest, AnImageListedWholeAndForcedEndsWithTheForcedColour) {
    // Each round builds a new part and replaces both lists, so the second round does not lean on
    // colours left by the first.
    for (const bool animated : {false, true}) {
        SCOPED_TRACE(animated ? "animated" : "at once");
        const Part both = Make("Both", true, false, true);
        switcher->objectsToSwitch = {*both.object};
        switcher->forceToFill = {*both.object};
        switcher->Switch(kSet, animated);
        // Time passes in the at-once round too, which would expose a late change overwriting the
        // forced colour.
        world.Advance(0.2, 0.01);
        EXPECT_EQ(both.image->color(), kSet.fillColor);
        EXPECT_EQ(both.text->color(), kSet.textColor);
    }
}

TEST_F(UIColorSwitcherTest, AChangeAtOnceIsNotUndoneByAnAnimatedOneStillRunning) {
    const Part whole = Make("Whole", true, true, true);
    switcher->objectsToSwitch = {*whole.object};
    switcher->Switch(kSet, true);
    // Stops at 0.05 s, while the animated change is still under way.
    world.Advance(0.05, 0.01);
    const UIColors::ColorSet white;
    switcher->Switch(white, false);
    // Long enough for the first change to have run to its end, had it been left running, and to
    // have put kSet back over the white.
    world.Advance(0.2, 0.01);
    EXPECT_EQ(whole.image->color(), white.mainColor);
    EXPECT_EQ(whole.shadow->effectColor(), white.shadowColor);
    EXPECT_EQ(whole.text->color(), white.textColor);
}

TEST_F(UIColorSwitcherTest, PartsThatAreGoneOrNeverSetAreSkipped) {
    const Part kept = Make("Kept", true, false, false);
    const Part gone = Make("Gone", true, true, true);
    // The part to be coloured comes last, so giving up at the empty or the destroyed entry would
    // leave it at its starting colour.
    switcher->objectsToSwitch = {Ref<GameObject>(), *gone.object, *kept.object};
    switcher->forceToFill = {*gone.object};
    world.Destroy(*gone.object);
    // Destroy is followed by a step before Switch runs, so the lists then hold a reference to an
    // object that has gone. The pointers in gone must not be followed from here on.
    world.Step(1.0 / 60);
    switcher->Switch(kSet, true);
    world.Advance(0.2, 0.01);
    EXPECT_EQ(kept.image->color(), kSet.mainColor);
}

}  // namespace
}  // namespace zorbel
