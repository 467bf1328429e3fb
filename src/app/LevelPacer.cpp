/*
 * Times each level on the game clock, flags one that runs too long and presses the next-level
 * button after a pause. A change of controller marks a new level and resets the timers.
 */
#include "app/LevelPacer.hpp"

#include "app/GameSession.hpp"
#include "game/Zorbel.hpp"
#include "platform/ui/Button.hpp"

namespace zorbel {

void LevelPacer::Update(GameSession& session, bool pressNext) {
    const double now = session.world().clock().time();
    Zorbel* controller = session.controller();
    if (controller != level_.get()) {
        level_ = controller;
        levelSince_ = now;
        finishSince_.reset();
        pressed_ = false;
    }
    if (!controller) return;
    if (!session.finishPanelShown()) {
        if (!pressed_) finishSince_.reset();
        if (!pressed_ && now - levelSince_ > stuckAfter) stuck_ = true;
        return;
    }
    if (!finishSince_) finishSince_ = now;
    if (pressNext && now - *finishSince_ >= finishPause) PressNext(session);
}

bool LevelPacer::PressNext(GameSession& session) {
    // Once a click is accepted, pressed_ stays set until the controller changes, so a level is
    // left only once.
    if (pressed_ || !session.finishPanelShown()) return false;
    Button* button = session.nextLevelButton();
    if (!button || !button->Click()) return false;
    pressed_ = true;
    return true;
}

}  // namespace zorbel
