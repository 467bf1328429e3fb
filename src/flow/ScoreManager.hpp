#pragma once
// The level's score and the won flag of the last finished game. The score is
// set to 0 after every level load and whenever a game finishes; it grows only
// through AddScore. Every change is announced with the new score and the delta.
#include "platform/core/Event.hpp"
#include "platform/scene/Service.hpp"
#include "platform/core/Ref.hpp"

namespace zorbel {

class ScoreManager : public Service<ScoreManager> {
public:
    /// (newScore, delta).
    using ScoreUpdated = Event<float, float>;

    // Without an instance in the current world the static operations do nothing (or read 0/false).
    static void AddScore(float scoreToAdd);
    /// Raises OnScoreUpdate(0, -old score), also when the score was 0 already.
    static void ResetScore();
    static float GetScoreAsFloat();
    /// The score rounded to the nearest integer, halves to the even neighbour.
    static int GetScoreAsInt();
    static void SetLevelWon(bool levelWon);
    static bool GetLevelWon();

    /// Half-to-even rounding of any float, as GetScoreAsInt does.
    static int RoundHalfToEven(float value);

    float score = 0;
    bool success = false;
    ScoreUpdated OnScoreUpdate;

protected:
    void Start() override;
};

}  // namespace zorbel
