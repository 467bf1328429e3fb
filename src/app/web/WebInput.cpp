/*
 * Browser events arrive through C callbacks that carry the WebInput as their data pointer. A key
 * press goes through Key, which turns the browser's name into an on-screen key's label, and then
 * Type, which offers Enter to the pacer before the keyboard. Visibility changes only set the flag
 * that paused() reports, and save on the way out.
 */
#include "app/web/WebInput.hpp"

#include "app/session/GameSession.hpp"
#include "app/session/LevelPacer.hpp"
#include "app/session/TableQueries.hpp"
#include "players/KeyboardController.hpp"

#include <emscripten/html5.h>

namespace zorbel {
namespace {

// EM_TRUE stops the browser's default action for the key; EM_FALSE leaves the key to the page.
EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* event, void* data) {
    if (event->ctrlKey || event->altKey || event->metaKey) return EM_FALSE;
    return static_cast<WebInput*>(data)->Key(event->key) ? EM_TRUE : EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* data) {
    static_cast<WebInput*>(data)->SetHidden(event->hidden);
    return EM_FALSE;
}

}  // namespace

WebInput::WebInput(GameSession& session, LevelPacer& pacer, bool autoplay)
    : session_(session), pacer_(pacer), autoplay_(autoplay) {
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnKey);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
    // The callback reports changes only, so a page loaded in a background tab has to be asked for
    // its state now.
    EmscriptenVisibilityChangeEvent now;
    if (emscripten_get_visibility_status(&now) == EMSCRIPTEN_RESULT_SUCCESS) hidden_ = now.hidden;
}

WebInput::~WebInput() {
    // The registrations hold a bare pointer to this object, so they must go before it does.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
}

bool WebInput::Key(const std::string& key) {
    if (key == "Enter") {
        Type(KeyboardController::enterLabel);
    } else if (key == "Backspace") {
        Type(KeyboardController::deleteLabel);
    } else if (key.size() == 1 && ((key[0] >= 'a' && key[0] <= 'z') || (key[0] >= 'A' && key[0] <= 'Z'))) {
        // Setting bit 0x20 lowers an ASCII letter: 'A' (0x41) becomes 'a' (0x61), and 'a' stays.
        Type(std::string(1, static_cast<char>(key[0] | 0x20)));
    } else {
        return false;
    }
    return true;
}

void WebInput::Type(const std::string& key) {
    // The first taker uses the press up, so one Enter never both starts a level and submits a
    // word.
    if (key == KeyboardController::enterLabel && pacer_.PressEnter(session_)) return;
    if (key == KeyboardController::enterLabel && pacer_.PressContinue(session_)) return;
    KeyboardController* keyboard = session_.keyboard();
    if (keyboard && !autoplay_) TapKey(*keyboard, key);
}

void WebInput::SetHidden(bool hidden) {
    // Saves only on the change from visible to hidden, so a repeated event costs nothing.
    if (hidden && !hidden_) session_.store().Save();
    hidden_ = hidden;
}

}  // namespace zorbel
