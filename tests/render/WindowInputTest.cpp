// The window's devices as the game hears them, from SDL events made here:
// the physical keyboard types into the player's word through the keys the
// screen shows, minimising pauses, F11 fills the screen, and Esc or the close
// button quit.
#include "app/bots/FrameStep.hpp"
#include "app/session/GameOptions.hpp"
#include "app/session/DataFolderServices.hpp"
#include "app/session/GameSession.hpp"
#include "app/session/TableQueries.hpp"
#include "app/session/TemporaryFolder.hpp"
#include "app/window/WindowInput.hpp"
#include "game/Zorbel.hpp"
#include "layouts/GameLayout.hpp"
#include "layouts/SceneFiles.hpp"
#include "platform/backends/sdl/SdlWindow.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/ScreenBatch.hpp"
#include "players/ZorbelPlayer.hpp"
#include "words/ZorbelDictionary.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace zorbel {
namespace {

// Feeds hand-built SDL events straight to WindowInput::Handle and checks what a real GameSession
// and an offscreen window make of them. SetUp starts the session, opens the window and ties both
// to a WindowInput and a FrameStep; the tests then send events and look at the word on show, the
// pause and quit flags or the window's own state. The typing test runs a frame after sending and
// before reading the word. UntilPlayersTurn has to succeed before Shown is called, because Shown
// follows the session's controller without checking it.
SDL_Event Text(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event starts zeroed and the copy stops one byte short of the buffer, so the text stays
    // terminated even when it is too long and gets cut.
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    return e;
}

SDL_Event KeyDown(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

class WindowInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The log level outlives the test, so TearDown puts Info back for the tests that follow in
        // the same process.
        Log::SetMinimumLevel(LogLevel::Warning);
        options.frontEnd = GameOptions::FrontEnd::Window;
        options.dataDir = data.path();
        options.seed = 5;
        options.level = 1;
        services = std::make_unique<DataFolderServices>(options);
        session = std::make_unique<GameSession>(options, layout, services->store(), services->analytics());
        session->Start();
        SdlWindow::Options w;
        w.offscreen = true;
        std::string error;
        window = SdlWindow::Open(w, error);
        // A fatal failure here makes gtest skip the test body, so no test goes on with a null
        // window.
        ASSERT_NE(window, nullptr) << error;
        // False means that no bot is at the keys; the last test passes true to get the opposite.
        input = std::make_unique<WindowInput>(*session, false);
        step = std::make_unique<FrameStep>(*session, options);
        frame = ScreenFrame::Fit(window->drawableSize().x, window->drawableSize().y);
    }
    void TearDown() override { Log::SetMinimumLevel(LogLevel::Info); }

    void Send(const SDL_Event& e) { input->Handle(e, *window, frame, step->pacer()); }
    // Frames until the player holds the bomb and the turn waits for a word.
    bool UntilPlayersTurn() {
        // At 60 frames a second this is two minutes of game time, so a game that never gives the
        // player a turn fails the test instead of hanging it.
        for (int i = 0; i < 60 * 120; ++i) {
            if (session->controller() && HumanToMove(*session->controller())) {
                // A few frames more, for the rule's letter to show in the word.
                for (int k = 0; k < 10; ++k) step->Run(false);
                // Asked again because the turn may have ended during the ten extra frames.
                return HumanToMove(*session->controller());
            }
            step->Run(false);
        }
        return false;
    }
    std::string Shown() const {
        ZorbelPlayer* player = AsPlayer(session->controller()->actualPlayer());
        return player ? player->displayedText() : "";
    }

    // Members are destroyed in reverse order, so the folder, declared first, is still there while
    // the session and the services close down.
    TemporaryFolder data{"zorbel-window-input"};
    GameOptions options;
    GameLayout layout = GameLayout::Load(SceneFiles::Embedded());
    std::unique_ptr<DataFolderServices> services;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<WindowInput> input;
    std::unique_ptr<FrameStep> step;
    ScreenFrame frame;
};

