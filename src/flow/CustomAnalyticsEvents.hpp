#pragma once
// The level flow's door to analytics: level started and level finished. In
// the editor nothing is sent and a log line says what would have been; with
// no analytics library given, calls go nowhere.
#include "flow/AnalyticsSdk.hpp"

namespace zorbel {

class CustomAnalyticsEvents {
public:
    /// The library the current world's calls go to; nullptr for none. It must outlive its use.
    static void SetSdk(AnalyticsSdk* sdk);
    /// Whether the current world's game runs inside the editor (the platform's flag).
    static void SetInEditor(bool inEditor);

    static void LevelStarted();
    static void LevelStarted(int levelNo);
    static void LevelFinished(float score);
    static void LevelFinished(bool success, float score);
    static void LevelFinished(int levelNo, bool success, float score);
};

}  // namespace zorbel
