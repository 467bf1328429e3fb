#pragma once
// The scripted demo mode used to record promotional videos: a fixed starting
// letter, a fixed first turn length, a fixed chain of words played in turn by
// every seat, and fixed thinking times for the computer. Placing one in a
// development build's scene switches the mode on; in a release build it stays
// off. Its two counters only move forward, so a new script needs a new scene.
#include "game/DemoOverrides.hpp"
#include "platform/scene/Service.hpp"

#include <array>
#include <string>

namespace zorbel {

class CPIVideoController : public Service<CPIVideoController, DemoOverrides>, public DemoOverrides {
public:
    float fixedTurnDuration = 4;
    char32_t startingChar = U'l';
    int wordIndex = -1;
    std::array<std::string, 4> wordOrder{"lover", "romantic", "couple", "emotion"};
    int aiWaitIndex = -1;
    std::array<float, 2> aiWait{0.75f, 1.6f};

    /// True exactly when a controller is active.
    static bool isEnabled() { return Instance() != nullptr; }

    /// The next scripted word; past the end of the script, an empty word (and the first time, a warning line).
    std::string GetNextWord();
    /// The next thinking time; past the end of the script, the last one (and the first time, a warning line).
    float GetNextAIWaitTime();
    float GetFixedTurnDuration() const override { return fixedTurnDuration; }
    char32_t GetFixedStartingChar() const override { return startingChar; }

protected:
    void Awake() override;

private:
    // The script runs out on every turn after its end; saying so once is enough.
    bool wordsRanOut_ = false;
    bool waitsRanOut_ = false;
};

}  // namespace zorbel
