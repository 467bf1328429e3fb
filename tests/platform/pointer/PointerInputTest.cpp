/*
 * Drives PointerInput with presses, moves, releases and cancels over a small screen of overlapping
 * buttons, and checks which buttons report a click. Screen is built anew for each scenario: it
 * owns the world and the pointer, and its buttons append their names to one list when clicked.
 * Tests give positions in canvas reference units, which Pixel turns into the window pixels the
 * pointer takes. The last test skips clicks and asks ElementAt directly, to check how window
 * placement and canvas transforms map a pixel to an element.
 */
#include "platform/scene/World.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/pointer/PointerInput.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zorbel {
namespace {

// A 1080×1920 canvas shown at half size in a 540×960 window: one reference
// unit is half a pixel. Two buttons overlap: `under` (drawn first) from x 100
// to 500, `over` (drawn after it) from x 400 to 800, both 100 high round y 300.
struct Screen {
    // The order of creation matters: over is made after under and so is drawn on top of it where
    // the two overlap.
    Screen() {
        canvas = &AddCanvas("canvas");
        under = &AddButton("under", {300, 300});
        over = &AddButton("over", {600, 300});
        pointer.SetPlacement({0.5f, {0, 0}});
    }
    GameObject& AddCanvas(const std::string& name) {
        GameObject& o = world.CreateObject(name);
        auto& rect = o.AddComponent<RectTransform>();
        rect.SetSize({1080, 1920});
        // With the pivot in the corner, the canvas's origin is that corner, and the centres passed
        // to AddElement are measured from it.
        rect.SetPivot({0, 0});
        return o;
    }
    // Without a parent the element goes on the fixture's own canvas, so canvas must be set before
    // the first call.
    GameObject& AddElement(const std::string& name, glm::vec2 centre, glm::vec2 size, Transform* parent = nullptr) {
        GameObject& o = world.CreateObject(name, parent ? parent : &canvas->transform());
        auto& rect = o.AddComponent<RectTransform>();
        rect.SetSize(size);
        rect.SetAnchoredPosition(centre);
        return o;
    }
    Button& AddButton(const std::string& name, glm::vec2 centre, glm::vec2 size = {400, 100}) {
        GameObject& o = AddElement(name, centre, size);
        o.AddComponent<Image>();
        Button& b = o.AddComponent<Button>();
        // The handler captures this and writes to clicks, so a Screen must stay where it was
        // constructed. The connection is kept for as long as the Screen lives.
        connections.push_back(b.onClick.Subscribe([this, name] { clicks.push_back(name); }));
        return b;
    }
    // The factor must match the placement set in the constructor: reference point (450, 300)
    // becomes pixel (225, 150).
    static glm::vec2 Pixel(glm::vec2 reference) { return reference * 0.5f; }
    void Tap(glm::vec2 reference, int id = PointerInput::mouse) {
        pointer.Press(id, Pixel(reference));
        pointer.Release(id, Pixel(reference));
    }

