#include "flow/CustomAnalyticsEvents.hpp"

#include "platform/log/Log.hpp"

#include <string>

namespace zorbel {
namespace {

AnalyticsSdk* sdk = nullptr;
bool inEditor = false;

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

}  // namespace

void CustomAnalyticsEvents::SetSdk(AnalyticsSdk* s) { sdk = s; }

void CustomAnalyticsEvents::SetInEditor(bool value) { inEditor = value; }

void CustomAnalyticsEvents::LevelStarted() {
    if (inEditor) {
        Log::Info("GameStarted");
    } else if (sdk) {
        sdk->GameStarted(std::nullopt);
    }
}

void CustomAnalyticsEvents::LevelStarted(int levelNo) {
    if (inEditor) {
        Log::Info("GameStarted levelNumber:{0}", levelNo);
    } else if (sdk) {
        sdk->GameStarted(std::to_string(levelNo));
    }
}

void CustomAnalyticsEvents::LevelFinished(float score) {
    if (inEditor) {
        Log::Info("GameFinished score:{0}", score);
    } else if (sdk) {
        sdk->GameFinished(score);
    }
}

void CustomAnalyticsEvents::LevelFinished(bool success, float score) {
    if (inEditor) {
        Log::Info("GameFinished success:{0} score:{1}", TrueFalse(success), score);
    } else if (sdk) {
        sdk->GameFinished(success, score);
    }
}

void CustomAnalyticsEvents::LevelFinished(int levelNo, bool success, float score) {
    if (inEditor) {
        Log::Info("GameFinished success:{0} score:{1} levelNumber:{2}", TrueFalse(success), score, levelNo);
    } else if (sdk) {
        sdk->GameFinished(success, score, std::to_string(levelNo));
    }
}

}  // namespace zorbel
