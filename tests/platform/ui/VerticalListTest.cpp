/*
 * Checks how a list stacks its child rectangles from the top down and sizes itself to fit them. A
 * table of cases calls Layout() directly and compares edges in the list's space; the later tests
 * let world steps place the rows, or nest one list in another. Positions follow from the list's
 * pivot, spacing and padding and from each child's size, pivot and scale.
 */
#include "platform/scene/World.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/VerticalList.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace zorbel {
namespace {

// NoRect is an object without a rectangle; Destroyed is one marked for destruction but not yet
// removed, as no frame runs before the layout.
enum class State { Shown, Inactive, Destroyed, NoRect };

struct Child {
    float height;
    State state = State::Shown;
    glm::vec2 pivot{0.5f};
    float scale = 1;
};

// What the shown children's rectangles must come out as, top edge and centre x in the list's space.
struct Placed {
    float top;
    float centreX = 0;
};

// The expected entries match the Shown children in order, so there can be fewer of them than
// children.
struct Case {
    const char* name;
    glm::vec2 listPivot;
    float spacing;
    float padding;
    std::vector<Child> children;
    std::vector<Placed> expected;
    glm::vec2 listSize;
};

// Scales the child's own rectangle about its pivot, then moves it to the child's position. With
// height 100, pivot (0, 0), scale 0.5 and position y = 0 the result runs from 0 to 50. Rotation is
// not considered.
Rect InParent(const RectTransform& r) {
    const Rect own = r.rect();
    const glm::vec2 s(r.transform().localScale());
    const glm::vec2 at = r.anchoredPosition();
    return Rect{at.x + own.x * s.x, at.y + own.y * s.y, own.width * s.x, own.height * s.y};
}

// Heights 100, 50 and 30 with spacing 10 make a block 200 high. Centred, its first top is at 100,
// the next at 100 - 100 - 10 = -10 and the last at -10 - 50 - 10 = -70. Padding of 20 adds 40 to
// both width and height.
TEST(VerticalList, StacksShownChildrenTopDownInChildOrder) {
    const Case cases[] = {
        {"centred on the origin", {0.5f, 0.5f}, 10, 0, {{100}, {50}, {30}}, {{100}, {-10}, {-70}}, {80, 200}},
        {"hung from the origin", {0.5f, 1}, 10, 0, {{100}, {50}, {30}}, {{0}, {-110}, {-170}}, {80, 200}},
        {"standing on the origin", {0.5f, 0}, 0, 0, {{100}, {50}}, {{150}, {50}}, {80, 150}},
        {"padding round the block, hung", {0.5f, 1}, 10, 20, {{100}, {50}}, {{-20}, {-130}}, {120, 200}},
        {"inactive, destroyed and rectless children take no room",
         {0.5f, 0.5f},
         10,
         0,
         {{100}, {50, State::Inactive}, {30, State::Destroyed}, {40, State::NoRect}, {20}},
         {{65}, {-45}},
         {80, 130}},
        {"a child's own pivot and scale",
         {0.5f, 0.5f},
         0,
         0,
         {{100, State::Shown, {0, 0}, 0.5f}, {50, State::Shown, {1, 1}}},
         {{50}, {0}},
         {80, 100}},
        {"a list's pivot to the left puts the block right of it", {0, 0.5f}, 0, 0, {{100}}, {{50, 40}}, {80, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        GameObject& list = world.CreateObject("List");
        auto& listRect = list.AddComponent<RectTransform>();
        listRect.SetPivot(c.listPivot);
        auto& layout = list.AddComponent<VerticalList>();
        layout.SetSpacing(c.spacing);
        layout.SetPadding(c.padding);
        std::vector<RectTransform*> shown;
        for (const Child& child : c.children) {
            GameObject& o = world.CreateObject("Row", &list.transform());
            if (child.state == State::NoRect) continue;
            auto& r = o.AddComponent<RectTransform>();
            r.SetSize({80, child.height});
            r.SetPivot(child.pivot);
            // A position the layout has to overwrite on both axes; a child left alone would show
            // up far from its place.
            r.SetAnchoredPosition({123, 456});
            o.transform().SetLocalScale(glm::vec3(child.scale));
            if (child.state == State::Inactive) o.SetActive(false);
            if (child.state == State::Destroyed) world.Destroy(o);
            if (child.state == State::Shown) shown.push_back(&r);
        }
        layout.Layout();
        // Stops the test before the loop below could index past the end of expected.
        ASSERT_EQ(shown.size(), c.expected.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const Rect r = InParent(*shown[i]);
            EXPECT_FLOAT_EQ(r.y + r.height, c.expected[i].top) << "child " << i;
            EXPECT_FLOAT_EQ(r.center().x, c.expected[i].centreX) << "child " << i;
        }
        EXPECT_EQ(listRect.size(), c.listSize);
    }
}

TEST(VerticalList, ARowMadeDuringAFrameIsInPlaceByTheEndOfIt) {
    World world;
    GameObject& list = world.CreateObject("List");
    list.AddComponent<RectTransform>().SetPivot({0.5f, 1});
    list.AddComponent<VerticalList>().SetSpacing(5);
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i) {
        GameObject& o = world.CreateObject("Row", &list.transform());
        auto& r = o.AddComponent<RectTransform>();
        r.SetSize({200, 40});
        rows.push_back(&r);
        world.Step(1.0 / 60);
        // The list hangs from its top: the first row's centre is at -40 / 2 = -20, and each
        // further row is 40 + 5 = 45 lower. Adding a row does not move the ones above it.
        EXPECT_FLOAT_EQ(r.anchoredPosition().y, -20 - 45.0f * i);
    }
    // One gone: the rows under it close up in the same frame.
    world.Destroy(rows[0]->gameObject());
    world.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(rows[1]->anchoredPosition().y, -20);
    EXPECT_FLOAT_EQ(rows[2]->anchoredPosition().y, -65);
}

TEST(VerticalList, AnInnerListIsMeasuredAfterItHasLaidItselfOut) {
    World world;
    GameObject& outer = world.CreateObject("Column");
    outer.AddComponent<RectTransform>();
    outer.AddComponent<VerticalList>().SetSpacing(10);
    GameObject& header = world.CreateObject("Header", &outer.transform());
    header.AddComponent<RectTransform>().SetSize({300, 60});
    GameObject& inner = world.CreateObject("Rows", &outer.transform());
    inner.AddComponent<RectTransform>();
    inner.AddComponent<VerticalList>().SetSpacing(4);
    for (int i = 0; i < 4; ++i)
        world.CreateObject("Row", &inner.transform()).AddComponent<RectTransform>().SetSize({500, 50});
    // Only the outer list is called, so the inner one, which still has no rows placed, must be
    // laid out as part of this call.
    outer.GetComponent<VerticalList>()->Layout();
    // 60 + 10 + (4 × 50 + 3 × 4) = 282, centred: the header's top at 141, the rows' block under it.
    EXPECT_EQ(outer.GetComponent<RectTransform>()->size(), glm::vec2(500, 282));
    // Top at 141 less half the header's 60.
    EXPECT_FLOAT_EQ(header.GetComponent<RectTransform>()->anchoredPosition().y, 111);
    const Rect rows = InParent(*inner.GetComponent<RectTransform>());
    // 141 - 60 - 10 = 71, and the rows' 212 below that end at -141, the bottom of the column.
    EXPECT_FLOAT_EQ(rows.y + rows.height, 71);
    EXPECT_FLOAT_EQ(rows.y, -141);
}

}  // namespace
}  // namespace zorbel
