#include "platform/backends/sdl/SdlPointer.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/pointer/PointerInput.hpp"
#include "platform/ui/RectTransform.hpp"

#include <SDL.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorbel {
namespace {

// Writes down the drag events it gets, as "begin 12" (horizontal pixels).
class DragLog : public Behaviour, public PointerDragHandler {
public:
    std::vector<std::string> heard;
    void OnBeginDrag(const PointerEvent& e) override { heard.push_back("begin " + std::to_string(int(e.delta.x))); }
    void OnDrag(const PointerEvent& e) override { heard.push_back("drag " + std::to_string(int(e.delta.x))); }
    void OnEndDrag(const PointerEvent&) override { heard.push_back("end"); }
};

// A window of 540×960 points on a screen of two pixels a point: the drawable is the
// 1080×1920 reference itself. A key sits at the top left; the rest is a drag area under it.
class SdlPointerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        GameObject& canvas = world.CreateObject("canvas");
        canvas.AddComponent<RectTransform>().SetSize({1080, 1920});
        canvas.GetComponent<RectTransform>()->SetPivot({0, 0});
        GameObject& area = world.CreateObject("area", &canvas.transform());
        area.AddComponent<RectTransform>().SetSize({1080, 1920});
        area.GetComponent<RectTransform>()->SetAnchoredPosition({540, 960});
        drag = &area.AddComponent<DragLog>();
        GameObject& key = world.CreateObject("key", &canvas.transform());
        key.AddComponent<RectTransform>().SetSize({200, 200});
        key.GetComponent<RectTransform>()->SetAnchoredPosition({200, 1700});  // 100..300, 1600..1800
        key.AddComponent<Image>();
        connection = key.AddComponent<Button>().onClick.Subscribe([this] { ++taps; });
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    /// Pushes the events through SDL's queue and hands what comes out to the pointer.
    void Deliver(std::vector<SDL_Event> events) {
        for (SDL_Event& e : events) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        SDL_Event e;
        while (SDL_PollEvent(&e)) sdl.Handle(e, {540, 960}, {1080, 1920});
    }
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, float dx = 0) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.dx = dx;
        return e;
    }
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }

    World world;
    PointerInput pointer{world};
    SdlPointer sdl{pointer};
    DragLog* drag = nullptr;
    Connection connection;
    int taps = 0;
};

TEST_F(SdlPointerTest, FingersTapTheKeyAndDragTheAreaAtOnce) {
    // Finger 7 goes down on the area and drags right; finger 900 taps the key meanwhile, and SDL's
    // own mouse copy of that touch must not tap it a second time.
    Deliver({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), Finger(SDL_FINGERMOTION, 7, 0.55f, 0.5f),
             Finger(SDL_FINGERDOWN, 900, 0.185f, 0.1f), Mouse(SDL_MOUSEBUTTONDOWN, 100, 96, SDL_TOUCH_MOUSEID),
             Finger(SDL_FINGERMOTION, 7, 0.6f, 0.5f), Finger(SDL_FINGERUP, 900, 0.185f, 0.1f),
             Mouse(SDL_MOUSEBUTTONUP, 100, 96, SDL_TOUCH_MOUSEID), Finger(SDL_FINGERUP, 7, 0.6f, 0.5f)});
    EXPECT_EQ(taps, 1);
    // 5% of 1080 pixels a step.
    EXPECT_EQ(drag->heard, (std::vector<std::string>{"begin 54", "drag 54", "end"}));
    EXPECT_FALSE(pointer.IsDown(0));
    EXPECT_FALSE(pointer.IsDown(1));
}

TEST_F(SdlPointerTest, TheMouseIsReadInPointsOnAHighDensityScreen) {
    // Point (100, 100) from the top is pixel (200, 1720) from the bottom: on the key.
    Deliver({Mouse(SDL_MOUSEMOTION, 100, 100), Mouse(SDL_MOUSEBUTTONDOWN, 100, 100),
             Mouse(SDL_MOUSEBUTTONUP, 100, 100)});
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(drag->heard.empty());
    // Point (100, 200) is pixel (200, 1520), on the area below the key.
    Deliver({Mouse(SDL_MOUSEBUTTONDOWN, 100, 200), Mouse(SDL_MOUSEBUTTONUP, 100, 200)});
    EXPECT_EQ(taps, 1);
}

TEST_F(SdlPointerTest, LosingFocusMidPressTapsNothing) {
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Deliver({Finger(SDL_FINGERDOWN, 3, 0.185f, 0.1f), Mouse(SDL_MOUSEBUTTONDOWN, 100, 100), focus,
             Finger(SDL_FINGERUP, 3, 0.185f, 0.1f), Mouse(SDL_MOUSEBUTTONUP, 100, 100)});
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(pointer.IsDown(0));
    EXPECT_FALSE(pointer.IsDown(PointerInput::mouse));
}

}  // namespace
}  // namespace zorbel
