#pragma once
#include "platform/core/Ref.hpp"

#include <optional>

namespace zorbel {

class GameSession;
class Zorbel;

/// What a player does between levels and matches when nobody is at the keys:
/// once the finish panel has been up for a moment, it presses the next-level
/// button, once per level; once the round results of a tournament are
/// complete, their continue button. It also notices a run that has stopped
/// getting anywhere: a level that has not finished after a long stretch of
/// game time.
class LevelPacer {
public:
    /// Game seconds the finish panel, or the complete round results, stay up before the button is pressed.
    static constexpr double finishPause = 1.0;
    /// Game seconds a level may take before the run is judged stuck.
    static constexpr double stuckAfter = 30 * 60;

    /// Presses the button when it is due; call before each frame.
    void Update(GameSession& session, bool pressNext);
    /// True once a level has gone on for longer than `stuckAfter`.
    bool stuck() const { return stuck_; }
    /// True while the finish panel of the current level is up and its button not yet pressed.
    bool waitingOnFinish() const { return finishSince_.has_value() && !pressed_; }
    /// Presses the next-level button of the finish panel now, once per level; false when there is nothing to press.
    bool PressNext(GameSession& session);
    /// True while the round results wait for their continue button.
    bool waitingOnResults(GameSession& session) const;
    /// Presses the round results' continue button now; false when the results are not waiting.
    bool PressContinue(GameSession& session);
    /// What Enter does between levels and matches in every front end: the start screen's play
    /// button while a level waits for it, the next-level button while the finish panel waits, else
    /// the round results' continue. False when neither waits, and
    /// the key is the keyboard's.
    bool PressEnter(GameSession& session);

private:
    Ref<Zorbel> level_;
    double levelSince_ = 0;
    std::optional<double> finishSince_;
    std::optional<double> resultsSince_;
    bool pressed_ = false;
    bool stuck_ = false;
};

}  // namespace zorbel
