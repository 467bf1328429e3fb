/*
 * Keeps a running score on the world's instance behind static calls, and zeroes it when GameStates
 * reports a finished game. Changes are stored before the event is raised, so a subscriber that
 * reads the score back sees the new value.
 */
#include "flow/ScoreManager.hpp"

#include "flow/GameStates.hpp"
#include "platform/scene/World.hpp"

#include <cmath>

namespace zorbel {

void ScoreManager::Start() {
    if (auto* states = world().FindObjectOfType<GameStates>())
        states->OnGameFinish.Subscribe(token(), [] { ResetScore(); });
}

void ScoreManager::AddScore(float scoreToAdd) {
    ScoreManager* s = Instance();
    if (!s) return;
    s->score += scoreToAdd;
    s->OnScoreUpdate.Raise(s->score, scoreToAdd);
}

void ScoreManager::ResetScore() {
    ScoreManager* s = Instance();
    if (!s) return;
    const float old = s->score;
    s->score = 0;
    s->OnScoreUpdate.Raise(0.0f, -old);
}

float ScoreManager::GetScoreAsFloat() { return Instance() ? Instance()->score : 0.0f; }

int ScoreManager::RoundHalfToEven(float value) {
    const double v = value;
    double r = std::round(v);
    // std::round takes halves away from zero, so an exact half is halved, rounded and doubled: 2.5
    // gives round(1.25) = 1, then 2; 3.5 gives round(1.75) = 2, then 4.
    if (std::abs(v - std::trunc(v)) == 0.5) r = 2.0 * std::round(v / 2.0);
    return static_cast<int>(r);
}

int ScoreManager::GetScoreAsInt() { return RoundHalfToEven(GetScoreAsFloat()); }

void ScoreManager::SetLevelWon(bool levelWon) {
    if (ScoreManager* s = Instance()) s->success = levelWon;
}

bool ScoreManager::GetLevelWon() { return Instance() && Instance()->success; }

}  // namespace zorbel