    // Members are built in this order and destroyed in reverse. The pointer needs a world that
    // already exists, and the connections go while the world is still there.
    World world;
    PointerInput pointer{world};
    GameObject* canvas = nullptr;
    Button* under = nullptr;
    Button* over = nullptr;
    std::vector<Connection> connections;
    std::vector<std::string> clicks;
};

TEST(PointerInputTest, TheTopmostElementThatCanTakeATapTakesIt) {
    // The first point lies where both buttons reach, x 400 to 500. The other two each lie on one
    // button alone.
    const glm::vec2 overlap{450, 300}, underOnly{200, 300}, overOnly{700, 300};
    struct Case {
        const char* name;
        std::function<void(Screen&)> setup;
        glm::vec2 at;
        std::vector<std::string> clicked;
    };
    // Some cases sit exactly on an edge. Scaled to twice its width, over spans x 200 to 1000, and
    // the popup spans 200 to 400, so a tap at x 200 hits the left edge of both, and an edge counts
    // as inside. The panels of 1080 by 400 round (600, 300) start at x 60 and cover the tap with
    // room to spare.
    const std::vector<Case> cases = {
        {"on top", [](Screen&) {}, overlap, {"over"}},
        {"under, where nothing covers it", [](Screen&) {}, underOnly, {"under"}},
        {"outside every element", [](Screen&) {}, {950, 300}, {}},
        {"hidden", [](Screen& s) { s.over->gameObject().SetActive(false); }, overlap, {"under"}},
        {"hidden with its canvas", [](Screen& s) { s.canvas->SetActive(false); }, underOnly, {}},
        {"scaled to zero", [](Screen& s) { s.over->transform().SetLocalScale(glm::vec3(0)); }, overlap, {"under"}},
        {"scaled to zero height", [](Screen& s) { s.over->transform().SetLocalScale({1, 0, 1}); }, overlap,
         {"under"}},
        {"scaled up over the other", [](Screen& s) { s.over->transform().SetLocalScale({2, 1, 1}); }, underOnly,
         {"over"}},
        // A greyed-out button is still drawn over the other: it takes the tap and does nothing.
        {"not interactable", [](Screen& s) { s.over->SetInteractable(false); }, overlap, {}},
        {"not interactable, tapped beside the other", [](Screen& s) { s.over->SetInteractable(false); }, overOnly,
         {}},
        {"covered by a panel drawn after it",
         [](Screen& s) { s.AddElement("panel", {600, 300}, {1080, 400}).AddComponent<Image>(); }, underOnly, {}},
        {"covered by a panel of a later canvas",
         [](Screen& s) {
             // The popup is a child of a second root canvas, so this covers the order between
             // canvases, not only between siblings on one canvas.
             GameObject& top = s.AddCanvas("popup canvas");
             s.AddElement("popup", {300, 300}, {200, 200}, &top.transform()).AddComponent<Image>();
         },
         underOnly, {}},
        {"a panel faded out covers nothing",
         [](Screen& s) { s.AddElement("panel", {600, 300}, {1080, 400}).AddComponent<Image>().SetAlpha(0); },
         underOnly, {"under"}},
        {"a label on the button passes the tap to it",
         [](Screen& s) {
             s.AddElement("label", {0, 0}, {100, 50}, &s.over->transform()).AddComponent<Text>().SetText("GO");
         },
         overOnly, {"over"}},
        {"a label drawn over it covers nothing",
         [](Screen& s) { s.AddElement("label", {300, 300}, {400, 400}).AddComponent<Text>().SetText("WORD"); },
         underOnly, {"under"}},
        {"a picture that is no target covers nothing",
         [](Screen& s) {
             // The picture stays visible and still covers the point. Only its part in taking taps
             // is switched off, unlike the faded panel above.
             s.AddElement("bubble", {600, 300}, {1080, 400}).AddComponent<Image>().SetRaycastTarget(false);
         },
         underOnly, {"under"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh screen for each case keeps hidden, scaled or added elements from leaking into
        // the next one.
        Screen s;
        c.setup(s);
        s.Tap(c.at);
        // The whole list is compared, so a second click or a click on the wrong button fails as
        // well as a missing one.
        EXPECT_EQ(s.clicks, c.clicked);
    }
}

TEST(PointerInputTest, AClickNeedsTheReleaseOverThePressedButton) {
    Screen s;
    s.pointer.Press(PointerInput::mouse, Screen::Pixel({200, 300}));
    // Pressed on under and released on over: neither may click, although both points lie on a
    // button.
    s.pointer.Release(PointerInput::mouse, Screen::Pixel({700, 300}));
    s.pointer.Press(PointerInput::mouse, Screen::Pixel({700, 300}));
    // The pointer leaves the pressed button and is released over empty canvas.
    s.pointer.Move(PointerInput::mouse, Screen::Pixel({300, 700}));
    s.pointer.Release(PointerInput::mouse, Screen::Pixel({200, 1000}));
    EXPECT_TRUE(s.clicks.empty());

    // Sliding a finger about on the same key still presses it.
    s.pointer.Press(0, Screen::Pixel({120, 260}));
    // Both points lie within under, which spans x 100 to 500 and y 250 to 350, so the movement
    // does not turn the press into something else.
    s.pointer.Move(0, Screen::Pixel({380, 340}));
    s.pointer.Release(0, Screen::Pixel({380, 340}));
    // A press taken away by the system is no tap.
    s.pointer.Press(1, Screen::Pixel({700, 300}));
    s.pointer.Cancel(1);
    // The release still arrives after the cancel, over the very button that was pressed, and must
    // find no press to complete.
    s.pointer.Release(1, Screen::Pixel({700, 300}));
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"under"}));
}

TEST(PointerInputTest, APressedButtonDestroyedBeforeTheReleaseIsNotClicked) {
    Screen s;
    s.pointer.Press(PointerInput::mouse, Screen::Pixel({700, 300}));
    s.world.Destroy(s.over->gameObject());
    // A frame passes between the destroy and the release, so the pointer has to cope with a press
    // whose button no longer exists.
    s.world.Step(1.0 / 60);
    s.pointer.Release(PointerInput::mouse, Screen::Pixel({700, 300}));
    EXPECT_TRUE(s.clicks.empty());
}

TEST(PointerInputTest, TheFrameIsFoundWhereverTheWindowPlacesIt) {
    // A landscape window: the frame at a third of its size, centred with 500 pixels beside it.
    Screen s;
    // A pixel is the offset plus the reference position times the scale: x 700 lands at 500 +
    // 233.3 and y 300 at 100.
    s.pointer.SetPlacement({1.0f / 3, {500, 0}});
    EXPECT_EQ(s.pointer.ElementAt({500 + 700.0f / 3, 100}), &s.over->gameObject());
    EXPECT_EQ(s.pointer.ElementAt({500 + 200.0f / 3, 100}), &s.under->gameObject());
    EXPECT_EQ(s.pointer.ElementAt({700.0f / 3, 100}), nullptr);  // where the frame would be unplaced
    // A scale of zero cannot be inverted to get from pixels back to the canvas, so such a
    // placement must leave the earlier one in force.
    s.pointer.SetPlacement({0, {0, 0}});  // a minimised window: the last placement holds
    EXPECT_EQ(s.pointer.ElementAt({500 + 700.0f / 3, 100}), &s.over->gameObject());
    // A canvas moved and rotated on the screen takes its elements along.
    s.canvas->transform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(s.pointer.ElementAt({500 + 700.0f / 3, 100}), nullptr);
    // A quarter turn about the canvas's corner takes (700, 300) to (-300, 700), which is the pixel
    // tested here. The old pixel now maps to (300, -700), off both buttons.
    EXPECT_EQ(s.pointer.ElementAt({500 - 300.0f / 3, 700.0f / 3}), &s.over->gameObject());
}

}  // namespace
}  // namespace zorbel
