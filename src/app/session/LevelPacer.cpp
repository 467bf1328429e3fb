/*
 * Times the pauses between levels on the game clock: Update notes when a level, its round results
 * and its finish panel first appeared, presses on after finishPause when asked to, and sets stuck_
 * when a level runs longer than stuckAfter without its panel.
 */
#include "app/session/LevelPacer.hpp"

#include "app/session/GameSession.hpp"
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
    if (!waitingOnResults(session)) resultsSince_.reset();
    else if (!resultsSince_) resultsSince_ = now;
    if (pressNext && resultsSince_ && now - *resultsSince_ >= finishPause) PressContinue(session);
    if (!session.finishPanelShown()) {
        // After a press the panel may close before the next level is wired; pressed_ keeps that
        // gap from counting as a stuck level.
        if (!pressed_) finishSince_.reset();
        if (!pressed_ && now - levelSince_ > stuckAfter) stuck_ = true;
        return;
    }
    if (!finishSince_) finishSince_ = now;
    if (pressNext && now - *finishSince_ >= finishPause) PressNext(session);
}

bool LevelPacer::waitingOnResults(GameSession& session) const { return session.roundResultsButton() != nullptr; }

bool LevelPacer::PressContinue(GameSession& session) {
    Button* button = session.roundResultsButton();
    if (!button || !button->Click()) return false;
    resultsSince_.reset();
    return true;
}

bool LevelPacer::PressEnter(GameSession& session) {
    if (Button* start = session.startButton(); start && start->Click()) return true;
    return (waitingOnFinish() && PressNext(session)) || PressContinue(session);
}

bool LevelPacer::PressNext(GameSession& session) {
    if (pressed_ || !session.finishPanelShown()) return false;
    Button* button = session.nextLevelButton();
    if (!button || !button->Click()) return false;
    // Holds until Update sees another controller, so a level's finish panel is pressed once.
    pressed_ = true;
    return true;
}

}  // namespace zorbel
