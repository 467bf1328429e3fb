#pragma once
// What the page's own events mean to the game, beside the pointer (which
// WebPointer hands to the screen layer): a physical keyboard, where there is
// one, types through the same keys the on-screen keyboard has (letters,
// Backspace, Enter), and Enter also moves on after a level, as in the window;
// keys held with Ctrl, Alt or Meta are the browser's. The page going out of
// sight (another tab, the phone locked, the app switcher) pauses the game and
// saves the player's values, since a hidden tab may be killed without another
// word.
#include <string>

namespace zorbel {

class GameSession;
class LevelPacer;

class WebInput {
public:
    /// Listens from now until destroyed; `session` and `pacer` must outlive it.
    WebInput(GameSession& session, LevelPacer& pacer, bool autoplay);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    bool paused() const { return hidden_; }

    /// A key by the browser's name for it ("a", "Backspace", "Enter"); true when it was the game's.
    bool Key(const std::string& key);
    void SetHidden(bool hidden);

private:
    void Type(const std::string& key);

    GameSession& session_;
    LevelPacer& pacer_;
    bool autoplay_;
    bool hidden_ = false;
};

}  // namespace zorbel