TEST_F(WindowInputTest, TheKeyboardTypesDeletesAndSubmitsThePlayersWord) {
    ASSERT_TRUE(UntilPlayersTurn());
    // Capitals and a digit as a keyboard sends them: the letters count, the digit does not.
    Send(Text("Q7z"));
    step->Run(false);
    const std::string typed = Shown();
    // Only the end is compared, since the rule's letter stands in front: with the letter A the
    // word would read AQZ.
    EXPECT_TRUE(typed.ends_with("QZ")) << typed << ": the word shows in capitals";
    Send(KeyDown(SDLK_BACKSPACE));
    step->Run(false);
    EXPECT_EQ(Shown(), typed.substr(0, typed.size() - 1));
    // Back to the rule's letter, then a real word, and Enter throws the bomb on.
    for (int i = 0; i < 4; ++i) Send(KeyDown(SDLK_BACKSPACE));
    step->Run(false);
    const char32_t letter = RuleLetter(*session->controller());
    // The dictionary is asked for a word on this letter, so it must be a plain lower-case one
    // before it is used.
    ASSERT_TRUE(letter >= 'a' && letter <= 'z');
    const std::optional<std::string> word = session->dictionary()->GetRandomWord(letter, 4, 6);
    ASSERT_TRUE(word.has_value());
    // The rule's letter is already on show, so the word is typed without its first letter; typing
    // it whole would double that letter.
    Send(Text(word->substr(1).c_str()));
    step->Run(false);
    // Equal lengths show that the four backspaces, more than there were typed letters left, did
    // not take the rule's letter: a word of five is that one letter plus four typed.
    ASSERT_EQ(Shown().size(), word->size()) << Shown() << " for " << *word;
    Send(KeyDown(SDLK_RETURN));
    // The throw may take some frames to end the turn, so it gets up to a second.
    for (int i = 0; i < 60 && HumanToMove(*session->controller()); ++i) step->Run(false);
    EXPECT_FALSE(HumanToMove(*session->controller())) << "Enter sent " << *word;
}

TEST_F(WindowInputTest, MinimisingOrHidingPausesAndEscOrClosingQuits) {
    EXPECT_FALSE(input->paused());
    Send(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(input->paused());
    Send(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(input->paused());
    Send(WindowEvent(SDL_WINDOWEVENT_HIDDEN));
    EXPECT_TRUE(input->paused());
    Send(WindowEvent(SDL_WINDOWEVENT_SHOWN));
    EXPECT_FALSE(input->paused());
    EXPECT_FALSE(input->quit());
    Send(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(input->quit());
    // The first input has already quit and would hide whether Esc did anything, so Esc goes to a
    // fresh one.
    WindowInput other(*session, false);
    other.Handle(KeyDown(SDLK_ESCAPE), *window, frame, step->pacer());
    EXPECT_TRUE(other.quit());
}

TEST_F(WindowInputTest, F11TogglesTheWholeScreen) {
    // In SDL2 this flag includes the bit of plain fullscreen, so a non-zero result covers either
    // kind.
    auto fullscreen = [this] { return (SDL_GetWindowFlags(window->handle()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; };
    ASSERT_FALSE(fullscreen());
    Send(KeyDown(SDLK_F11));
    EXPECT_TRUE(fullscreen());
    Send(KeyDown(SDLK_F11));
    EXPECT_FALSE(fullscreen());
    EXPECT_FALSE(input->quit());
}

TEST_F(WindowInputTest, WithTheBotAtTheKeysTheKeyboardTypesNothing) {
    ASSERT_TRUE(UntilPlayersTurn());
    WindowInput bot(*session, true);
    const std::string before = Shown();
    bot.Handle(Text("zz"), *window, frame, step->pacer());
    EXPECT_EQ(Shown(), before);
}

}  // namespace
}  // namespace zorbel
