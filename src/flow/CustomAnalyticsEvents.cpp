/*
 * Sends level starts and finishes to one of three ends: the log when the editor flag is set, else
 * the library if there is one, else nowhere. Each call looks up the current world's route afresh,
 * so what the setters change holds from the next call on.
 */
#include "flow/CustomAnalyticsEvents.hpp"

#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"

#include <string>

namespace zorbel {
namespace {

// Each world's game reports to its own library, so two games never mix their calls.
struct AnalyticsRoute {
    AnalyticsSdk* sdk = nullptr;
    bool inEditor = false;
};

// The setters write through this reference, so they must run while the world they are meant for is
// the current one.
AnalyticsRoute& Route() { return CurrentOwned<AnalyticsRoute>(); }

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

}  // namespace

void CustomAnalyticsEvents::SetSdk(AnalyticsSdk* s) { Route().sdk = s; }

void CustomAnalyticsEvents::SetInEditor(bool value) { Route().inEditor = value; }

void CustomAnalyticsEvents::LevelStarted() {
    const auto [sdk, inEditor] = Route();
    // Tested before the library, so a library that is set still gets no calls in the editor.
    if (inEditor) {
        Log::Info("GameStarted");
    } else if (sdk) {
        // An empty optional tells the library that the start came without a level number.
        sdk->GameStarted(std::nullopt);
    }
}

void CustomAnalyticsEvents::LevelStarted(int levelNo) {
    const auto [sdk, inEditor] = Route();
    if (inEditor) {
        Log::Info("GameStarted levelNumber:{0}", levelNo);
    } else if (sdk) {
        sdk->GameStarted(std::to_string(levelNo));
    }
}

void CustomAnalyticsEvents::LevelFinished(float score) {
    const auto [sdk, inEditor] = Route();
    if (inEditor) {
        Log::Info("GameFinished score:{0}", score);
    } else if (sdk) {
        sdk->GameFinished(score);
    }
}

void CustomAnalyticsEvents::LevelFinished(bool success, float score) {
    const auto [sdk, inEditor] = Route();
    if (inEditor) {
        Log::Info("GameFinished success:{0} score:{1}", TrueFalse(success), score);
    } else if (sdk) {
        sdk->GameFinished(success, score);
    }
}

void CustomAnalyticsEvents::LevelFinished(int levelNo, bool success, float score) {
    const auto [sdk, inEditor] = Route();
    if (inEditor) {
        Log::Info("GameFinished success:{0} score:{1} levelNumber:{2}", TrueFalse(success), score, levelNo);
    } else if (sdk) {
        // The level number comes first in this method but last in the library's call, and goes
        // over as text: 7 becomes "7".
        sdk->GameFinished(success, score, std::to_string(levelNo));
    }
}

}  // namespace zorbel
